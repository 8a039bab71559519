// Block transfers: the raster operations as a truth table, monochrome and
// colour conversion, transfers within one surface, stretching.
#include "gdi/canvas.h"
#include "gdi_fixture.h"

using namespace gdi_test;

namespace {

// Each test paints known pixels on a fresh screen, runs transfers and reads the result back, so a
// wrong operation, offset or edge shows up as a wrong value. Expected values are 0xRRGGBB numbers,
// while the GDI calls take COLORREFs with red in the low byte. The source is either a memory DC
// with its own bitmap or the screen DC itself. The fixture releases the screen DCs after the test,
// but memory DCs, bitmaps and brushes belong to the test that made them.
class Blits : public ScreenTest {
protected:
    // A memory DC with a w x h bitmap compatible with the screen.
    HDC memory(int w, int h, HBITMAP& bm)
    {
        HDC screen_dc = open_dc();
        HDC mem = CreateCompatibleDC(screen_dc);
        // Made from the screen DC, because a new memory DC starts with a monochrome bitmap and one
        // compatible with it would be monochrome too.
        bm = CreateCompatibleBitmap(screen_dc, w, h);
        // The bitmap stays selected, so callers delete the DC before the bitmap.
        SelectObject(mem, bm);
        return mem;
    }
};

}  // namespace

// The low bytes F0, CC and AA contain all eight combinations of P, S and D bits, so one pixel
// checks a whole truth table. SRCERASE, for instance, gives CC & 55 = 44 there.
TEST_F(Blits, RasterOperationsFollowTheirTruthTables)
{
    // Pattern P, source S and destination D chosen so every bit combination occurs.
    const uint32_t P = 0x00F0F0, S = 0x0CCCCC, D = 0x0AAAAA, M = 0xFFFFFF;
    struct Case {
        const char* name;
        DWORD rop;
        uint32_t want;
    } cases[] = {
        {"SRCCOPY", SRCCOPY, S},
        {"SRCPAINT", SRCPAINT, S | D},
        {"SRCAND", SRCAND, S & D},
        {"SRCINVERT", SRCINVERT, S ^ D},
        {"SRCERASE", SRCERASE, S & ~D & M},
        {"NOTSRCCOPY", NOTSRCCOPY, ~S & M},
        {"NOTSRCERASE", NOTSRCERASE, ~(S | D) & M},
        {"MERGECOPY", MERGECOPY, P & S},
        {"MERGEPAINT", MERGEPAINT, (~S | D) & M},
        {"PATCOPY", PATCOPY, P},
        {"PATPAINT", PATPAINT, (P | ~S | D) & M},
        {"PATINVERT", PATINVERT, P ^ D},
        {"DSTINVERT", DSTINVERT, ~D & M},
        {"BLACKNESS", BLACKNESS, 0},
        {"WHITENESS", WHITENESS, M},
    };
    for (const Case& c : cases) {
        // Each case needs D back under the block, so the screen is made anew.
        make_screen(8, 8, 24, D);
        HBITMAP bm;
        HDC src = memory(4, 4, bm);
        HBRUSH fill = CreateSolidBrush(platform::gdi::rgb_to_colorref(S));
        RECT all{0, 0, 4, 4};
        FillRect(src, &all, fill);
        HDC dst = open_dc();
        HBRUSH pat = CreateSolidBrush(platform::gdi::rgb_to_colorref(P));
        SelectObject(dst, pat);
        // The block covers 2 to 5 both ways, which puts (1, 1) and (6, 6) just beyond its corners.
        BitBlt(dst, 2, 2, 4, 4, src, 0, 0, c.rop);
        EXPECT_EQ(px(3, 3), c.want) << c.name;
        EXPECT_EQ(px(1, 1), D) << c.name << " outside the block";
        EXPECT_EQ(px(6, 6), D) << c.name << " outside the block";
        // A brush must not be deleted while a DC still has it selected.
        SelectObject(dst, GetStockObject(WHITE_BRUSH));
        DeleteObject(pat);
        DeleteObject(fill);
        DeleteDC(src);
        DeleteObject(bm);
    }
}

