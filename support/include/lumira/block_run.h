// A run of equal blocks placed together: the rows of a large array.
//
// Each block is requested like any other (counted, limited to max_block_bytes,
// and made to fail on demand by the test hooks), but the run lays them out in one
// region of its own: each block starts on a cache line, and neighbouring blocks
// are a little more than their size apart. Rows whose length is a power of two
// would otherwise put the same column of every row into the same few cache sets,
// which is what a pass down the columns reads. A run beyond the caches also asks
// the system for large pages, so that such a pass does not miss the address cache
// at every row. Sanitizer builds see the gaps between blocks as out of bounds.
#pragma once

#include <cstddef>

namespace lumira {

// Memory a run's blocks lie in, as the region it came from describes it.
struct block_region {
    void* base = nullptr;     // what is given back
    std::size_t length = 0;   // bytes from base
    char* start = nullptr;    // the usable bytes, on a cache line (on a large page when mapped)
    bool mapped = false;      // straight from the system rather than from the heap
};

class block_run {
public:
    block_run() = default;
    ~block_run();
    block_run(block_run&& other) noexcept;
    block_run& operator=(block_run&& other) noexcept;
    block_run(const block_run&) = delete;
    block_run& operator=(const block_run&) = delete;

    // Fills blocks[0 .. count - 1] with blocks of `bytes` each; a run may hold one
    // set of blocks at a time. False, with nothing held and `blocks` untouched,
    // when the run already holds blocks or any request fails.
    bool allocate(std::size_t count, std::size_t bytes, void** blocks);
    // Frees every block of the run at once.
    void release();

private:
    block_region region;   // the first block at region.start
    std::size_t used = 0;  // bytes from region.start the blocks and their gaps take
    std::size_t held = 0;  // blocks
};

}  // namespace lumira
