// The frame copy gives the same rows whether the display's rows are contiguous
// (one block copy) or padded (row by row), on both screen depths.
#include <gtest/gtest.h>

#include <vector>

#include "backend/frame_copy.h"
#include "gdi/surface.h"

TEST(FrameCopy, ContiguousAndPaddedRowsCarryTheSamePixels)
{
    for (int depth : {24, 8}) {
        platform::gdi::Surface s;
        s.width = 7;
        s.height = 5;
        s.depth = depth;
        s.pixels32.resize(35);
        s.pixels8.resize(35);
        for (int i = 0; i < 35; ++i) {
            s.pixels32[i] = 0x010203u * static_cast<uint32_t>(i + 1);
            s.pixels8[i] = static_cast<uint8_t>(i * 7);
        }
        for (int i = 0; i < 256; ++i) s.palette[i] = 0x10000u * static_cast<uint32_t>(i) + 3;
        std::vector<uint32_t> tight(35), padded(5 * 9, 0xDEADBEEF);
        platform::backend::copy_screen_to_xrgb(s, tight.data(), 7 * 4);
        platform::backend::copy_screen_to_xrgb(s, padded.data(), 9 * 4);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) {
                EXPECT_EQ(tight[y * 7 + x], s.rgb_at(x, y)) << depth;
                EXPECT_EQ(padded[y * 9 + x], s.rgb_at(x, y)) << depth;
            }
        EXPECT_EQ(padded[7], 0xDEADBEEFu);  // the padding is left alone
    }
}
