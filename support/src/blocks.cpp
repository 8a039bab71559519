// The block allocator of the core: every request counted, limited to 65 535 bytes
// (except large_alloc), and made to fail on demand so tests can walk every failure path.
#include "lumira/blocks.h"

#include <atomic>
#include <cstdlib>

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
}  // namespace

void* block_alloc(std::size_t bytes)
{
    if (bytes == 0 || bytes > max_block_bytes) return nullptr;
    if (next_attempt_fails()) return nullptr;
    void* p = std::malloc(bytes);
    if (p) ++live;
    return p;
}

void* large_alloc(std::size_t bytes)
{
    if (bytes == 0) return nullptr;
    if (next_attempt_fails()) return nullptr;
    void* p = std::malloc(bytes);
    if (p) ++live;
    return p;
}

void* block_realloc(void* block, std::size_t bytes)
{
    if (!block) return block_alloc(bytes);
    if (bytes == 0 || bytes > max_block_bytes) return nullptr;
    if (next_attempt_fails()) return nullptr;
    return std::realloc(block, bytes);
}

void block_free(void* block)
{
    if (!block) return;
    --live;
    std::free(block);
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
