// The block allocator: size limits, the n-th failure on demand, live counts and
// failed reallocations; the runs of blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "lumira/block_run.h"
#include "lumira/blocks.h"

using namespace lumira;

// Exercises single blocks, row tables and runs of blocks against the allocator's counters. The
// counters in alloc_hooks are shared by all allocations, so tests compare live_blocks with a value
// taken at their start instead of with zero. fail_allocation_at arms one failure, and
// reset_allocation_count afterwards keeps it from reaching later tests.
TEST(Blocks, RefusesEmptyAndOversizedBlocks)
{
    EXPECT_EQ(block_alloc(0), nullptr);
    EXPECT_EQ(block_alloc(max_block_bytes + 1), nullptr);
    // The division rounds down, so one more element always passes the limit in bytes, whatever
    // remainder it leaves.
    EXPECT_EQ(block_alloc_array<float>(max_block_bytes / sizeof(float) + 1), nullptr);
    // The limit itself is still allowed.
    void* p = block_alloc(max_block_bytes);
    ASSERT_NE(p, nullptr);
    block_free(p);
}

TEST(Blocks, FailsExactlyTheChosenAllocationAndCountsLiveBlocks)
{
    const long before = alloc_hooks::live_blocks();
    // Requests are numbered from this call: a is the first, b the second and fails, and c succeeds
    // because the failure strikes once.
    alloc_hooks::fail_allocation_at(2);
    void* a = block_alloc(16);
    void* b = block_alloc(16);
    void* c = block_alloc(16);
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_NE(c, nullptr);
    EXPECT_EQ(alloc_hooks::live_blocks(), before + 2);
    // Growing replaces a block rather than adding one, so the live count still returns to its
    // start once grown and c are freed. After success a must not be used or freed.
    void* grown = block_realloc(a, 32);
    ASSERT_NE(grown, nullptr);
    block_free(grown);
    block_free(c);
    EXPECT_EQ(alloc_hooks::live_blocks(), before);
    alloc_hooks::reset_allocation_count();
}

TEST(Blocks, FailedReallocLeavesTheBlockAlone)
{
    alloc_hooks::reset_allocation_count();
    auto* p = static_cast<unsigned char*>(block_alloc(4));
    ASSERT_NE(p, nullptr);
    p[0] = 42;
    // A reallocation counts as a request too, so this makes the next one fail. The caller still
    // owns p afterwards and has to free it.
    alloc_hooks::fail_allocation_at(1);
    EXPECT_EQ(block_realloc(p, 8), nullptr);
    EXPECT_EQ(p[0], 42);
    block_free(p);
    alloc_hooks::reset_allocation_count();
}

TEST(Blocks, StartOnACacheLineAndStayOnOneAsTheyGrow)
{
    alloc_hooks::reset_allocation_count();
    auto* grown = static_cast<unsigned char*>(block_alloc(8));
    ASSERT_NE(grown, nullptr);
    // A small block taken after each step leaves no room to grow in place, so
    // the growing block keeps moving.
    std::vector<void*> fences;
    for (std::size_t bytes = 8; bytes <= 4096; bytes += 8) {
        // Marks the newest 8 bytes with the step number, cut to a byte: offset 0 gets 1, offset 8
        // gets 2, and step 256 wraps to 0. Neighbouring marks differ, so bytes lost or shifted by
        // a move show up in the check after the loop.
        grown[bytes - 8] = static_cast<unsigned char>(bytes / 8);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(grown) % 64, 0u) << bytes << " bytes";
        auto* next = static_cast<unsigned char*>(block_realloc(grown, bytes + 8));
        ASSERT_NE(next, nullptr);
        grown = next;
        fences.push_back(block_alloc(8));
    }
    for (std::size_t bytes = 8; bytes <= 4096; bytes += 8)
        EXPECT_EQ(grown[bytes - 8], static_cast<unsigned char>(bytes / 8)) << "lost at " << bytes;
    block_free(grown);
    for (void* f : fences) block_free(f);
    void* table = block_alloc_table<unsigned char>(100);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(table) % 64, 0u);
    block_free(table);
}

TEST(Blocks, RowTablesHoldTheRowsOfTheOriginalSystem)
{
    alloc_hooks::reset_allocation_count();
    const long before = alloc_hooks::live_blocks();
    EXPECT_EQ(block_alloc_table<unsigned char>(0), nullptr);
    // The limit counts entries: 16383 are granted, 16384 are not.
    EXPECT_EQ(block_alloc_table<unsigned char>(16384), nullptr);
    unsigned char** table = block_alloc_table<unsigned char>(16383);
    ASSERT_NE(table, nullptr);
    // Writes the last entry, to show that the full length is usable.
    table[16382] = nullptr;
    // A table is one live block however many rows it has room for, and it obeys the same armed
    // failure as other blocks.
    EXPECT_EQ(alloc_hooks::live_blocks(), before + 1);
    block_free(table);
    alloc_hooks::fail_allocation_at(1);
    EXPECT_EQ(block_alloc_table<unsigned char>(8), nullptr);
    alloc_hooks::reset_allocation_count();
}

