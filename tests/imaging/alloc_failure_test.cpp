// Running out of memory at every allocation in turn: each operation that makes
// storage must then fail cleanly, with nothing it allocated left behind.
#include <gtest/gtest.h>

#include <functional>

#include "image_bytes.h"
#include "imaging/picture.h"
#include "lumira/blocks.h"
#include "recording_reporter.h"

namespace {

// Makes allocation 1, 2, ... fail until `attempt` succeeds; returns how many
// allocations the successful run needed.
long fail_each_allocation_in_turn(const std::function<bool()>& attempt)
{
    const long before = lumira::alloc_hooks::live_blocks();
    for (long n = 1; n < 10000; ++n) {
        lumira::alloc_hooks::fail_allocation_at(n);
        const bool done = attempt();
        lumira::alloc_hooks::reset_allocation_count();
        if (done) return n;
        EXPECT_EQ(lumira::alloc_hooks::live_blocks(), before) << "failing allocation " << n;
    }
    ADD_FAILURE() << "never succeeded";
    return 0;
}

// Reads `file` into a fresh picture with each allocation failing in turn: a read
// that fails keeps no rows and passes `check_emptied`. The allocations a whole read needs.
template <class Picture>
long allocations_to_read(std::int16_t (*load)(Picture&, const imaging_test::bytes&), const imaging_test::bytes& file,
                         const std::function<void(const Picture&)>& check_emptied)
{
    return fail_each_allocation_in_turn([&] {
        Picture p;
        const bool read = load(p, file) == 1;
        EXPECT_EQ(read, p.rows != nullptr);
        if (!read) check_emptied(p);
        return read;
    });
}

TEST(AllocationFailure, CreateFreesWhatItHad)
{
    const long needed = fail_each_allocation_in_turn([] {
        imaging::picture8 p;
        const bool made = p.create(7, 5, 8, 0) == 1;
        EXPECT_EQ(made, p.rows != nullptr);
        return made;
    });
    EXPECT_EQ(needed, 1 + 1 + 5 + 1);  // palette, table, five rows, then success
}

TEST(AllocationFailure, LoadbmpFreesWhatItHadAtEveryDepth)
{
    struct depth_case {
        uint16_t bits;
        std::size_t table_bytes;
    } const cases[] = {{8, 1024}, {4, 64}, {1, 8}};
    for (const depth_case& c : cases) {
        SCOPED_TRACE(c.bits);
        imaging_test::bmp_fields f;
        f.width = 9;
        f.height = 4;
        f.bit_count = c.bits;
        f.table.assign(c.table_bytes, 0);
        const std::size_t row = (9u * c.bits + 31) / 32 * 4;
        f.pixels.assign(row * 4, 0x5A);
        const auto file = imaging_test::make_bmp(f);
        lumira::test_support::recording_reporter recorder;
        const long needed = allocations_to_read<imaging::picture8>(
            imaging_test::load_bmp, file, [](const imaging::picture8& p) { EXPECT_EQ(p.palette, nullptr); });
        EXPECT_EQ(needed, 1 + 1 + 4 + 1);  // table, palette, four rows
        // Once reading has begun, a failure still ends with the empty status.
        ASSERT_FALSE(recorder.statuses.empty());
        EXPECT_EQ(recorder.statuses.back(), "");
    }
}

TEST(AllocationFailure, LoadtgaFreesWhatItHad)
{
    imaging_test::tga_fields f;
    f.width = 3;
    f.height = 5;
    f.pixels.assign(45, 7);
    for (uint8_t descriptor : {0x00, 0x20}) {  // rows freed whichever end they start at
        f.descriptor = descriptor;
        const auto ordered = imaging_test::make_tga(f);
        const long needed = allocations_to_read<imaging::picture24>(
            imaging_test::load_tga, ordered, [](const imaging::picture24& p) { EXPECT_EQ(p.bits, 0); });
        EXPECT_EQ(needed, 1 + 5 + 1);
    }
}

}  // namespace
