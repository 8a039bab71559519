// Bitmaps loaded on a palette display: the sixteen classic colours of the programs'
// resources are among the display's reserved colours and must come back exactly.
#include <gtest/gtest.h>

#include <vector>

#include "platform/test_driver.h"
#include "platform/windows.h"

#include "classic_colours.h"

namespace {

using kernel_tests::classic_colours;

// A program that only pumps messages runs on an 8-bit display while the test calls into it to load
// a bitmap resource, select it into a memory DC and read back one row of sixteen pixels. The digit
// at position x must return as classic_colours[x].colour, so 'a' is checked against entry 10.
const char* const rows[] = {"0123456789abcdef"};
const BitmapResource bitmaps[] = {{"Classic", rows, classic_colours}};
const ResourceTable table = {.bitmaps = bitmaps};

int run_loop(HINSTANCE, HINSTANCE, LPSTR, int) {
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
    return 0;
}

TEST(BitmapOnPaletteDisplay, ClassicColoursComeBackExactly) {
    platform::testing::DriverOptions options;
    options.depth = 8;
    options.resources = &table;
    platform::testing::Driver driver(options);
    driver.start(run_loop);
    std::vector<COLORREF> seen;
    int bits = 0;
    driver.call([&] {
        // Asked for in lower case although the table says "Classic": resource names match without
        // regard to case.
        HBITMAP bitmap = LoadBitmap(GetModuleHandle(nullptr), "classic");
        HDC screen = GetDC(0);
        bits = GetDeviceCaps(screen, BITSPIXEL);
        ReleaseDC(0, screen);
        HDC dc = CreateCompatibleDC(0);
        HGDIOBJ old = SelectObject(dc, bitmap);
        for (int x = 0; x < 16; ++x) seen.push_back(GetPixel(dc, x, 0));
        // GDI does not delete a bitmap that is still selected into a DC.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    });
    EXPECT_EQ(bits, 8);
    ASSERT_EQ(seen.size(), 16u);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(seen[static_cast<size_t>(x)], classic_colours[x].colour) << x;
}

}  // namespace
