// Device-independent bitmaps: padded rows, bottom-up and top-down order,
// partial scan ranges, colour tables of 1, 4 and 8 bits, and device bitmaps
// of the 8-bit display holding device indices.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gdi_fixture.h"

using namespace gdi_test;

namespace {

class Dibs : public ScreenTest {};

struct Dib {
    std::vector<uint8_t> header;  // BITMAPINFO with its colour table
    std::vector<uint8_t> bits;
    const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(header.data()); }
};

Dib make_dib(int w, int h, int bpp, const std::vector<uint32_t>& table = {})
{
    Dib d;
    d.header.resize(sizeof(BITMAPINFOHEADER) + 4 * table.size());
    BITMAPINFOHEADER bh{};
    bh.biSize = sizeof bh;
    bh.biWidth = w;
    bh.biHeight = h;
    bh.biPlanes = 1;
    bh.biBitCount = WORD(bpp);
    bh.biClrUsed = DWORD(table.size());
    std::memcpy(d.header.data(), &bh, sizeof bh);
    for (size_t i = 0; i < table.size(); ++i) {
        uint8_t q[4] = {uint8_t(table[i]), uint8_t(table[i] >> 8), uint8_t(table[i] >> 16), 0};
        std::memcpy(&d.header[sizeof bh + 4 * i], q, 4);
    }
    size_t stride = ((size_t(w) * bpp + 31) / 32) * 4;
    d.bits.assign(stride * size_t(h < 0 ? -h : h), 0xEE);  // padding bytes filled with junk
    return d;
}

}  // namespace

