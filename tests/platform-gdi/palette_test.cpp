// The 8-bit display: static colours, realising a logical palette onto the
// free device entries, palette-relative colours and device capabilities.
#include "gdi_fixture.h"

using namespace gdi_test;

namespace {

class Palettes : public ScreenTest {
protected:
    // A logical palette of n greys (entry k is grey k). The end of the test selects
    // the default palette back into the DC it was selected into and deletes it.
    HPALETTE grey_palette(int n)
    {
        std::vector<uint8_t> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * size_t(n));
        auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
        lp->palVersion = 0x300;
        lp->palNumEntries = WORD(n);
        for (int k = 0; k < n; ++k) lp->palPalEntry[k] = PALETTEENTRY{BYTE(k), BYTE(k), BYTE(k), PC_NOCOLLAPSE};
        palette_ = CreatePalette(lp);
        return palette_;
    }
    void select(HDC dc, HPALETTE pal)
    {
        SelectPalette(dc, pal, FALSE);
        selected_into_ = dc;
    }
    void TearDown() override
    {
        if (selected_into_) SelectPalette(selected_into_, (HPALETTE)GetStockObject(DEFAULT_PALETTE), FALSE);
        if (palette_) DeleteObject(palette_);
        ScreenTest::TearDown();
    }

private:
    HPALETTE palette_ = 0;
    HDC selected_into_ = 0;
};

}  // namespace

TEST_F(Palettes, LogicalEntryKLandsOnDeviceEntryTenPlusK)
{
    make_screen(8, 8, 8, 0);
    HDC dc = open_dc();
    HPALETTE pal = grey_palette(230);
    select(dc, pal);
    UINT changed = RealizePalette(dc);
    EXPECT_GT(changed, 200u);  // entry 0 (black) was already black at 10
    PALETTEENTRY sys[256];
    ASSERT_EQ(GetSystemPaletteEntries(dc, 0, 256, sys), 256u);
    for (int k = 0; k < 230; ++k) {
        ASSERT_EQ(sys[10 + k].peRed, k) << k;
        ASSERT_EQ(sys[10 + k].peBlue, k) << k;
    }
    EXPECT_EQ(sys[255].peRed, 255) << "static colours stay";
    EXPECT_EQ(RealizePalette(dc), 0u) << "realising again changes nothing";

    // Palette-relative colours draw with the realised device entries.
    SetPixel(dc, 0, 0, PALETTEINDEX(127));
    EXPECT_EQ(index_at(0, 0), 10 + 127);
    SetPixel(dc, 1, 0, PALETTERGB(100, 100, 100));
    EXPECT_EQ(index_at(1, 0), 10 + 100);
    EXPECT_EQ(GetNearestPaletteIndex(pal, RGB(101, 102, 101)), 101u);
    // Plain colours take the nearest device entry: no grey is near red.
    SetPixel(dc, 2, 0, RGB(250, 0, 0));
    EXPECT_EQ(index_at(2, 0), 249);
    SetPixel(dc, 3, 0, RGB(100, 101, 100));
    EXPECT_EQ(index_at(3, 0), 10 + 100);
    SetPixel(dc, 4, 0, RGB(192, 192, 192));
    EXPECT_EQ(index_at(4, 0), 7) << "an exact static colour wins over an equal palette entry";
}

TEST_F(Palettes, ResizingTheScreenKeepsPaletteAndPixels)
{
    make_screen(8, 8, 8, 0);
    HDC dc = open_dc();
    HPALETTE pal = grey_palette(230);
    select(dc, pal);
    RealizePalette(dc);
    SetPixel(dc, 3, 2, PALETTEINDEX(77));
    platform::gdi::init_screen(20, 6, 8);
    EXPECT_EQ(index_at(3, 2), 10 + 77);
    PALETTEENTRY e;
    GetSystemPaletteEntries(dc, 10 + 77, 1, &e);
    EXPECT_EQ(e.peGreen, 77);
    EXPECT_EQ(RealizePalette(dc), 0u);
}

TEST_F(Palettes, ResizeAndSetEntries)
{
    make_screen(4, 4, 8, 0);
    HDC dc = open_dc();
    HPALETTE pal = grey_palette(4);
    EXPECT_TRUE(ResizePalette(pal, 236));
    WORD n = 0;
    GetObject(pal, sizeof n, &n);
    EXPECT_EQ(n, 236);
    std::vector<PALETTEENTRY> grown(236, PALETTEENTRY{1, 2, 3, PC_NOCOLLAPSE});
    EXPECT_EQ(SetPaletteEntries(pal, 4, 300, grown.data()), 232u) << "clipped to the palette";
    select(dc, pal);
    RealizePalette(dc);
    PALETTEENTRY sys;
    GetSystemPaletteEntries(dc, 245, 1, &sys);
    EXPECT_EQ(sys.peRed, 1);
    EXPECT_EQ(sys.peBlue, 3);
}

TEST_F(Palettes, DeviceCapabilitiesFollowTheDepth)
{
    make_screen(64, 48, 8, 0);
    HDC dc = open_dc();
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 8);
    EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
    EXPECT_TRUE(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE);
    EXPECT_EQ(GetDeviceCaps(dc, SIZEPALETTE), 256);
    EXPECT_EQ(GetDeviceCaps(dc, NUMRESERVED), 20);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 64);
    make_screen(64, 48, 24, 0);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 24);
    EXPECT_FALSE(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE);
}
