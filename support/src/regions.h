// Regions of memory for the block runs.
#pragma once

#include <cstddef>

namespace lumira::regions {

inline constexpr std::size_t cache_line = 64;
inline constexpr std::size_t large_page = std::size_t{2} << 20;

struct mapping {
    void* base = nullptr;     // what unmap takes back
    std::size_t length = 0;   // bytes from base
    char* start = nullptr;    // the usable bytes, on a cache line (on a large page when mapped)
    bool mapped = false;      // straight from the system rather than from the heap
};

// At least `bytes` bytes from `start`, not necessarily zeroed; base is null when
// there is no memory for them.
mapping map(std::size_t bytes);
void unmap(const mapping& m);

}  // namespace lumira::regions
