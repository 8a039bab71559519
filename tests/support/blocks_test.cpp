// The block allocator: size limits, the n-th failure on demand, live counts and failed reallocations.
#include <gtest/gtest.h>

#include "lumira/blocks.h"

using namespace lumira;

TEST(Blocks, RefusesEmptyAndOversizedBlocks)
{
    EXPECT_EQ(block_alloc(0), nullptr);
    EXPECT_EQ(block_alloc(max_block_bytes + 1), nullptr);
    EXPECT_EQ(block_alloc_array<float>(max_block_bytes / sizeof(float) + 1), nullptr);
    void* p = block_alloc(max_block_bytes);
    ASSERT_NE(p, nullptr);
    block_free(p);
}

TEST(Blocks, FailsExactlyTheChosenAllocationAndCountsLiveBlocks)
{
    const long before = alloc_hooks::live_blocks();
    alloc_hooks::fail_allocation_at(2);
    void* a = block_alloc(16);
    void* b = block_alloc(16);
    void* c = block_alloc(16);
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_NE(c, nullptr);
    EXPECT_EQ(alloc_hooks::live_blocks(), before + 2);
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
    alloc_hooks::fail_allocation_at(1);
    EXPECT_EQ(block_realloc(p, 8), nullptr);
    EXPECT_EQ(p[0], 42);
    block_free(p);
    alloc_hooks::reset_allocation_count();
}

TEST(Blocks, RowTablesHoldTheRowsOfTheOriginalSystem)
{
    alloc_hooks::reset_allocation_count();
    const long before = alloc_hooks::live_blocks();
    EXPECT_EQ(block_alloc_table<unsigned char>(0), nullptr);
    EXPECT_EQ(block_alloc_table<unsigned char>(16384), nullptr);
    unsigned char** table = block_alloc_table<unsigned char>(16383);
    ASSERT_NE(table, nullptr);
    table[16382] = nullptr;
    EXPECT_EQ(alloc_hooks::live_blocks(), before + 1);
    block_free(table);
    alloc_hooks::fail_allocation_at(1);
    EXPECT_EQ(block_alloc_table<unsigned char>(8), nullptr);
    alloc_hooks::reset_allocation_count();
}
