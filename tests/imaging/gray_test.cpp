// The grey level rule and the conversion of every kind of picture to 8-bit grey.
#include <gtest/gtest.h>

#include "image_bytes.h"
#include "imaging/picture.h"
#include "lumira/blocks.h"
#include "recording_reporter.h"

namespace {

TEST(Graylevel, EachShareIsTruncatedOnItsOwn)
{
    struct gray_case {
        uint8_t r, g, b;
        int16_t level;
    } const cases[] = {
        {255, 255, 255, 254},  // 76 + 149 + 29: no grey from colour reaches 255
        {255, 0, 0, 76},
        {0, 255, 0, 149},
        {0, 0, 255, 29},
        {0, 0, 0, 0},
        {1, 1, 1, 0},          // 0.299 + 0.587 + 0.114 is exactly 1 before truncation
        {3, 3, 3, 1},
    };
    for (const gray_case& c : cases) {
        const uint8_t rgb[3] = {c.r, c.g, c.b};
        // The casts make the bytes print as numbers; a uint8_t would be streamed as a character.
        EXPECT_EQ(imaging::graylevel(rgb), c.level) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

// A 4 x 2 true-colour picture read from a small TGA file (top row first).
std::unique_ptr<imaging::picture24> colour_picture()
{
    imaging_test::tga_fields f;
    f.width = 4;
    f.height = 2;
    f.descriptor = 0x20;
    // blue, green, red per pixel
    f.pixels = {255, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 0,
                0, 0, 0, 9, 2, 4, 10, 20, 30, 0, 0, 0};
    auto p = std::make_unique<imaging::picture24>();
    // A fatal gtest assertion cannot be used in a function that returns a value, so failure is
    // passed on as null and each caller asserts on it.
    if (!imaging_test::load_tga(*p, imaging_test::make_tga(f))) return nullptr;
    return p;
}

TEST(Togray, ConvertsTrueColourReportsEachColumnAndGivesTheGreyRamp)
{
    auto source = colour_picture();
    ASSERT_TRUE(source);
    // Created after the picture is loaded, so anything the TGA load reports stays out of the
    // lists.
    lumira::test_support::recording_reporter recorder;
    auto gray = imaging::togray(*source);
    ASSERT_TRUE(gray);
    EXPECT_EQ(gray->bits, 8);
    EXPECT_EQ(gray->width, 4);
    EXPECT_EQ(gray->height, 2);
    EXPECT_EQ(gray->ncolors, 256);
    // Pixel (2, 1) is stored as blue 10, green 20, red 30, giving 8 + 11 + 1 = 20; truncating the
    // sum, 21.85, would give 21.
    const int16_t expected[2][4] = {{254, 76, 149, 29}, {0, 3, 20, 0}};
    for (int16_t y = 0; y < 2; ++y)
        for (int16_t x = 0; x < 4; ++x) EXPECT_EQ(gray->getindex(x, y), expected[y][x]) << x << "," << y;
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(gray->palette[3 * i], i);
        ASSERT_EQ(gray->palette[3 * i + 1], i);
        ASSERT_EQ(gray->palette[3 * i + 2], i);
    }
    EXPECT_EQ(recorder.statuses,
              std::vector<std::string>{"[Arial,12,100] Converting image to grayscale ..."});
    // Progress follows the four columns; counting the two rows would give 50 and 100.
    EXPECT_EQ(recorder.progresses, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(recorder.busy_calls, 1);
}

TEST(Togray, PaletteImagesMapThroughTheirPalette)
{
    imaging::picture8 four;
    ASSERT_EQ(four.create(3, 1, 4, 0), 1);
    const uint8_t colours[] = {0, 0, 0, 255, 0, 0, 0, 0, 255};
    four.setpalette(0, 3, colours);
    four.rows[0][0] = 0x21;  // pixels 2, 1
    four.rows[0][1] = 0x00;  // pixel 0
    auto gray = imaging::togray(four);
    ASSERT_TRUE(gray);
    // Index 2 is looked up as blue in the palette and then turned into grey, so the result is 29
    // and not the index.
    EXPECT_EQ(gray->getindex(0, 0), 29);
    EXPECT_EQ(gray->getindex(1, 0), 76);
    EXPECT_EQ(gray->getindex(2, 0), 0);
}

TEST(Togray, ReturnsNullAndLeavesNothingWhenStorageRunsOut)
{
    auto source = colour_picture();
    ASSERT_TRUE(source);
    // Counted with the source already alive, so its blocks are part of the baseline.
    const long before = lumira::alloc_hooks::live_blocks();
    // Fails the first allocation, then the second and so on. The loop has no upper bound: it ends
    // when n is past the last allocation togray makes and the conversion succeeds.
    for (long n = 1;; ++n) {
        lumira::alloc_hooks::fail_allocation_at(n);
        auto gray = imaging::togray(*source);
        lumira::alloc_hooks::reset_allocation_count();
        if (gray) {
            EXPECT_GT(n, 3);  // palette, row table and two rows were all needed
            break;
        }
        EXPECT_EQ(lumira::alloc_hooks::live_blocks(), before) << "failing allocation " << n;
    }
}

}  // namespace
