// Non-client geometry and hit testing.
#include "user/nonclient_layout.h"

#include <algorithm>

#include "platform/user.h"

namespace platform::user {

namespace {

// Splits a window's size into frame parts from the outside in, and answers hit tests from the same
// rectangles that painting uses. look_of turns style bits into a Look, layout_frame cuts bands,
// caption, menu bar and scroll bars off in that order, and what is left is the client area.
// adjust_for runs the sum backwards, so both must take the same frame and caption heights.
// Rectangles pass through make, which turns a negative size in a tiny window into an empty one.
Rect make(int l, int t, int r, int b)
{
    return Rect{l, t, std::max(l, r), std::max(t, b)};
}

int caption_height(const Look& look, const Metrics& m)
{
    // One line of the metric is shared with the frame: 20 - 1 = 19 with the default metrics.
    return look.caption ? m.cycaption - m.cyborder : 0;
}

}  // namespace

void frame_thickness(const Look& look, const Metrics& m, int& fx, int& fy)
{
    switch (look.frame) {
    case Frame::thick: fx = m.cxframe, fy = m.cyframe; return;
    case Frame::dialog: fx = m.cxdlgframe, fy = m.cydlgframe; return;
    case Frame::border: fx = m.cxborder, fy = m.cyborder; return;
    case Frame::none: break;
    }
    fx = fy = 0;
}

Metrics system_metrics()
{
    Metrics m;
    m.cxframe = GetSystemMetrics(SM_CXFRAME);
    m.cyframe = GetSystemMetrics(SM_CYFRAME);
    m.cxdlgframe = GetSystemMetrics(SM_CXDLGFRAME);
    m.cydlgframe = GetSystemMetrics(SM_CYDLGFRAME);
    m.cxborder = GetSystemMetrics(SM_CXBORDER);
    m.cyborder = GetSystemMetrics(SM_CYBORDER);
    m.cycaption = GetSystemMetrics(SM_CYCAPTION);
    m.cxsize = GetSystemMetrics(SM_CXSIZE);
    m.cxvscroll = GetSystemMetrics(SM_CXVSCROLL);
    m.cyhscroll = GetSystemMetrics(SM_CYHSCROLL);
    m.cxicon = GetSystemMetrics(SM_CXICON);
    m.cyicon = GetSystemMetrics(SM_CYICON);
    return m;
}

Look look_of(DWORD style, DWORD ex_style, int menu_height)
{
    Look look;
    // The order decides between overlapping bits. WS_CAPTION is WS_BORDER and WS_DLGFRAME
    // together, so WS_DLGFRAME alone gives a dialog frame, while a full caption without a thick
    // frame or WS_EX_DLGMODALFRAME falls through to the thin border.
    if (style & WS_THICKFRAME)
        look.frame = Frame::thick;
    else if ((ex_style & WS_EX_DLGMODALFRAME) || (style & WS_CAPTION) == WS_DLGFRAME)
        look.frame = Frame::dialog;
    else if (style & WS_BORDER)
        look.frame = Frame::border;
    look.caption = (style & WS_CAPTION) == WS_CAPTION;
    look.sysmenu = look.caption && (style & WS_SYSMENU);
    // WS_MINIMIZEBOX and WS_MAXIMIZEBOX share their bits with WS_GROUP and WS_TABSTOP, so without
    // the caption test a control that is a tab stop would seem to have a maximise button.
    look.minbox = look.caption && (style & WS_MINIMIZEBOX);
    look.maxbox = look.caption && (style & WS_MAXIMIZEBOX);
    look.hscroll = (style & WS_HSCROLL) != 0;
    look.vscroll = (style & WS_VSCROLL) != 0;
    look.minimized = (style & WS_MINIMIZE) != 0;
    look.maximized = (style & WS_MAXIMIZE) != 0;
    look.menu_height = (style & WS_CHILD) ? 0 : menu_height;
    return look;
}

Layout layout_frame(int width, int height, const Look& look, const Metrics& m)
{
    Layout L;
    L.width = width;
    L.height = height;

    if (look.minimized) {
        // The icon centred at the top; its title below.
        const int x = (width - m.cxicon) / 2;
        // The client rectangle stands for the icon here: in a width of 100 it runs from 34 to 66.
        // The frame thickness stays 0.
        L.client = make(x, 0, x + m.cxicon, std::min(m.cyicon, height));
        L.icon_title = make(0, L.client.bottom, width, height);
        return L;
    }

    frame_thickness(look, m, L.frame_x, L.frame_y);
    const int fx = L.frame_x, fy = L.frame_y;
    int top = fy;

    if (look.caption) {
        L.caption = make(fx, top, width - fx, top + caption_height(look, m));
        // The buttons stop above the caption's bottom line. With default metrics, a thick frame
        // and a width of 200, the caption runs from 4 to 196 and is 19 high, so buttons are 18
        // high: system box 4 to 22, maximise 178 to 196, minimise 159 to 177, title 23 to 158.
        const int button = std::max(L.caption.bottom - L.caption.top - m.cyborder, 0);
        const int bottom = L.caption.top + button;
        int left = L.caption.left, right = L.caption.right;
        if (look.sysmenu) {
            L.sysbox = make(left, L.caption.top, left + button, bottom);
            left = L.sysbox.right + m.cxborder;  // a line parts it from the title
        }
        if (look.maxbox) {
            L.maxbox = make(right - m.cxsize, L.caption.top, right, bottom);
            right = L.maxbox.left - m.cxborder;
        }
        if (look.minbox) {
            L.minbox = make(right - m.cxsize, L.caption.top, right, bottom);
            right = L.minbox.left - m.cxborder;
        }
        L.title = make(left, L.caption.top, right, bottom);
        top = L.caption.bottom;
    }
    if (look.menu_height > 0) {
        L.menubar = make(fx, top, width - fx, top + look.menu_height);
        top = L.menubar.bottom;
    }

    L.client = make(fx, top, width - fx, height - fy);
    // With a border, the bars' outlines lie on the frame's inner line.
    const bool bordered = look.frame != Frame::none || look.caption;
    const int ox = bordered ? m.cxborder : 0, oy = bordered ? m.cyborder : 0;
    // The bars are placed against the client area grown by one line on each side, so their outer
    // lines fall on the frame's.
    const Rect outline = make(L.client.left - ox, L.client.top - oy, L.client.right + ox, L.client.bottom + oy);
    if (look.hscroll) {
        // The two bars and the size box share their dividing lines. If the outline ends at x =
        // 197, the vertical bar and size box start at 180 and the horizontal bar ends at 181, so
        // column 180 belongs to both.
        const int right = look.vscroll ? outline.right - m.cxvscroll + m.cxborder : outline.right;
        L.hscroll = make(outline.left, outline.bottom - m.cyhscroll, right, outline.bottom);
        L.client.bottom = std::max(L.client.top, L.hscroll.top);
    }
    if (look.vscroll) {
        const int bottom = look.hscroll ? L.hscroll.top + m.cyborder : outline.bottom;
        L.vscroll = make(outline.right - m.cxvscroll, outline.top, outline.right, bottom);
        L.client.right = std::max(L.client.left, L.vscroll.left);
    }
    if (look.hscroll && look.vscroll)
        L.sizebox = make(L.vscroll.left, L.hscroll.top, outline.right, outline.bottom);
    if (look.hscroll) L.hscroll.right = std::max(L.hscroll.left, L.hscroll.right);
    return L;
}

int hit_test(const Layout& L, const Look& look, int x, int y)
{
    if (x < 0 || y < 0 || x >= L.width || y >= L.height) return HTNOWHERE;
    // Tested before the client area, so that the icon as well as its title counts as caption.
    if (look.minimized) return HTCAPTION;
    if (L.client.contains(x, y)) return HTCLIENT;
    // The boxes lie inside the caption and must be tried before it. The size box likewise goes
    // before the scroll bars, which overlap it by a line.
    if (L.sysbox.contains(x, y)) return HTSYSMENU;
    if (L.minbox.contains(x, y)) return HTMINBUTTON;
    if (L.maxbox.contains(x, y)) return HTMAXBUTTON;
    if (L.caption.contains(x, y)) return HTCAPTION;
    if (L.menubar.contains(x, y)) return HTMENU;
    if (L.sizebox.contains(x, y)) return look.frame == Frame::thick && !look.maximized ? HTBOTTOMRIGHT : HTGROWBOX;
    if (L.vscroll.contains(x, y)) return HTVSCROLL;
    if (L.hscroll.contains(x, y)) return HTHSCROLL;

    const bool in_band = x < L.frame_x || x >= L.width - L.frame_x || y < L.frame_y || y >= L.height - L.frame_y;
    if (!in_band) return HTNOWHERE;
    if (look.frame != Frame::thick || look.maximized) return HTBORDER;

    // Corners reach along each edge as far as a caption button is wide.
    const int corner_x = std::max(L.frame_x, L.caption.empty() ? 16 : L.caption.bottom);
    const int corner_y = corner_x;
    const bool left = x < corner_x, right = x >= L.width - corner_x;
    const bool top = y < corner_y, bottom = y >= L.height - corner_y;
    if (y < L.frame_y) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (y >= L.height - L.frame_y) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (x < L.frame_x) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
    // Top, bottom and left bands are dealt with above, so only the right band remains.
    return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
}

void adjust_for(const Look& look, const Metrics& m, int& left, int& top, int& right, int& bottom)
{
    int fx = 0, fy = 0;
    frame_thickness(look, m, fx, fy);
    left -= fx;
    right += fx;
    // This matches the top of the client area in layout_frame: 4 + 19 = 23 for a thick frame with
    // caption and no menu. Scroll bars in the look add nothing.
    top -= fy + caption_height(look, m) + look.menu_height;
    bottom += fy;
}

}  // namespace platform::user
