// Growing a series one block reallocation per element, and what a failed one leaves.
#include "linespec/sample_array.h"

#include "lumira/blocks.h"

#include <gtest/gtest.h>

#include <utility>

namespace linespec {
namespace {

namespace hooks = lumira::alloc_hooks;

// Follows a sample_array through growth, failed allocations, clearing and moves, using the
// allocation hooks to count blocks. The fixture notes the live blocks before a test body runs and
// compares them after its local series are destroyed, so each test also checks for leaks. A series
// owns at most one block, and a failed append must leave that block, the count and the flag alone.
class sample_array_test : public ::testing::Test {
protected:
    long live_before = hooks::live_blocks();
    void TearDown() override
    {
        hooks::reset_allocation_count();
        EXPECT_EQ(hooks::live_blocks(), live_before) << "a block leaked";
    }
};

TEST_F(sample_array_test, each_append_reallocates_once_and_keeps_earlier_elements)
{
    sample_array series;
    hooks::reset_allocation_count();
    for (int k = 0; k < 5; ++k) EXPECT_EQ(append_sample(series, 1.5f * k, -0.25f * k), 1);
    EXPECT_EQ(hooks::allocation_count(), 5);
    // Five allocations but one live block: each append gives up the block before it.
    EXPECT_EQ(hooks::live_blocks(), live_before + 1);
    ASSERT_EQ(series.count, 5);
    EXPECT_EQ(series.transformed, 0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(series.real(k), 1.5f * k);
        EXPECT_EQ(series.imag(k), -0.25f * k);
    }
}

TEST_F(sample_array_test, failed_append_leaves_the_series_as_it_was)
{
    sample_array series;
    // Makes the next allocation fail, and only that one; the append after a failure succeeds
    // again.
    hooks::fail_allocation_at(1);
    EXPECT_EQ(append_sample(series, 1, 2), 0);
    EXPECT_EQ(series.items, nullptr);
    EXPECT_EQ(series.count, 0);

    for (int k = 0; k < 4; ++k) append_sample(series, static_cast<float>(k), 0);
    series.transformed = 1;
    // Comparing this pointer later shows that the old block was neither moved nor released.
    const float* before = series.items;
    hooks::fail_allocation_at(1);
    EXPECT_EQ(append_sample(series, 9, 9), 0);
    EXPECT_EQ(series.items, before);
    EXPECT_EQ(series.count, 4);
    EXPECT_EQ(series.transformed, 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(series.real(k), static_cast<float>(k));

    EXPECT_EQ(append_sample(series, 9, 9), 1) << "the next append works again";
    EXPECT_EQ(series.count, 5);
}

TEST_F(sample_array_test, clear_releases_the_block_and_resets_the_flags)
{
    sample_array series;
    append_sample(series, 1, 1);
    series.transformed = 1;
    clear_samples(series);
    EXPECT_EQ(series.items, nullptr);
    EXPECT_EQ(series.count, 0);
    EXPECT_EQ(series.transformed, 0);
    EXPECT_EQ(hooks::live_blocks(), live_before);
}

TEST_F(sample_array_test, a_moved_series_keeps_one_owner)
{
    sample_array first;
    append_sample(first, 3, 4);
    sample_array second(std::move(first));
    EXPECT_EQ(first.items, nullptr);
    EXPECT_EQ(first.count, 0);
    ASSERT_EQ(second.count, 1);
    EXPECT_EQ(second.imag(0), 4);

    sample_array third;
    append_sample(third, 1, 1);
    // The target already owns a block, which the assignment must release: one live block remains,
    // not two.
    third = std::move(second);
    EXPECT_EQ(third.real(0), 3);
    EXPECT_EQ(hooks::live_blocks(), live_before + 1);
}

}  // namespace
}  // namespace linespec
