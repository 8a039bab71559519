// Update regions, BeginPaint's clip, visible regions of overlapping windows and
// children, exposure when a window moves away, and ScrollWindowEx's strip.
#include <gtest/gtest.h>

#include "program.h"

using namespace user_test;

namespace {

// Checks which pixels a window may touch and which areas are marked for repainting when windows
// overlap, move, scroll or are invalidated. The tests draw or invalidate inside `driver.call`,
// then compare screen pixels and update rectangles. A test that inspects an update region does so
// within the call or from a WM_PAINT hook, since the message loop would otherwise repaint and
// clear it. The driver's pixels are 0xRRGGBB while a COLORREF holds red in its low byte, so
// RGB(255, 0, 0) is read back as 0xFF0000.
constexpr uint32_t white = 0xFFFFFF, black = 0x000000, red = 0xFF0000;

HWND popup(int x, int y, int w, int h, DWORD style = 0)
{
    return CreateWindow("TestWindow", "", WS_POPUP | WS_VISIBLE | style, x, y, w, h, 0, 0, 0, nullptr);
}

// Fills the whole client area through a DC of the window.
void fill_client(HWND w, COLORREF colour, bool paint_dc)
{
    RECT r;
    GetClientRect(w, &r);
    HBRUSH brush = CreateSolidBrush(colour);
    // BeginPaint limits drawing to the update region and marks it valid, while GetDC allows the
    // whole visible client area and leaves the update region as it is.
    if (paint_dc) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        FillRect(dc, &r, brush);
        EndPaint(w, &ps);
    } else {
        HDC dc = GetDC(w);
        FillRect(dc, &r, brush);
        ReleaseDC(w, dc);
    }
    DeleteObject(brush);
}

}  // namespace

TEST(Painting, UpdateRegionsMergeAndBeginPaintClipsToThem)
{
    Fixture f;
    HWND w = f.make([] { return popup(0, 0, 100, 100); });
    RECT update{}, paint{};
    BOOL erase_left = TRUE;
    f.driver.call([&] {
        // Clears the area left invalid by creation, which would otherwise merge with the two
        // rectangles below.
        ValidateRect(w, nullptr);
        RECT a{10, 10, 20, 20}, b{40, 50, 45, 60};
        InvalidateRect(w, &a, FALSE);
        InvalidateRect(w, &b, FALSE);
        // Returns the box around both rectangles: left and top 10 from `a`, right 45 and bottom 60
        // from `b`. FALSE asks for no erasing.
        GetUpdateRect(w, &update, FALSE);
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        paint = ps.rcPaint;
        // Both invalidations passed FALSE, so no background erase may be left for the program to
        // do.
        erase_left = ps.fErase;
        RECT all{0, 0, 100, 100};
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        EndPaint(w, &ps);
    });
    EXPECT_EQ(update, (RECT{10, 10, 45, 60}));
    EXPECT_EQ(paint.left, 10);
    EXPECT_EQ(paint.bottom, 60);
    EXPECT_FALSE(erase_left);
    // Only the two invalid rectangles were painted over.
    EXPECT_EQ(f.driver.client_pixel(w, 10, 10), black);
    // Right and bottom edges are exclusive, so (44, 59) is the last pixel of `b` and (20, 20) lies
    // just outside `a`. The point (30, 30) is inside the surrounding box but in neither rectangle,
    // which shows that the clip is the true region.
    EXPECT_EQ(f.driver.client_pixel(w, 44, 59), black);
    EXPECT_EQ(f.driver.client_pixel(w, 20, 20), white);
    EXPECT_EQ(f.driver.client_pixel(w, 30, 30), white);
    BOOL still = TRUE;
    f.driver.call([&] { still = GetUpdateRect(w, nullptr, FALSE); });
    EXPECT_FALSE(still);
}

