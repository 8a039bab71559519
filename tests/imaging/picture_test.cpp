// The picture classes: storage layout, pixel packing and the out-of-range rules.
#include <gtest/gtest.h>

#include <cstring>

#include "image_bytes.h"
#include "imaging/picture.h"
#include "lumira/blocks.h"

namespace {

struct create_case {
    int16_t width, bits, colours;
    int16_t rowbytes, ncolors;
};

TEST(Picture8Create, RowLengthsAreWholeWordsAndPalettesFollowTheDepth)
{
    const create_case cases[] = {
        {5, 8, 0, 6, 256},   // odd row rounded up to a whole word
        {6, 8, 16, 6, 16},   // 8 bits keeps the colour count it is given
        {5, 4, 0, 4, 16},    // 3 bytes rounded up to 4
        {4, 4, 0, 2, 16},
        {9, 1, 0, 2, 2},     // 2 bytes
        {8, 1, 0, 2, 2},     // 1 byte rounded up to 2
        {17, 1, 0, 4, 2},    // 3 bytes rounded up to 4
        {32766, 8, 0, 32766, 256},  // the widest 8-bit row that fits 16 bits
    };
    for (const create_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " bits " << c.bits);
        imaging::picture8 p;
        ASSERT_EQ(p.create(c.width, 3, c.bits, c.colours), 1);
        EXPECT_EQ(p.rowbytes, c.rowbytes);
        EXPECT_EQ(p.ncolors, c.ncolors);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, 3);
        EXPECT_EQ(p.bits, c.bits);
        ASSERT_NE(p.rows, nullptr);
        ASSERT_NE(p.palette, nullptr);
    }
}

TEST(Picture8Create, RefusesOtherDepthsAndLeavesNoStorage)
{
    const long before = lumira::alloc_hooks::live_blocks();
    for (int16_t bits : {24, 2, 0, 16}) {
        imaging::picture8 p;
        EXPECT_EQ(p.create(4, 4, bits, 0), 0) << bits;
        EXPECT_EQ(p.rows, nullptr);
    }
    // 32 767 pixels of 8 bits round up to a row of 32 768 bytes, beyond the
    // 16-bit row length.
    imaging::picture8 widest;
    EXPECT_EQ(widest.create(32767, 1, 8, 0), 0);
    EXPECT_EQ(widest.rows, nullptr);
    imaging::picture8 empty;
    EXPECT_EQ(empty.create(0, 4, 8, 0), 0);
    EXPECT_EQ(empty.create(4, 0, 8, 0), 0);
    EXPECT_EQ(lumira::alloc_hooks::live_blocks(), before);
}

TEST(Picture8Create, EveryBlockIsFreedByReleaseAndByTheDestructor)
{
    const long before = lumira::alloc_hooks::live_blocks();
    {
        imaging::picture8 p;
        ASSERT_EQ(p.create(100, 50, 8, 0), 1);
        EXPECT_EQ(lumira::alloc_hooks::live_blocks(), before + 52);  // rows, table, palette
        p.release();
        EXPECT_EQ(p.rows, nullptr);
        EXPECT_EQ(p.palette, nullptr);
        EXPECT_EQ(lumira::alloc_hooks::live_blocks(), before);
        ASSERT_EQ(p.create(10, 10, 4, 0), 1);
    }
    EXPECT_EQ(lumira::alloc_hooks::live_blocks(), before);
}

// A 4-bit and a 1-bit picture whose pixels are set through their row bytes.
TEST(Picture8Pixels, IndicesUnpackHighNibbleAndMostSignificantBitFirst)
{
    imaging::picture8 four;
    ASSERT_EQ(four.create(4, 1, 4, 0), 1);
    four.rows[0][0] = 0x12;
    four.rows[0][1] = 0xF0;
    for (int i = 0; i < 16; ++i) {
        const uint8_t rgb[3] = {static_cast<uint8_t>(i), static_cast<uint8_t>(10 + i),
                                static_cast<uint8_t>(20 + i)};
        four.setpalette(static_cast<int16_t>(i), 1, rgb);
    }
    EXPECT_EQ(four.getindex(0, 0), 1);
    EXPECT_EQ(four.getindex(1, 0), 2);
    EXPECT_EQ(four.getindex(2, 0), 15);
    EXPECT_EQ(four.getindex(3, 0), 0);
    EXPECT_EQ(imaging_test::rgb_at(four, 0, 0), (imaging_test::colour{1, 11, 21}));
    EXPECT_EQ(imaging_test::rgb_at(four, 1, 0), (imaging_test::colour{2, 12, 22}));
    double colour[3];
    ASSERT_EQ(four.getcolor(2, 0, colour), 1);
    EXPECT_DOUBLE_EQ(colour[1], 25 / 255.0);

    imaging::picture8 one;
    ASSERT_EQ(one.create(10, 1, 1, 0), 1);
    one.rows[0][0] = 0xA0;  // 1010 0000
    one.rows[0][1] = 0x40;  // pixel 9 is bit 6 of byte 1
    const int expected[10] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    for (int16_t x = 0; x < 10; ++x) EXPECT_EQ(one.getindex(x, 0), expected[x]) << x;
}

