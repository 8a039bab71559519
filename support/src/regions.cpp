// System regions: anonymous mappings on Linux, where a large one can be backed by
// large pages; zeroed heap blocks elsewhere (the browser build).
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

}  // namespace

#if LUMIRA_MAPPED_REGIONS

mapping map(std::size_t bytes)
{
    const bool large = bytes >= large_page;
    // A large region is mapped one large page longer, so that it can start on one.
    const std::size_t length = large ? round_up(bytes, large_page) + large_page : bytes;
    void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return {};
    mapping m{base, length, static_cast<char*>(base)};
    if (large) {
        m.start = align_up(base, large_page);
        // Only a request: where the system keeps small pages, the region still works.
        (void)madvise(m.start, round_up(bytes, large_page), MADV_HUGEPAGE);
    }
    return m;
}

void unmap(const mapping& m)
{
    if (m.base) munmap(m.base, m.length);
}

#else

mapping map(std::size_t bytes)
{
    void* base = std::calloc(1, bytes + cache_line);
    if (!base) return {};
    return {base, bytes + cache_line, align_up(base, cache_line)};
}

void unmap(const mapping& m) { std::free(m.base); }

#endif

}  // namespace lumira::regions
