// Resources made into drawing objects: LoadBitmap keeps every pixel's colour at each
// depth, and DrawIcon paints opaque pixels, leaves transparent ones and inverts the
// inverted ones.
#include <gtest/gtest.h>

#include "kernel/modules.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/resources.h"

#include "classic_colours.h"

namespace {

using kernel_tests::classic_colours;

// Resources written as rows of characters are registered as a module, loaded by name and read back
// pixel by pixel through a memory DC. The expected colours come from the same rows and legends,
// looked up by the test itself. The fixture registers the module before any load and unregisters
// it last, after the DC is gone. The checkerboard serves twice: as a bitmap to verify and as the
// canvas the icon is drawn on.
const char* const palette_rows[] = {"0123456789abcdef", "fedcba9876543210", "77777777777777f0"};
const char* const checker_rows[] = {"fgfgfgfg", "gfgfgfgf", "fgfgfgfg", "gfgfgfgf",
                                    "fgfgfgfg", "gfgfgfgf", "fgfgfgfg", "gfgfgfgf"};
const PixelLegendEntry checker_legend[] = {{'f', RGB(255, 255, 255)}, {'g', RGB(192, 192, 192)}};
// "Palette8" has the pixels of "Palette" and differs only in its depth. The tests ask for these
// names in other letter cases, so the lookup has to ignore case.
const BitmapResource bitmaps[] = {
    {"Palette", palette_rows, classic_colours},
    {"Palette8", palette_rows, classic_colours, 8},
    {"BackGround", checker_rows, checker_legend},
};
// Only '#' stands for a colour; the other two say what to do with the pixel already on the canvas.
const PixelLegendEntry icon_legend[] = {{'#', RGB(0, 0, 255)}, {' ', PIXEL_TRANSPARENT}, {'~', PIXEL_INVERTED}};
const char* const icon_rows[] = {"#  ~", "~~# "};
const IconResource icons[] = {{"Sign", icon_rows, icon_legend}};
// The module is registered with the address of this table, so it lives at namespace scope, beyond
// any one test.
const ResourceTable table = {.bitmaps = bitmaps, .icons = icons};

class BitmapObjects : public ::testing::Test {
protected:
    void SetUp() override {
        module = platform::kernel::register_module("bitmaps", &table);
        dc = CreateCompatibleDC(0);
    }
    void TearDown() override {
        DeleteDC(dc);
        platform::kernel::unregister_module(module);
    }
    HINSTANCE module = 0;
    HDC dc = 0;
};

TEST_F(BitmapObjects, LoadBitmapKeepsEveryColour) {
    struct Case {
        const char* name;
        const char* const* rows;
        int width, height;
        const PixelLegendEntry* legend;
        size_t legend_size;
    } cases[] = {
        {"palette", palette_rows, 16, 3, classic_colours, 16},
        {"PALETTE8", palette_rows, 16, 3, classic_colours, 16},
        {"background", checker_rows, 8, 8, checker_legend, 2},
    };
    for (const Case& c : cases) {
        HBITMAP bitmap = LoadBitmap(module, c.name);
        ASSERT_NE(bitmap, 0) << c.name;
        BITMAP info{};
        ASSERT_NE(GetObject(bitmap, sizeof info, &info), 0);
        EXPECT_EQ(info.bmWidth, c.width);
        EXPECT_EQ(info.bmHeight, c.height);
        // GetPixel reads whatever bitmap the DC holds, so each one is selected for reading, and
        // selected out again before it is deleted.
        HGDIOBJ old = SelectObject(dc, bitmap);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                COLORREF expected = 0;
                for (size_t i = 0; i < c.legend_size; ++i) {
                    // Row 1 of the palette starts "fedc", so the pixel at x = 3 is 'c' and must
                    // read as RGB(0, 0, 255).
                    if (c.legend[i].symbol == c.rows[y][x]) expected = c.legend[i].colour;
                }
                EXPECT_EQ(GetPixel(dc, x, y), expected) << c.name << " at " << x << "," << y;
            }
        }
        SelectObject(dc, old);
        DeleteObject(bitmap);
    }
    // An unknown name and a zero module handle both give 0, not some default bitmap.
    EXPECT_EQ(LoadBitmap(module, "missing"), 0);
    EXPECT_EQ(LoadBitmap(0, "Palette"), 0);
}

TEST_F(BitmapObjects, DrawIconPaintsSkipsAndInverts) {
    HBITMAP canvas = LoadBitmap(module, "BackGround");  // an 8 x 8 checkerboard to draw on
    ASSERT_NE(canvas, 0);
    HGDIOBJ old = SelectObject(dc, canvas);
    HICON icon = LoadIcon(module, "sign");
    ASSERT_NE(icon, 0);
    ASSERT_TRUE(DrawIcon(dc, 2, 3, icon));
    // Follows checker_rows, where 'f' (white) stands at 0, 0 and wherever x + y is even.
    auto background = [](int x, int y) { return (x + y) % 2 == 0 ? RGB(255, 255, 255) : RGB(192, 192, 192); };
    // Flips the 24 colour bits: white turns black, and grey 192 turns into 63 in each channel.
    auto inverted = [&](int x, int y) { return background(x, y) ^ 0xFFFFFFu; };
    // The icon is 4 x 2 and starts at (2, 3), so it covers columns 2 to 5 of rows 3 and 4. Its
    // last symbol in the top row, '~', lands on (5, 3), where 5 + 3 is even: white, inverted to
    // black.
    struct Case {
        int x, y;
        COLORREF expected;
    } cases[] = {
        {2, 3, RGB(0, 0, 255)},    {3, 3, background(3, 3)}, {4, 3, background(4, 3)}, {5, 3, inverted(5, 3)},
        {2, 4, inverted(2, 4)},    {3, 4, inverted(3, 4)},   {4, 4, RGB(0, 0, 255)},   {5, 4, background(5, 4)},
        {1, 3, background(1, 3)},  {2, 5, background(2, 5)},  // outside the icon
    };
    for (const Case& c : cases) EXPECT_EQ(GetPixel(dc, c.x, c.y), c.expected) << c.x << "," << c.y;
    EXPECT_FALSE(DrawIcon(dc, 0, 0, 0));
    SelectObject(dc, old);
    DeleteObject(canvas);
}

}  // namespace
