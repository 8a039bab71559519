// The block allocator of the core: every request counted, limited to 65 535 bytes
// (except large_alloc), and made to fail on demand so tests can walk every failure
// path; the block runs count their blocks the same way.
#include "lumira/blocks.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "lumira/block_run.h"
#include "regions.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define LUMIRA_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define LUMIRA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define LUMIRA_POISON(p, n) ((void)(p), (void)(n))
#define LUMIRA_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace lumira {
namespace {
// Atomic: a background computation (the program's preview) allocates beside
// the program's thread.
std::atomic<long> attempts = 0;
std::atomic<long> fail_at = 0;    // the single attempt number that fails, 0 = none
std::atomic<long> fail_from = 0;  // every attempt from this one fails, 0 = none
std::atomic<long> live = 0;

bool next_attempt_fails()
{
    const long attempt = ++attempts;
    if (fail_at != 0 && attempt == fail_at) return true;
    if (fail_from != 0 && attempt >= fail_from) return true;
    return false;
}
// Blocks start on a cache line: vector code reading a block whole (a line of
// samples, a row) then never has a load straddle two lines.
constexpr std::size_t block_alignment = 64;

void* aligned_block(std::size_t bytes)
{
    void* p = nullptr;
    return posix_memalign(&p, block_alignment, bytes) == 0 ? p : nullptr;
}

bool on_a_line(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % block_alignment == 0; }
}  // namespace

void* block_alloc(std::size_t bytes)
{
    if (bytes == 0 || bytes > max_block_bytes) return nullptr;
    if (next_attempt_fails()) return nullptr;
    void* p = aligned_block(bytes);
    if (p) ++live;
    return p;
}

void* large_alloc(std::size_t bytes)
{
    if (bytes == 0) return nullptr;
    if (next_attempt_fails()) return nullptr;
    void* p = aligned_block(bytes);
    if (p) ++live;
    return p;
}

void* block_realloc(void* block, std::size_t bytes)
{
    if (!block) return block_alloc(bytes);
    if (bytes == 0 || bytes > max_block_bytes) return nullptr;
    if (next_attempt_fails()) return nullptr;
    void* grown = std::realloc(block, bytes);
    if (!grown || on_a_line(grown)) return grown;
    // Moved off a cache line: move once more onto one. Without the memory for
    // that, the block is still whole where it is.
    void* moved = aligned_block(bytes);
    if (!moved) return grown;
    std::memcpy(moved, grown, bytes);
    std::free(grown);
    return moved;
}

void block_free(void* block)
{
    if (!block) return;
    --live;
    std::free(block);
}

namespace {
// Distance from the start of one block of a run to the start of the next. One
// line more than a long row needs shifts each next row by one cache set.
std::size_t stride_for(std::size_t bytes)
{
    const std::size_t lines = (bytes + regions::cache_line - 1) / regions::cache_line;
    return (lines + (bytes >= 1024 ? 1 : 0)) * regions::cache_line;
}
}  // namespace

bool block_run::allocate(std::size_t count, std::size_t bytes, void** blocks)
{
    if (held != 0 || count == 0 || bytes == 0 || bytes > max_block_bytes) return false;
    // Each block is its own request, as if it were allocated alone.
    for (std::size_t i = 0; i < count; ++i)
        if (next_attempt_fails()) return false;
    const std::size_t stride = stride_for(bytes);
    const block_region r = regions::map(count * stride);
    if (!r.base) return false;
    region = r;
    used = count * stride;
    held = count;
    for (std::size_t i = 0; i < count; ++i) {
        blocks[i] = region.start + i * stride;
        LUMIRA_POISON(region.start + i * stride + bytes, stride - bytes);
    }
    live += static_cast<long>(count);
    return true;
}

void block_run::release()
{
    if (held == 0) return;
    LUMIRA_UNPOISON(region.start, used);
    regions::unmap(region);
    live -= static_cast<long>(held);
    region = {};
    used = 0;
    held = 0;
}

block_run::~block_run() { release(); }

block_run::block_run(block_run&& other) noexcept { *this = std::move(other); }

block_run& block_run::operator=(block_run&& other) noexcept
{
    if (this != &other) {
        release();
        region = std::exchange(other.region, {});
        used = std::exchange(other.used, 0);
        held = std::exchange(other.held, 0);
    }
    return *this;
}

namespace alloc_hooks {
void fail_allocation_at(long n)
{
    attempts = 0;
    fail_at = n;
    fail_from = 0;
}
void fail_allocations_from(long n)
{
    attempts = 0;
    fail_at = 0;
    fail_from = n;
}
long allocation_count() { return attempts; }
void reset_allocation_count()
{
    attempts = 0;
    fail_at = 0;
    fail_from = 0;
}
long live_blocks() { return live; }
}  // namespace alloc_hooks

}  // namespace lumira
