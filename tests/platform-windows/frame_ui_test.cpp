// Frames as the user and the program see them: a window sized from the system
// metrics gets exactly the client area asked for, the caption moves the window,
// the borders size it with their cursors, the caption buttons minimise and
// maximise, and the caption shows whether the window is active.
#include <gtest/gtest.h>

#include "windows_program.h"

using namespace windows_test;

namespace {

int width(const RECT& r) { return r.right - r.left; }
int height(const RECT& r) { return r.bottom - r.top; }

HWND make_plain(Fixture& f, DWORD style, int x, int y, int cx, int cy)
{
    HWND made = 0;
    f.call([&] { made = CreateWindow("TestPlain", "Plain", style | WS_VISIBLE, x, y, cx, cy, 0, 0, instance, nullptr); });
    return made;
}

}  // namespace

TEST(FrameUi, SizedFromTheMetricsGivesTheAskedClientArea)
{
    Fixture f;
    const int cx = 256 + 2 * GetSystemMetrics(SM_CXFRAME);
    const int cy = 200 + 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER);
    const HWND doc = f.open_document("PHOTO.BMP", cx, cy);
    const HWND top = make_plain(f, WS_OVERLAPPEDWINDOW, 50, 50, cx, cy);
    for (HWND h : {doc, top}) {
        const RECT c = f.driver.client_rect(h);
        EXPECT_EQ(width(c), 256);
        EXPECT_EQ(height(c), 200);
    }

    // AdjustWindowRect agrees with what is drawn, the menu bar included.
    struct Case {
        DWORD style;
        BOOL menu;
    } cases[] = {{WS_OVERLAPPEDWINDOW, TRUE}, {WS_OVERLAPPEDWINDOW, FALSE}, {WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE},
                 {WS_POPUP | WS_BORDER, FALSE}, {WS_POPUP | WS_DLGFRAME, FALSE}};
    for (const Case& c : cases) {
        RECT r{0, 0, 300, 180};
        f.call([&] { AdjustWindowRect(&r, c.style, c.menu); });
        HWND w = make_plain(f, c.style, 10 + r.left, 10 + r.top, width(r), height(r));
        if (c.menu) {
            f.call([&] {
                HMENU bar = CreateMenu();
                AppendMenu(bar, MF_STRING, 1, "&One");
                SetMenu(w, bar);
            });
        }
        const RECT got = f.driver.client_rect(w);
        EXPECT_EQ(width(got), 300) << std::hex << c.style;
        EXPECT_EQ(height(got), 180) << std::hex << c.style;
        EXPECT_EQ(got.left, 10) << std::hex << c.style;
        EXPECT_EQ(got.top, 10) << std::hex << c.style;
    }
}

TEST(FrameUi, CaptionMovesAndBordersSize)
{
    Fixture f;
    const HWND w = make_plain(f, WS_OVERLAPPEDWINDOW, 100, 100, 240, 160);
    const RECT start = f.driver.window_rect(w);

    const POINT caption = f.window_point(w, 100, 10);
    f.driver.drag(caption, POINT{static_cast<int16_t>(caption.x + 37), static_cast<int16_t>(caption.y + 21)});
    RECT moved = f.driver.window_rect(w);
    EXPECT_EQ(moved.left, start.left + 37);
    EXPECT_EQ(moved.top, start.top + 21);
    EXPECT_EQ(width(moved), width(start));

    // The bottom-right corner sizes; the cursor there is the diagonal one.
    const POINT corner = f.window_point(w, width(moved) - 2, height(moved) - 2);
    f.driver.move_to(corner.x, corner.y);
    HCURSOR diagonal = 0;
    f.call([&] { diagonal = LoadCursor(0, IDC_SIZENWSE); });
    EXPECT_EQ(f.driver.cursor(), diagonal);
    f.driver.drag(corner, POINT{static_cast<int16_t>(corner.x + 30), static_cast<int16_t>(corner.y + 40)});
    RECT sized = f.driver.window_rect(w);
    EXPECT_EQ(sized.left, moved.left);
    EXPECT_EQ(width(sized), width(moved) + 30);
    EXPECT_EQ(height(sized), height(moved) + 40);

    // The left border: horizontal cursor, and no narrower than the least track size.
    const POINT left = f.window_point(w, 1, height(sized) / 2);
    f.driver.move_to(left.x, left.y);
    HCURSOR horizontal = 0;
    f.call([&] { horizontal = LoadCursor(0, IDC_SIZEWE); });
    EXPECT_EQ(f.driver.cursor(), horizontal);
    f.driver.drag(left, POINT{static_cast<int16_t>(left.x + 500), left.y});
    EXPECT_EQ(width(f.driver.window_rect(w)), GetSystemMetrics(SM_CXMINTRACK));
    EXPECT_EQ(f.driver.window_rect(w).right, sized.right);
}

