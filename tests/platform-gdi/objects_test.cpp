// Object lifetimes: every handle made is freed by its delete, selected
// objects outlive their deletion until let go, a bitmap lives in one DC at a
// time, and system colours serve as brushes.
#include "gdi/canvas.h"
#include "gdi/objects.h"
#include "gdi_fixture.h"
#include "platform/windows.h"

using namespace gdi_test;

namespace {

class Objects : public ScreenTest {};

}  // namespace

TEST_F(Objects, EveryHandleMadeIsFreedAgain)
{
    make_screen(8, 8, 24, kGrey);
    HDC screen_dc = open_dc();
    DeleteDC(CreateCompatibleDC(screen_dc));  // stock objects and the default bitmap exist now
    size_t before = platform::gdi::live_gdi_objects();
    for (int round = 0; round < 3; ++round) {
        HDC mem = CreateCompatibleDC(screen_dc);
        HBITMAP bm = CreateCompatibleBitmap(screen_dc, 4, 4);
        HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
        HBRUSH brush = CreateHatchBrush(HS_CROSS, RGB(4, 5, 6));
        HFONT font = CreateFont(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        HRGN rgn = CreateRectRgn(0, 0, 2, 2);
        SelectObject(mem, bm);
        SelectObject(mem, pen);
        SelectObject(mem, brush);
        SelectObject(mem, font);
        SelectClipRgn(mem, rgn);
        SaveDC(mem);
        Rectangle(mem, 0, 0, 4, 4);
        // Deleting what is selected succeeds; the objects go with the DC.
        for (HGDIOBJ o : {HGDIOBJ(bm), HGDIOBJ(pen), HGDIOBJ(brush), HGDIOBJ(font), HGDIOBJ(rgn)})
            EXPECT_TRUE(DeleteObject(o));
        EXPECT_TRUE(DeleteDC(mem));
    }
    EXPECT_EQ(platform::gdi::live_gdi_objects(), before);
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN))) << "stock objects ignore deletion";
    EXPECT_NE(GetStockObject(BLACK_PEN), 0);
    EXPECT_FALSE(DeleteObject(screen_dc)) << "a DC is no object to DeleteObject";
}

TEST_F(Objects, ABitmapLivesInOneMemoryDcAtATime)
{
    make_screen(8, 8, 24, kGrey);
    HDC screen_dc = open_dc();
    HDC a = CreateCompatibleDC(screen_dc), b = CreateCompatibleDC(screen_dc);
    HBITMAP bm = CreateCompatibleBitmap(screen_dc, 2, 2);
    HGDIOBJ default_a = SelectObject(a, bm);
    EXPECT_NE(default_a, 0);
    EXPECT_EQ(SelectObject(b, bm), 0);
    EXPECT_EQ(SelectObject(screen_dc, bm), 0) << "display DCs take no bitmap";
    SelectObject(a, default_a);
    EXPECT_NE(SelectObject(b, bm), 0);
    // A compatible bitmap of a memory DC matches its (monochrome) bitmap, as of old.
    HBITMAP mono = CreateCompatibleBitmap(a, 3, 3);
    BITMAP info;
    GetObject(mono, sizeof info, &info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    EXPECT_EQ(info.bmWidthBytes, 2);
    DeleteDC(a);
    DeleteDC(b);
    DeleteObject(bm);
    DeleteObject(mono);
}

TEST_F(Objects, SystemColourNumbersServeAsBrushes)
{
    make_screen(8, 8, 24, kBlack);
    HDC dc = open_dc();
    RECT r{0, 0, 4, 4};
    FillRect(dc, &r, HBRUSH(COLOR_BTNFACE + 1));
    EXPECT_EQ(px(1, 1), platform::gdi::colorref_to_rgb(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(px(5, 5), kBlack);
}