TEST(Painting, EraseUsesTheClassBrushOnlyWhenAsked)
{
    Fixture f;
    HWND w = f.make([] { return popup(0, 0, 60, 60); });
    f.driver.call([&] { fill_client(w, RGB(255, 0, 0), false); });
    EXPECT_EQ(f.driver.client_pixel(w, 5, 5), red);
    // Default painting with no erase pending draws nothing, so the red must survive. With TRUE in
    // the next step the white class brush covers it.
    f.driver.call([&] { InvalidateRect(w, nullptr, FALSE); });  // painted by DefWindowProc, no erase
    EXPECT_EQ(f.driver.client_pixel(w, 5, 5), red);
    f.driver.call([&] { InvalidateRect(w, nullptr, TRUE); });
    EXPECT_EQ(f.driver.client_pixel(w, 5, 5), white);
    // GetUpdateRect erases only the invalid part.
    f.driver.call([&] {
        fill_client(w, RGB(255, 0, 0), false);
        RECT part{0, 0, 10, 10};
        InvalidateRect(w, &part, TRUE);
        // TRUE makes this call erase at once. The ValidateRect after it leaves nothing for a later
        // WM_PAINT, so the white pixel must come from here.
        GetUpdateRect(w, nullptr, TRUE);
        ValidateRect(w, nullptr);
    });
    EXPECT_EQ(f.driver.client_pixel(w, 5, 5), white);
    EXPECT_EQ(f.driver.client_pixel(w, 15, 15), red);
}

TEST(Painting, OverlappedWindowIsClippedAndUncoveringInvalidatesOnlyThatPart)
{
    Fixture f;
    HWND below = f.make([] { return popup(0, 0, 100, 100); });
    HWND above = f.make([] { return popup(50, 50, 100, 100); });
    f.driver.call([&] {
        // The upper window is filled first and the lower one after it, so red at (60, 60) proves
        // that the later fill was clipped and not merely painted over.
        fill_client(above, RGB(255, 0, 0), false);
        fill_client(below, RGB(0, 0, 0), false);
    });
    EXPECT_EQ(f.driver.pixel(49, 49), black);
    EXPECT_EQ(f.driver.pixel(60, 60), red);  // the lower window could not paint there
    RECT update{};
    logged_messages = {WM_PAINT};
    // Reads the update region at the start of WM_PAINT, before the default painting clears it.
    // Returning false lets that painting go on.
    hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (h == below && m == WM_PAINT) GetUpdateRect(h, &update, FALSE);
        return false;
    };
    f.driver.call([&] { MoveWindow(above, 200, 200, 100, 100, TRUE); });
    // The windows covered 0 to 99 and 50 to 149, so moving the upper one away exposes their
    // overlap, 50 to 100 in both directions.
    EXPECT_EQ(update, (RECT{50, 50, 100, 100}));
    EXPECT_EQ(f.driver.pixel(60, 60), white);  // repainted with the class brush
    EXPECT_EQ(f.driver.pixel(40, 40), black);  // never covered, not repainted
}

TEST(Painting, ParentsClipChildrenOnlyWithClipChildren)
{
    struct Case {
        DWORD parent_style;
        uint32_t inside_child;
    };
    // The child's pixel (5, 5) is the parent's (15, 15). Without WS_CLIPCHILDREN the parent's
    // black fill runs over the child; with it the child stays white.
    for (Case c : {Case{0, black}, Case{WS_CLIPCHILDREN, white}}) {
        Fixture f;
        HWND parent = f.make([&] { return popup(0, 0, 100, 100, c.parent_style); });
        HWND child = f.make([&] {
            return CreateWindow("TestWindow", "", WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, parent, 0, 0, nullptr);
        });
        f.driver.call([&] { fill_client(parent, RGB(0, 0, 0), false); });
        EXPECT_EQ(f.driver.client_pixel(child, 5, 5), c.inside_child) << c.parent_style;
        EXPECT_EQ(f.driver.client_pixel(parent, 50, 50), black);
    }
}

TEST(Painting, SiblingsClipEachOtherWithClipSiblings)
{
    Fixture f;
    HWND parent = f.make([] { return popup(0, 0, 100, 100); });
    HWND low = f.make([&] {
        return CreateWindow("TestWindow", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 50, 50, parent, 0, 0, nullptr);
    });
    HWND high = f.make([&] {
        return CreateWindow("TestWindow", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 25, 25, 50, 50, parent, 0, 0, nullptr);
    });
    // The two children overlap from 25 to 49. The pixel (5, 5) of `high` is the parent's (30, 30),
    // inside the rectangle of `low`, so the fill must stop short of it.
    f.driver.call([&] { fill_client(low, RGB(0, 0, 0), false); });
    EXPECT_EQ(f.driver.client_pixel(low, 10, 10), black);
    EXPECT_EQ(f.driver.client_pixel(high, 5, 5), white);
}