// Runs of blocks: the rows of a large array, requested one by one but placed together.
namespace {

struct run_case {
    std::size_t count;
    std::size_t bytes;
};

// Fills every block before checking any, so that an overlap with a later block shows as a changed
// first or last byte. The fill value wraps after 255, giving blocks 0 and 256 the same one, but
// neighbours always differ. bytes must be at least 1.
void expect_separate_writable_blocks(void** blocks, std::size_t count, std::size_t bytes)
{
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % 64, 0u) << "block " << i;
        std::memset(blocks[i], static_cast<int>(i + 1), bytes);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto* b = static_cast<const unsigned char*>(blocks[i]);
        EXPECT_EQ(b[0], static_cast<unsigned char>(i + 1)) << "block " << i << " overwritten";
        EXPECT_EQ(b[bytes - 1], static_cast<unsigned char>(i + 1)) << "block " << i << " overwritten";
    }
}

}  // namespace

TEST(BlockRuns, GiveSeparateAlignedBlocksCountedOneByOne)
{
    // Up to a run beyond the caches (over 32 MiB), which is mapped on its own.
    const run_case cases[] = {{1, 1}, {16, 64}, {5, 1000}, {64, 32768}, {100, max_block_bytes}, {520, max_block_bytes}};
    for (const run_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " blocks of " << c.bytes);
        alloc_hooks::reset_allocation_count();
        const long before = alloc_hooks::live_blocks();
        std::vector<void*> blocks(c.count);
        block_run run;
        ASSERT_TRUE(run.allocate(c.count, c.bytes, blocks.data()));
        // Each block of a run counts as a request of its own, which lets a test make any one of
        // them fail.
        EXPECT_EQ(alloc_hooks::allocation_count(), static_cast<long>(c.count));
        EXPECT_EQ(alloc_hooks::live_blocks(), before + static_cast<long>(c.count));
        expect_separate_writable_blocks(blocks.data(), c.count, c.bytes);
        if (c.count > 1 && c.bytes >= 4096) {
            // Long rows must not start a multiple of a page apart: the same column of
            // every row would share the few cache sets of one page offset.
            const auto step = static_cast<char*>(blocks[1]) - static_cast<char*>(blocks[0]);
            // Rows of 32768 bytes are exactly 8 pages, so packing them end to end would give a
            // remainder of 0; the run has to leave extra space between them.
            EXPECT_NE(step % 4096, 0);
        }
        run.release();
        EXPECT_EQ(alloc_hooks::live_blocks(), before);
    }
}

TEST(BlockRuns, FailWholeWhenAnyBlockFailsAndHoldOneSetAtATime)
{
    const long before = alloc_hooks::live_blocks();
    void* blocks[4] = {};
    block_run run;
    // Fails the first, the middle and the last request in turn. The same run is used again each
    // time, so a failed allocate must leave it empty and ready for another try.
    for (long n = 1; n <= 4; ++n) {
        alloc_hooks::fail_allocation_at(n);
        EXPECT_FALSE(run.allocate(4, 256, blocks)) << "failing request " << n;
        EXPECT_EQ(alloc_hooks::live_blocks(), before);
        for (void* b : blocks) EXPECT_EQ(b, nullptr);
    }
    alloc_hooks::reset_allocation_count();
    EXPECT_FALSE(run.allocate(4, 0, blocks));
    EXPECT_FALSE(run.allocate(4, max_block_bytes + 1, blocks));
    ASSERT_TRUE(run.allocate(4, 256, blocks));
    void* more[1] = {};
    // A run that holds blocks refuses a second set, and the refusal must not disturb the first,
    // whose contents are checked below.
    EXPECT_FALSE(run.allocate(1, 256, more));

    // Moving hands over ownership without moving the memory, so the addresses in blocks stay
    // valid.
    block_run taken(std::move(run));
    run.release();  // holds nothing any more
    EXPECT_EQ(alloc_hooks::live_blocks(), before + 4);
    expect_separate_writable_blocks(blocks, 4, 256);
    block_run other;
    other = std::move(taken);
    // The blocks have passed through two moves and are given back once, by their last owner.
    other.release();
    EXPECT_EQ(alloc_hooks::live_blocks(), before);
}

#if defined(__SANITIZE_ADDRESS__)
// Built only with the address sanitizer, because the test expects the stray write itself to end
// the process.
TEST(BlockRunsDeathTest, WritingPastABlockIsCaught)
{
    void* blocks[2] = {};
    block_run run;
    ASSERT_TRUE(run.allocate(2, 32768, blocks));
    // volatile keeps the compiler from dropping a store whose result is never read. Index 32768 is
    // the first byte past the block.
    auto* first = static_cast<volatile char*>(blocks[0]);
    EXPECT_DEATH(first[32768] = 1, "");
}
#endif
