// Regions for the block runs. Large ones are mapped straight from the system on
// Linux and asked to be backed by large pages: an array well beyond the caches,
// walked down its columns, would otherwise miss the address cache at every row.
// Smaller ones come from the heap, which hands the same memory to the next run of
// that size without the system clearing it again (a preview's copies of a
// spectrum come and go at every step of a drag).
#include "regions.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define LUMIRA_MAPPED_REGIONS 1
#include <sys/mman.h>
#endif

namespace lumira::regions {
namespace {

std::size_t round_up(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

char* align_up(void* p, std::size_t to)
{
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    return reinterpret_cast<char*>(round_up(address, to));
}

#if LUMIRA_MAPPED_REGIONS
constexpr std::size_t mapped_from = std::size_t{32} << 20;

block_region map_large(std::size_t bytes)
{
    // One large page longer, so that the region can start on one.
    const std::size_t length = round_up(bytes, large_page) + large_page;
    void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return {};
    char* start = align_up(base, large_page);
    // Only a request: where the system keeps small pages, the region still works.
    (void)madvise(start, round_up(bytes, large_page), MADV_HUGEPAGE);
    return {base, length, start, true};
}
#endif

}  // namespace

block_region map(std::size_t bytes)
{
#if LUMIRA_MAPPED_REGIONS
    if (bytes >= mapped_from) return map_large(bytes);
#endif
    void* base = std::malloc(bytes + cache_line);
    if (!base) return {};
    return {base, bytes + cache_line, align_up(base, cache_line), false};
}

void unmap(const block_region& m)
{
#if LUMIRA_MAPPED_REGIONS
    if (m.mapped) {
        munmap(m.base, m.length);
        return;
    }
#endif
    std::free(m.base);
}

}  // namespace lumira::regions