TEST_F(Dibs, TwentyFourBitRowsArePaddedAndStoredBottomUp)
{
    make_screen(8, 8, 24, kGrey);
    HDC dc = open_dc();
    Dib d = make_dib(3, 2, 24);  // 9 bytes a row, padded to 12
    auto put = [&](int row, int x, uint32_t rgb) {
        uint8_t* p = &d.bits[size_t(row) * 12 + 3 * x];
        p[0] = uint8_t(rgb), p[1] = uint8_t(rgb >> 8), p[2] = uint8_t(rgb >> 16);
    };
    put(0, 0, 0x112233);  // memory row 0 is the bottom row
    put(0, 2, 0x445566);
    put(1, 0, 0xAABBCC);
    put(1, 2, 0xDDEEFF);
    put(0, 1, 0), put(1, 1, 0);
    EXPECT_EQ(SetDIBitsToDevice(dc, 1, 1, 3, 2, 0, 0, 0, 2, d.bits.data(), d.info(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(px(1, 1), 0xAABBCCu);
    EXPECT_EQ(px(3, 1), 0xDDEEFFu);
    EXPECT_EQ(px(1, 2), 0x112233u);
    EXPECT_EQ(px(3, 2), 0x445566u);
    EXPECT_EQ(px(4, 1), kGrey) << "padding is not a pixel";

    // Top-down: memory row 0 is the top.
    make_screen(8, 8, 24, kGrey);
    dc = open_dc();
    BITMAPINFOHEADER* bh = reinterpret_cast<BITMAPINFOHEADER*>(d.header.data());
    bh->biHeight = -2;
    SetDIBitsToDevice(dc, 0, 0, 3, 2, 0, 0, 0, 2, d.bits.data(), d.info(), DIB_RGB_COLORS);
    EXPECT_EQ(px(0, 0), 0x112233u);
    EXPECT_EQ(px(0, 1), 0xAABBCCu);
}

TEST_F(Dibs, WordLoadsOfTwentyFourBitRowsMatchTheBytes)
{
    // Rows of every width 1..9, with random bytes right up to the end of
    // the buffer (widths that are multiples of 4 have no padding at all).
    std::mt19937 rng(3);
    for (int w = 1; w <= 9; ++w) {
        make_screen(12, 4, 24, kGrey);
        HDC dc = open_dc();
        Dib d = make_dib(w, 3, 24);
        for (auto& b : d.bits) b = uint8_t(rng());
        SetDIBitsToDevice(dc, 1, 0, w, 3, 0, 0, 0, 3, d.bits.data(), d.info(), DIB_RGB_COLORS);
        size_t stride = d.bits.size() / 3;
        for (int r = 0; r < 3; ++r)
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = &d.bits[size_t(2 - r) * stride + 3 * size_t(x)];
                ASSERT_EQ(px(1 + x, r), uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]) << w << ": " << x << "," << r;
            }
        EXPECT_EQ(px(1 + w, 0), kGrey);
    }
}

TEST_F(Dibs, BandsOfScanLinesAndSourceRectangles)
{
    // A 2x16 band of which only the top 5 rows are put, the way a picture's
    // last band goes out; the source's lower-left corner is its origin.
    make_screen(4, 20, 24, kGrey);
    HDC dc = open_dc();
    Dib d = make_dib(2, 16, 24);
    for (int row = 0; row < 16; ++row)
        for (int x = 0; x < 2; ++x) {
            uint8_t* p = &d.bits[size_t(row) * 8 + 3 * x];
            p[0] = uint8_t(row), p[1] = p[2] = 0;  // blue = memory row
        }
    SetDIBitsToDevice(dc, 0, 3, 2, 5, 0, 11, 0, 16, d.bits.data(), d.info(), DIB_RGB_COLORS);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(px(0, 3 + i), uint32_t(15 - i)) << "screen row " << 3 + i;
    EXPECT_EQ(px(0, 2), kGrey);
    EXPECT_EQ(px(0, 8), kGrey);

    // Bits holding only scan lines 4..7: other rows are left alone.
    make_screen(4, 20, 24, kGrey);
    dc = open_dc();
    const uint8_t* part = d.bits.data() + 4 * 8;  // starts at scan line 4
    SetDIBitsToDevice(dc, 0, 0, 2, 16, 0, 0, 4, 4, part, d.info(), DIB_RGB_COLORS);
    EXPECT_EQ(px(0, 15 - 4), 4u);
    EXPECT_EQ(px(0, 15 - 7), 7u);
    EXPECT_EQ(px(0, 15 - 8), kGrey);
    EXPECT_EQ(px(0, 15 - 3), kGrey);
}

TEST_F(Dibs, ColourTablesOfOneFourAndEightBits)
{
    const std::vector<uint32_t> table = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    struct Case {
        int bpp;
        std::vector<uint8_t> row;  // first row's bytes, padded
        uint32_t want[3];
    } cases[] = {
        {1, {0xA0, 0, 0, 0}, {0xFF0000, 0x000000, 0xFF0000}},
        {4, {0x21, 0x30, 0, 0}, {0x00FF00, 0xFF0000, 0x0000FF}},
        {8, {4, 2, 3, 0}, {0xFFFFFF, 0x00FF00, 0x0000FF}},
    };
    for (const Case& c : cases) {
        make_screen(4, 4, 24, kGrey);
        HDC dc = open_dc();
        Dib d = make_dib(3, 1, c.bpp, table);
        d.bits = c.row;
        SetDIBitsToDevice(dc, 0, 0, 3, 1, 0, 0, 0, 1, d.bits.data(), d.info(), DIB_RGB_COLORS);
        for (int x = 0; x < 3; ++x) EXPECT_EQ(px(x, 0), c.want[x]) << c.bpp << " bits, x " << x;
    }
}

TEST_F(Dibs, MalformedHeadersAreRefused)
{
    make_screen(4, 4, 24, kGrey);
    HDC dc = open_dc();
    Dib d = make_dib(2, 2, 24);
    auto* bh = reinterpret_cast<BITMAPINFOHEADER*>(d.header.data());
    for (int field = 0; field < 4; ++field) {
        Dib bad = d;
        auto* b = reinterpret_cast<BITMAPINFOHEADER*>(bad.header.data());
        if (field == 0) b->biBitCount = 16;
        if (field == 1) b->biCompression = BI_RLE8;
        if (field == 2) b->biWidth = -2;
        if (field == 3) b->biSize = 12;
        EXPECT_EQ(SetDIBitsToDevice(dc, 0, 0, 2, 2, 0, 0, 0, 2, bad.bits.data(), bad.info(), DIB_RGB_COLORS), 0);
    }
    (void)bh;
    EXPECT_EQ(px(0, 0), kGrey);
}

TEST_F(Dibs, BitmapBitsRoundTripThroughGetDIBits)
{
    make_screen(8, 8, 24, kGrey);
    HDC dc = open_dc();
    Dib d = make_dib(5, 3, 8, {0x000000, 0x102030, 0xFFFFFF});
    for (int r = 0; r < 3; ++r)
        for (int x = 0; x < 5; ++x) d.bits[size_t(r) * 8 + x] = uint8_t((r + x) % 3);
    HBITMAP bm = CreateDIBitmap(dc, &d.info()->bmiHeader, CBM_INIT, d.bits.data(), d.info(), DIB_RGB_COLORS);
    ASSERT_NE(bm, 0);
    BITMAP info;
    ASSERT_EQ(GetObject(bm, sizeof info, &info), int(sizeof info));
    EXPECT_EQ(info.bmWidth, 5);
    EXPECT_EQ(info.bmHeight, 3);
    EXPECT_EQ(info.bmBitsPixel, 24);

    Dib out = make_dib(5, 3, 24);
    auto* oh = reinterpret_cast<BITMAPINFO*>(out.header.data());
    EXPECT_EQ(GetDIBits(dc, bm, 0, 3, out.bits.data(), oh, DIB_RGB_COLORS), 3);
    const uint32_t colours[3] = {0x000000, 0x102030, 0xFFFFFF};
    for (int r = 0; r < 3; ++r)
        for (int x = 0; x < 5; ++x) {
            const uint8_t* p = &out.bits[size_t(r) * 16 + 3 * x];
            uint32_t rgb = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
            EXPECT_EQ(rgb, colours[(r + x) % 3]) << r << "," << x;
        }
    DeleteObject(bm);
}

TEST_F(Dibs, DeviceBitmapsOfThePaletteDisplayHoldIndices)
{
    make_screen(16, 4, 8, 0);
    HDC dc = open_dc();
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bm = CreateCompatibleBitmap(dc, 5, 2);
    SelectObject(mem, bm);
    // Rows of 5 bytes padded to 6.
    const uint8_t bits[12] = {10, 11, 12, 13, 14, 0xEE, 20, 21, 22, 23, 24, 0xEE};
    EXPECT_EQ(SetBitmapBits(bm, sizeof bits, bits), LONG(sizeof bits));
    BitBlt(dc, 2, 1, 5, 2, mem, 0, 0, SRCCOPY);
    EXPECT_EQ(index_at(2, 1), 10);
    EXPECT_EQ(index_at(6, 1), 14);
    EXPECT_EQ(index_at(2, 2), 20);
    EXPECT_EQ(index_at(7, 1), 0) << "padding is not drawn";
    uint8_t back[12] = {};
    GetBitmapBits(bm, sizeof back, back);
    EXPECT_EQ(back[4], 14);
    EXPECT_EQ(back[5], 0) << "padding reads as 0";
    DeleteDC(mem);
    DeleteObject(bm);
}

// StretchDIBits stretches as StretchBlt does: the same pixels repeated and
// skipped, the same mirroring, and destination pixels whose source lies outside
// the image left alone. The same picture is stretched both ways, from the DIB
// and from a memory bitmap holding it, and the two results must match.
TEST_F(Dibs, StretchDIBitsLandsThePixelsStretchBltLands)
{
    constexpr int kW = 4, kH = 3;
    Dib d = make_dib(kW, kH, 24);
    const size_t stride = 12;
    for (int y = 0; y < kH; ++y)  // y counts from the top; memory rows from the bottom
        for (int x = 0; x < kW; ++x) {
            uint8_t* p = &d.bits[size_t(kH - 1 - y) * stride + 3 * size_t(x)];
            p[0] = uint8_t(0x20 * (x + 1)), p[1] = uint8_t(0x30 * (y + 1)), p[2] = 0x05;
        }
    struct Case {
        const char* what;
        int wd, hd, xs, ys, ws, hs;  // ys from the top of the picture
    } cases[] = {
        {"grown", 9, 7, 0, 0, kW, kH},
        {"shrunk", 3, 2, 0, 0, kW, kH},
        {"mirrored across", -6, 3, 0, 0, kW, kH},
        {"mirrored upside down", 4, 5, 0, kH, kW, -kH},  // rows above ys
        {"a part of it", 5, 4, 1, 1, 2, 2},
        {"reaching past its right and bottom edges", 8, 6, 2, 1, 4, 4},
        {"reaching past its left edge", 6, 3, -2, 0, 4, 3},
    };
    for (const Case& c : cases) {
        make_screen(24, 12, 24, kGrey);
        HDC dc = open_dc();
        HDC mem = CreateCompatibleDC(dc);
        HBITMAP bm = CreateCompatibleBitmap(dc, kW, kH);
        HGDIOBJ old = SelectObject(mem, bm);
        SetDIBitsToDevice(mem, 0, 0, kW, kH, 0, 0, 0, kH, d.bits.data(), d.info(), DIB_RGB_COLORS);
        const int x0 = c.wd < 0 ? 8 : 1, y0 = 1;  // a negative width reaches left of its origin
        StretchBlt(dc, x0, y0, c.wd, c.hd, mem, c.xs, c.ys, c.ws, c.hs, SRCCOPY);
        // A bottom-up DIB counts its source rectangle from the lower-left corner.
        const int top = std::min(c.ys, c.ys + c.hs), rows = std::abs(c.hs);
        const int dib_ys = (kH - top - rows) - std::min(c.hs, 0);
        StretchDIBits(dc, x0 + 12, y0, c.wd, c.hd, c.xs, dib_ys, c.ws, c.hs, d.bits.data(), d.info(), DIB_RGB_COLORS,
                      SRCCOPY);
        bool drawn = false;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                ASSERT_EQ(px(x + 12, y), px(x, y)) << c.what << " at " << x << "," << y;
                drawn = drawn || px(x, y) != kGrey;
            }
        EXPECT_TRUE(drawn) << c.what;
        SelectObject(mem, old);
        DeleteObject(bm);
        DeleteDC(mem);
    }
}
