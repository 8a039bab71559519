// Regions of memory for the block runs.
#pragma once

#include <cstddef>

#include "lumira/block_run.h"

namespace lumira::regions {

inline constexpr std::size_t cache_line = 64;
inline constexpr std::size_t large_page = std::size_t{2} << 20;

// At least `bytes` bytes from `start`, not necessarily zeroed; base is null when
// there is no memory for them.
block_region map(std::size_t bytes);
void unmap(const block_region& m);

}  // namespace lumira::regions
