// Regions of memory straight from the system, for the block runs.
#pragma once

#include <cstddef>

namespace lumira::regions {

inline constexpr std::size_t cache_line = 64;
inline constexpr std::size_t large_page = std::size_t{2} << 20;

struct mapping {
    void* base = nullptr;     // what unmap takes back
    std::size_t length = 0;   // bytes mapped from base
    char* start = nullptr;    // the usable bytes: on a cache line, on a large page when large
};

// At least `bytes` zeroed bytes from `start`; a region of a large page or more
// asks for large pages. base is null when the system has no memory for it.
mapping map(std::size_t bytes);
void unmap(const mapping& m);

}  // namespace lumira::regions