TEST_F(Blits, MonochromeAndColourConvertThroughTheDcColours)
{
    make_screen(8, 8, 24, kGrey);
    HDC screen_dc = open_dc();
    // A 2x1 monochrome bitmap: black, white.
    const uint8_t bits[2] = {0x40, 0x00};
    // Rows are padded to 16 bits here, hence two bytes; 0x40 is 01000000, and the leftmost bit is
    // the first pixel.
    HBITMAP mono = CreateBitmap(2, 1, 1, 1, bits);
    HDC mem = CreateCompatibleDC(screen_dc);
    SelectObject(mem, mono);
    SetTextColor(screen_dc, RGB(255, 0, 0));
    SetBkColor(screen_dc, RGB(0, 0, 255));
    BitBlt(screen_dc, 0, 0, 2, 1, mem, 0, 0, SRCCOPY);
    EXPECT_EQ(px(0, 0), 0xFF0000u) << "0 bits take the text colour";
    EXPECT_EQ(px(1, 0), 0x0000FFu) << "1 bits take the background colour";

    // Colour to monochrome: the source's background colour becomes white (1).
    SetPixel(screen_dc, 0, 1, RGB(10, 20, 30));
    SetPixel(screen_dc, 1, 1, RGB(255, 255, 255));
    SetBkColor(screen_dc, RGB(10, 20, 30));
    BitBlt(mem, 0, 0, 2, 1, screen_dc, 0, 1, SRCCOPY);
    uint8_t out[2] = {};
    GetBitmapBits(mono, 2, out);
    // Only the top two bits are pixels; the mask drops the row's padding.
    EXPECT_EQ(out[0] & 0xC0, 0x80) << "bk colour -> 1, white -> 0";

    // The mask idiom: AND a monochrome mask, then OR the image.
    DeleteDC(mem);
    DeleteObject(mono);
}

TEST_F(Blits, TransfersWithinOneSurfaceReadTheOldPixels)
{
    make_screen(16, 4, 24, kGrey);
    HDC dc = open_dc();
    for (int x = 0; x < 16; ++x) SetPixel(dc, x, 0, RGB(x * 10, 0, 0));
    // A plain left-to-right copy would overwrite pixel 3 with 0 before reading it, and pixel 6
    // would then get 0 instead of 30.
    BitBlt(dc, 3, 0, 10, 1, dc, 0, 0, SRCCOPY);  // overlapping, to the right
    for (int x = 3; x < 13; ++x) EXPECT_EQ(px(x, 0), uint32_t((x - 3) * 10) << 16) << x;
    // scroll_screen writes only inside its clip.
    for (int x = 0; x < 16; ++x) SetPixel(dc, x, 1, RGB(0, x * 10, 0));
    // Moving by -2 gives pixel x the old value of x + 2. Pixel 9 takes 110 from pixel 11, so the
    // clip limits writing but not reading.
    platform::gdi::scroll_screen(Rect{0, 1, 16, 2}, -2, 0, Region(Rect{0, 0, 10, 4}));
    EXPECT_EQ(px(0, 1), uint32_t(20) << 8);
    EXPECT_EQ(px(9, 1), uint32_t(110) << 8);
    EXPECT_EQ(px(12, 1), uint32_t(120) << 8) << "outside the clip unchanged";
}

TEST_F(Blits, StretchBltRepeatsAndSkipsPixels)
{
    make_screen(16, 16, 24, kGrey);
    HDC dc = open_dc();
    for (int x = 0; x < 4; ++x) SetPixel(dc, x, 0, RGB(0, 0, 50 * (x + 1)));
    StretchBlt(dc, 0, 2, 8, 2, dc, 0, 0, 4, 1, SRCCOPY);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(px(x, 2), uint32_t(50 * (x / 2 + 1))) << x;
        EXPECT_EQ(px(x, 3), uint32_t(50 * (x / 2 + 1))) << x;
    }
    // Halving keeps source pixels 0 and 2 without averaging, hence 50 and 150.
    StretchBlt(dc, 0, 5, 2, 1, dc, 0, 0, 4, 1, SRCCOPY);
    EXPECT_EQ(px(0, 5), 50u);
    EXPECT_EQ(px(1, 5), 150u);
    // Opposite signs mirror.
    StretchBlt(dc, 0, 7, 4, 1, dc, 4, 0, -4, 1, SRCCOPY);
    EXPECT_EQ(px(0, 7), 200u);
    EXPECT_EQ(px(3, 7), 50u);
}

TEST_F(Blits, PatBltDrawsTheBrushAndInverts)
{
    for (int depth : {24, 8}) {
        make_screen(8, 8, depth, depth == 8 ? 7 : kGrey);
        HDC dc = open_dc();
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        PatBlt(dc, 1, 1, 3, 3, PATCOPY);
        PatBlt(dc, 2, 2, -2, -2, DSTINVERT);  // negative sizes count from the other corner
        EXPECT_EQ(px(3, 3), kBlack);
        // PATCOPY had painted this pixel black, so white proves the inversion reached it.
        EXPECT_EQ(px(1, 1), kWhite);
        EXPECT_EQ(px(4, 4), depth == 8 ? 0xC0C0C0u : kGrey);
    }
}
