// Every builder of frequency data under failing allocations: each failure must
// free what was allocated before it and report null or 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "frequency_fixtures.h"

using namespace frequency_test;

TEST(AllocationFailure, AllocateFreesEveryRowItHad)
{
    frequency::fftdata2D data;
    // One object serves all attempts, so a failed call must leave it ready for the next. The
    // number of failures equals the number of allocations that a successful call makes.
    const int failures = fail_each_allocation([&] { return data.allocate(8, 16) == 1; });
    EXPECT_EQ(failures, 17);  // the table and sixteen rows
    EXPECT_EQ(data.width, 8);
}

TEST(AllocationFailure, FromimageAndCloneReturnNull)
{
    auto image = makepicture(5, 3, [](int x, int y) { return static_cast<uint8_t>(x + y); });
    std::unique_ptr<frequency::fftdata2D> built;
    // The assignment sits inside the condition, so a null result from a failed attempt also lands
    // in built, and the loop ends with the finished object in it.
    EXPECT_GT(fail_each_allocation([&] { return (built = frequency::fromimage(*image)) != nullptr; }), 0);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->rows[2][4].re, 6.0f);

    built->findmax();
    std::unique_ptr<frequency::fftdata2D> copy;
    EXPECT_GT(fail_each_allocation([&] { return (copy = built->clone()) != nullptr; }), 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(samebits(*copy, *built));
}

TEST(AllocationFailure, LoadfrqLeavesTheObjectUntouched)
{
    auto saved = makedata(4, 8);
    fillrandom(*saved, 9);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("lumira_alloc_" + std::to_string(::getpid()) + ".frq")).string();
    ASSERT_EQ(saved->savefrq(path.c_str()), 1);

    // Created before the loop, so its own allocation is not among those made to fail. The nine
    // failures below match the row table and eight rows of a 4 x 8 set.
    auto fromfile = std::make_unique<frequency::fftdata2D>();
    EXPECT_EQ(fail_each_allocation([&] {
                  if (fromfile->loadfrq(path.c_str())) return true;
                  EXPECT_EQ(fromfile->rows, nullptr);
                  EXPECT_EQ(fromfile->width, 0);
                  return false;
              }),
              9);
    EXPECT_TRUE(samebits(*fromfile, *saved));
    std::remove(path.c_str());
}