TEST(Painting, ScrollWindowExMovesPixelsAndInvalidatesOnlyTheStrip)
{
    Fixture f;
    HWND w = f.make([] { return popup(0, 0, 100, 50); });
    // Columns 0..99 painted with a distinct colour each.
    f.driver.call([&] {
        HDC dc = GetDC(w);
        for (int x = 0; x < 100; ++x) {
            // Each column is one pixel wide and stores its own number as its red value, so a pixel
            // read later tells which column it came from.
            RECT col{static_cast<int16_t>(x), 0, static_cast<int16_t>(x + 1), 50};
            HBRUSH b = CreateSolidBrush(RGB(x, 0, 0));
            FillRect(dc, &col, b);
            DeleteObject(b);
        }
        ReleaseDC(w, dc);
    });
    RECT strip{}, update{};
    int kind = 0;
    f.driver.call([&] {
        // Moving the content 10 pixels left uncovers columns 90 to 99. That strip is one
        // rectangle, hence SIMPLEREGION. The update region is read and cleared in the same call,
        // before a repaint can begin.
        kind = ScrollWindowEx(w, -10, 0, nullptr, nullptr, 0, &strip, SW_INVALIDATE);
        GetUpdateRect(w, &update, FALSE);
        ValidateRect(w, nullptr);
    });
    EXPECT_EQ(kind, SIMPLEREGION);
    EXPECT_EQ(strip, (RECT{90, 0, 100, 50}));
    EXPECT_EQ(update.left, 90);
    EXPECT_EQ(update.right, 100);
    // A pixel at x must now hold column x + 10: 0 holds 10 (0x0A), 79 holds 89 (0x59) and 89 holds
    // 99 (0x63).
    EXPECT_EQ(f.driver.client_pixel(w, 0, 20), 0x0A0000u);  // column 10 moved to 0
    EXPECT_EQ(f.driver.client_pixel(w, 79, 20), 0x590000u);  // column 89 moved to 79
    EXPECT_EQ(f.driver.client_pixel(w, 89, 0), 0x630000u);   // column 99
}

TEST(Painting, ScrollWindowExMovesThePendingUpdateRegionAlong)
{
    Fixture f;
    HWND w = f.make([] { return popup(0, 0, 100, 100); });
    RECT update{};
    f.driver.call([&] {
        ValidateRect(w, nullptr);
        RECT pending{40, 40, 50, 50};
        InvalidateRect(w, &pending, FALSE);
        ScrollWindowEx(w, 0, 20, nullptr, nullptr, 0, nullptr, 0);  // no SW_INVALIDATE: the strip stays valid
        GetUpdateRect(w, &update, FALSE);
        ValidateRect(w, nullptr);
    });
    // The pending rows 40 to 50 move down by 20 to 60 to 70, while the left edge stays at 40. Had
    // the uncovered strip been added, the top would be 0.
    EXPECT_EQ(update.top, 60);
    EXPECT_EQ(update.bottom, 70);
    EXPECT_EQ(update.left, 40);
}

TEST(Painting, ALiveDcFollowsItsWindowWhenItMoves)
{
    Fixture f;
    HWND w = f.make([] { return popup(0, 0, 50, 50); });
    f.driver.call([&] {
        // The DC is taken before the move, and the fill comes after it. Client (0, 0) must then
        // mean screen (100, 100), so (105, 105) turns black and the old place does not.
        HDC dc = GetDC(w);
        MoveWindow(w, 100, 100, 50, 50, TRUE);
        RECT r{0, 0, 10, 10};
        HBRUSH b = CreateSolidBrush(RGB(0, 0, 0));
        FillRect(dc, &r, b);
        DeleteObject(b);
        ReleaseDC(w, dc);
        // Drops any repaint the move asked for, since the class brush would paint the black square
        // white before it is checked.
        ValidateRect(w, nullptr);
    });
    EXPECT_EQ(f.driver.pixel(105, 105), black);
    EXPECT_NE(f.driver.pixel(5, 5), black);
}
