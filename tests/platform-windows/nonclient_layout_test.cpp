// Frame geometry: the client area a window sized from the system metrics gets,
// where the caption parts and scroll bars lie, and what a point hits.
#include <gtest/gtest.h>

#include "platform/user.h"
#include "user/nonclient_layout.h"

using namespace platform::user;

namespace {

const Metrics classic{};  // 4-pixel frames, 20-pixel caption, 17-pixel bars

int width(const Rect& r) { return r.right - r.left; }
int height(const Rect& r) { return r.bottom - r.top; }

}  // namespace

TEST(NonClientLayout, WindowSizedFromTheMetricsHasTheAskedClientArea)
{
    // A document window sized for a 256 x 200 picture: w + 2 frames, h + 2 frames + caption - border.
    const Look doc = look_of(WS_CHILD | WS_OVERLAPPEDWINDOW, 0, 0);
    const int w = 256 + 2 * classic.cxframe;
    const int h = 200 + 2 * classic.cyframe + classic.cycaption - classic.cyborder;
    const Layout L = layout_frame(w, h, doc, classic);
    EXPECT_EQ(width(L.client), 256);
    EXPECT_EQ(height(L.client), 200);
    EXPECT_EQ(L.client.left, classic.cxframe);
    EXPECT_EQ(L.client.top, classic.cyframe + classic.cycaption - classic.cyborder);

    // AdjustWindowRect's arithmetic agrees for every frame kind, with and without a menu.
    const DWORD styles[] = {WS_OVERLAPPEDWINDOW, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_POPUP | WS_BORDER,
                            WS_POPUP | WS_DLGFRAME, WS_CHILD, WS_POPUP | WS_THICKFRAME};
    for (DWORD style : styles) {
        for (int menu : {0, 18}) {
            const Look look = look_of(style, 0, menu);
            int l = 10, t = 20, r = 110, b = 70;
            adjust_for(look, classic, l, t, r, b);
            const Layout grown = layout_frame(r - l, b - t, look, classic);
            EXPECT_EQ(width(grown.client), 100) << std::hex << style;
            EXPECT_EQ(height(grown.client), 50) << std::hex << style << " menu " << menu;
            EXPECT_EQ(grown.client.left, 10 - l);
            EXPECT_EQ(grown.client.top, 20 - t);
        }
    }
}

TEST(NonClientLayout, FrameKindsFollowTheStyle)
{
    EXPECT_EQ(look_of(WS_OVERLAPPEDWINDOW, 0, 0).frame, Frame::thick);
    EXPECT_EQ(look_of(WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, 0).frame, Frame::dialog);
    EXPECT_EQ(look_of(WS_POPUP | WS_DLGFRAME, 0, 0).frame, Frame::dialog);
    EXPECT_EQ(look_of(WS_POPUP | WS_CAPTION, 0, 0).frame, Frame::border);
    EXPECT_EQ(look_of(WS_CHILD, 0, 0).frame, Frame::none);
    EXPECT_FALSE(look_of(WS_POPUP | WS_DLGFRAME | WS_SYSMENU, 0, 0).caption);
    EXPECT_EQ(look_of(WS_CHILD | WS_CAPTION, 0, 18).menu_height, 0);  // children have no menu bar
}

TEST(NonClientLayout, HitTestsOverAFramedWindow)
{
    const Look look = look_of(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, 0, 18);
    const Layout L = layout_frame(300, 200, look, classic);
    // caption 4..23 (line at 22), menu 23..41, client from 41; bars overlap the inner line.
    EXPECT_EQ(L.menubar.top, 23);
    EXPECT_EQ(L.client.top, 41);
    EXPECT_EQ(L.vscroll.right, 297);
    EXPECT_EQ(L.client.right, 280);
    EXPECT_EQ(L.hscroll.bottom, 197);
    EXPECT_EQ(L.client.bottom, 180);

    struct Case {
        int x, y, code;
    } cases[] = {
        {150, 100, HTCLIENT},   {10, 10, HTSYSMENU},     {290, 10, HTMAXBUTTON},  {270, 10, HTMINBUTTON},
        {150, 10, HTCAPTION},   {150, 30, HTMENU},       {290, 100, HTVSCROLL},   {150, 190, HTHSCROLL},
        {290, 190, HTBOTTOMRIGHT}, {1, 100, HTLEFT},     {298, 100, HTRIGHT},     {150, 1, HTTOP},
        {150, 198, HTBOTTOM},   {1, 1, HTTOPLEFT},       {298, 1, HTTOPRIGHT},    {1, 198, HTBOTTOMLEFT},
        {1, 15, HTTOPLEFT},     {15, 198, HTBOTTOMLEFT}, {300, 100, HTNOWHERE},  {-1, 5, HTNOWHERE},
    };
    for (const Case& c : cases) EXPECT_EQ(hit_test(L, look, c.x, c.y), c.code) << c.x << "," << c.y;

    // A dialog frame has no sizing edges, a maximised window none either.
    const Look dlg = look_of(WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, 0);
    EXPECT_EQ(hit_test(layout_frame(200, 100, dlg, classic), dlg, 1, 50), HTBORDER);
    Look zoomed = look;
    zoomed.maximized = true;
    EXPECT_EQ(hit_test(layout_frame(300, 200, zoomed, classic), zoomed, 1, 100), HTBORDER);
}

TEST(NonClientLayout, IconicWindowIsAnIconOverItsTitle)
{
    const Look look = look_of(WS_CHILD | WS_OVERLAPPEDWINDOW | WS_MINIMIZE | WS_VSCROLL, 0, 0);
    const Layout L = layout_frame(76, 48, look, classic);
    EXPECT_EQ(width(L.client), 32);
    EXPECT_EQ(height(L.client), 32);
    EXPECT_EQ(L.client.left, 22);
    EXPECT_EQ(L.icon_title.top, 32);
    EXPECT_TRUE(L.vscroll.empty());
    EXPECT_EQ(hit_test(L, look, 5, 40), HTCAPTION);
    EXPECT_EQ(hit_test(L, look, 30, 10), HTCAPTION);
}