TEST(Picture8Pixels, OutOfRangeAndMissingStorageReadNothing)
{
    imaging::picture8 empty;
    uint8_t rgb[3] = {7, 7, 7};
    double colour[3] = {0.5, 0.5, 0.5};
    EXPECT_EQ(empty.getindex(0, 0), -1);
    EXPECT_EQ(empty.getrgb(0, 0, rgb), 0);
    EXPECT_EQ(empty.getcolor(0, 0, colour), 0);
    empty.setindex(0, 0, 3);  // must not touch the missing rows
    empty.clear();

    imaging::picture8 p;
    ASSERT_EQ(p.create(3, 2, 8, 0), 1);
    p.clear();
    const int16_t outside[][2] = {{3, 0}, {-1, 0}, {0, 2}, {0, -1}, {32767, 32767}};
    for (const auto& at : outside) {
        SCOPED_TRACE(testing::Message() << at[0] << "," << at[1]);
        EXPECT_EQ(p.getindex(at[0], at[1]), -1);
        EXPECT_EQ(p.getrgb(at[0], at[1], rgb), 0);
        EXPECT_EQ(p.getcolor(at[0], at[1], colour), 0);
        p.setindex(at[0], at[1], 9);
    }
    EXPECT_EQ(rgb[0], 7);
    EXPECT_EQ(rgb[2], 7);
    EXPECT_EQ(colour[0], 0.5);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < p.rowbytes; ++x) EXPECT_EQ(p.rows[y][x], 0);
}

TEST(Picture8Pixels, SetindexStoresTheLowByteOnlyInEightBitPictures)
{
    imaging::picture8 eight;
    ASSERT_EQ(eight.create(2, 1, 8, 0), 1);
    eight.clear();
    eight.setindex(1, 0, 0x1FF);
    EXPECT_EQ(eight.getindex(1, 0), 0xFF);

    for (int16_t bits : {1, 4}) {
        imaging::picture8 packed;
        ASSERT_EQ(packed.create(8, 1, bits, 0), 1);
        packed.clear();
        packed.setindex(0, 0, 1);
        EXPECT_EQ(packed.getindex(0, 0), 0) << bits;
    }
}

TEST(Picture8Palette, SetpaletteWritesOnlyRangesThatFit)
{
    imaging::picture8 p;
    ASSERT_EQ(p.create(1, 1, 8, 0), 1);
    std::memset(p.palette, 0, 3 * 256);
    const uint8_t two[6] = {1, 2, 3, 4, 5, 6};
    p.setpalette(255, 2, two);  // would run one entry past the end
    p.setpalette(-1, 1, two);
    for (int i = 0; i < 3 * 256; ++i) ASSERT_EQ(p.palette[i], 0) << i;
    p.setpalette(254, 2, two);
    EXPECT_EQ(p.palette[3 * 254], 1);
    EXPECT_EQ(p.palette[3 * 255 + 2], 6);
}

TEST(Picture24Pixels, ColoursAreStoredRedFirstAndTruncated)
{
    imaging::picture24 p;
    uint8_t rgb[3] = {9, 9, 9};
    EXPECT_EQ(p.getrgb(0, 0, rgb), 0);  // no rows yet
    p.setrgb(0, 0, rgb);
    p.clear();

    // Storage for a picture24 comes only from its reader: a black 2 x 1 image.
    imaging_test::tga_fields f;
    f.width = 2;
    f.height = 1;
    f.pixels.assign(6, 0);
    ASSERT_EQ(imaging_test::load_tga(p, imaging_test::make_tga(f)), 1);

    const uint8_t red_green_blue[3] = {200, 100, 50};
    p.setrgb(1, 0, red_green_blue);
    EXPECT_EQ(p.rows[0][3], 200);
    EXPECT_EQ(p.rows[0][5], 50);
    EXPECT_EQ(imaging_test::rgb_at(p, 1, 0), (imaging_test::colour{200, 100, 50}));

    const double colour[3] = {0.5, 1.0, 0.999};  // 127.5, 255, 254.745
    p.setcolor(0, 0, colour);
    EXPECT_EQ(p.rows[0][0], 127);
    EXPECT_EQ(p.rows[0][1], 255);
    EXPECT_EQ(p.rows[0][2], 254);
    double back[3];
    ASSERT_EQ(p.getcolor(0, 0, back), 1);
    EXPECT_DOUBLE_EQ(back[0], 127 / 255.0);
    EXPECT_EQ(p.getcolor(2, 0, back), 0);
    EXPECT_EQ(p.getindex(0, 0), 0);  // no indices in a true-colour picture

    p.clear();
    EXPECT_EQ(p.rows[0][3], 0);
    p.release();
    EXPECT_EQ(p.rows, nullptr);
}

TEST(PictureBase, HoldsNoPixels)
{
    imaging::picture base;
    uint8_t rgb[3] = {1, 2, 3};
    double colour[3] = {};
    EXPECT_EQ(base.getrgb(0, 0, rgb), 0);
    EXPECT_EQ(base.getcolor(0, 0, colour), 0);
    EXPECT_EQ(base.getindex(0, 0), 0);
    EXPECT_EQ(rgb[0], 1);
}

}  // namespace