TEST(FrameUi, HitTestCodes)
{
    Fixture f;
    const HWND w = make_plain(f, WS_OVERLAPPEDWINDOW | WS_VSCROLL, 100, 100, 240, 160);
    struct Case {
        int x, y;
        int code;
    } cases[] = {{120, 80, HTCLIENT}, {10, 10, HTSYSMENU}, {228, 10, HTMAXBUTTON}, {210, 10, HTMINBUTTON},
                 {120, 10, HTCAPTION}, {1, 80, HTLEFT},     {120, 158, HTBOTTOM},   {238, 158, HTBOTTOMRIGHT},
                 {228, 80, HTVSCROLL}};
    for (const Case& c : cases) {
        const POINT p = f.window_point(w, c.x, c.y);
        LRESULT got = 0;
        f.call([&] { got = SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)); });
        EXPECT_EQ(got, c.code) << c.x << "," << c.y;
    }
}

TEST(FrameUi, CaptionButtonsAndActiveColours)
{
    Fixture f;
    const HWND w = make_plain(f, WS_OVERLAPPEDWINDOW, 100, 100, 240, 160);
    const POINT caption = f.window_point(w, 60, 8);
    EXPECT_EQ(f.driver.pixel(caption.x, caption.y), 0x000080u);  // active: dark blue
    const RECT fr = f.driver.window_rect(frame);
    const int frame_caption_y = fr.top + 8;
    EXPECT_EQ(f.driver.pixel(fr.left + 60, frame_caption_y), 0xFFFFFFu);  // the frame is now inactive

    // Maximise button, then the restore button in its place, then minimise.
    const RECT start = f.driver.window_rect(w);
    const POINT max = f.window_point(w, width(start) - 12, 10);
    f.driver.click(max.x, max.y);
    BOOL zoomed = FALSE;
    f.call([&] { zoomed = IsZoomed(w); });
    EXPECT_TRUE(zoomed);
    const RECT big = f.driver.window_rect(w);
    const POINT restore = f.window_point(w, width(big) - 12 - GetSystemMetrics(SM_CXFRAME) + 4, 10 + 4 - GetSystemMetrics(SM_CYFRAME));
    f.driver.click(restore.x, restore.y);
    f.call([&] { zoomed = IsZoomed(w); });
    EXPECT_FALSE(zoomed);
    EXPECT_EQ(f.driver.window_rect(w).left, start.left);
    const POINT min = f.window_point(w, width(start) - 30, 10);
    // A press that leaves the button before the release does nothing.
    f.driver.button_down(min.x, min.y);
    f.driver.move_to(min.x - 80, min.y);
    f.driver.button_up(min.x - 80, min.y);
    BOOL iconic = FALSE;
    f.call([&] { iconic = IsIconic(w); });
    EXPECT_FALSE(iconic);
    f.driver.click(min.x, min.y);
    f.call([&] { iconic = IsIconic(w); });
    EXPECT_TRUE(iconic);
    // The icon lies along the bottom of the desktop with its title ("Plain",
    // one line) in a strip under the 32 x 32 picture.
    const RECT icon = f.driver.window_rect(w), picture = f.driver.client_rect(w);
    EXPECT_EQ(picture.right - picture.left, 32);
    EXPECT_EQ(picture.bottom - picture.top, 32);
    EXPECT_EQ(width(icon), GetSystemMetrics(SM_CXICONSPACING));
    EXPECT_GT(icon.bottom, picture.bottom + 8);
    EXPECT_LT(icon.bottom, picture.bottom + 24);
    EXPECT_LE(icon.bottom, f.driver.client_rect(GetDesktopWindow()).bottom);
    // A longer title set while it is an icon takes more lines, down from the same top.
    f.call([&] { SetWindowText(w, "A plain window with a title of many words"); });
    const RECT taller = f.driver.window_rect(w);
    EXPECT_EQ(taller.top, icon.top);
    EXPECT_GT(taller.bottom, icon.bottom + 16);
    EXPECT_LE(taller.bottom, f.driver.client_rect(GetDesktopWindow()).bottom);
}

TEST(FrameUi, ClassicColoursOnAPaletteDisplay)
{
    Fixture f(8);
    const HWND doc = f.open_document("Doc", 200, 150);
    const RECT fr = f.driver.window_rect(frame), dr = f.driver.window_rect(doc);
    EXPECT_EQ(f.driver.pixel(fr.left + 60, fr.top + 8), 0x000080u);   // the frame's active caption
    EXPECT_EQ(f.driver.pixel(dr.left + 60, dr.top + 8), 0x000080u);   // the active document's
    EXPECT_EQ(f.driver.pixel(fr.left + 2, fr.top + 100), 0xC0C0C0u);  // the sizing band
    EXPECT_EQ(f.driver.pixel(fr.left, fr.top + 100), 0x000000u);      // its outline
}
