// Memory blocks of the computing core.
//
// Every block the core allocates (an image row, a row table, a palette, a sample
// series) comes from here, so that tests can make the n-th allocation fail and
// check that each failure path frees what it had and returns 0/null. Blocks are
// limited to 65 535 bytes, the largest allocation of the original 16-bit system;
// a larger request fails like an exhausted heap.
#pragma once

#include <cstddef>
#include <memory>

namespace lumira {

inline constexpr std::size_t max_block_bytes = 65535;

// Returns a block of `bytes` (1..max_block_bytes) or null.
void* block_alloc(std::size_t bytes);
// Resizes a block; on failure returns null and `block` is untouched.
void* block_realloc(void* block, std::size_t bytes);
void block_free(void* block);

// Blocks larger than 64 KiB that the core may still need (the one-dimensional
// series of up to 1024 complex samples is 8 KiB; nothing else should need this).
void* large_alloc(std::size_t bytes);

template <typename T>
T* block_alloc_array(std::size_t count)
{
    if (count == 0 || count > max_block_bytes / sizeof(T)) return nullptr;
    return static_cast<T*>(block_alloc(count * sizeof(T)));
}

// A table of row pointers. The limit is that of the original system, whose row
// pointers took 4 bytes: at most 16 383 rows. On this host a pointer is wider,
// so the table itself may exceed one block; it is still counted and can fail.
inline constexpr std::size_t original_pointer_bytes = 4;
inline constexpr std::size_t max_table_entries = max_block_bytes / original_pointer_bytes;

template <typename T>
T** block_alloc_table(std::size_t count)
{
    if (count == 0 || count > max_table_entries) return nullptr;
    return static_cast<T**>(large_alloc(count * sizeof(T*)));
}

struct block_deleter {
    void operator()(void* p) const { block_free(p); }
};
template <typename T>
using block_ptr = std::unique_ptr<T, block_deleter>;

namespace alloc_hooks {
// Makes the n-th allocation from now fail (1 = the next one); 0 switches it off.
void fail_allocation_at(long n);
// Makes every allocation from the n-th on fail.
void fail_allocations_from(long n);
// Allocations attempted since the counter was last reset.
long allocation_count();
void reset_allocation_count();
// Blocks allocated and not yet freed.
long live_blocks();
}  // namespace alloc_hooks

}  // namespace lumira
