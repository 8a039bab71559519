// Drawing the non-client area in the classic look: black outlines, grey sizing
// bands with notches at the corners, dialog frames in the caption colour, the
// caption with its system-menu box and 3-D buttons, the menu bar, the window
// scroll bars with their size box, and the title under an icon.
#include <algorithm>
#include <string>

#include "platform/gdi.h"
#include "platform/scrollbars.h"
#include "platform/user.h"
#include "user/frame.h"
#include "user/frame_draw.h"
#include "user/icon_title.h"
#include "user/menu_bar.h"
#include "user/nonclient_state.h"
#include "user/scrollbar_track.h"
#include "user/window.h"

namespace platform::user {

namespace {

using user::fill;
using user::hline;
using user::vline;

// Draws the frame in window coordinates through a window DC, from the same Layout rectangles that
// hit_test reads, so what is seen and what is clicked agree. paint_frame and paint_caption both go
// through paint_nonclient, which takes the geometry once and draws either an icon title or the
// bands and caption. paint_frame then adds menu bar, scroll bars and size box; paint_caption stops
// before them. Pressed buttons and the highlighted menu item come from the window's
// NonclientState, so callers set that first.
void paint_bands(HDC dc, const Geometry& g, bool active)
{
    const Layout& L = g.layout;
    const int w = L.width, h = L.height, fx = L.frame_x, fy = L.frame_y;
    if (g.look.frame == Frame::none) {
        if (g.look.caption) user::frame(dc, gdi::Rect{0, 0, w, h}, COLOR_WINDOWFRAME);
        return;
    }
    user::frame(dc, gdi::Rect{0, 0, w, h}, COLOR_WINDOWFRAME);
    if (g.look.frame == Frame::border) return;

    const int band = g.look.frame == Frame::thick ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                                                   : (active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    // With a thickness of 4 the outer line is pixel 0, the band pixels 1 and 2, and the inner line
    // pixel 3. The top and bottom bands run the full width and the side bands only fill the gap
    // between them.
    fill(dc, gdi::Rect{1, 1, w - 1, fy - 1}, band);
    fill(dc, gdi::Rect{1, h - fy + 1, w - 1, h - 1}, band);
    fill(dc, gdi::Rect{1, fy - 1, fx - 1, h - fy + 1}, band);
    fill(dc, gdi::Rect{w - fx + 1, fy - 1, w - 1, h - fy + 1}, band);
    user::frame(dc, gdi::Rect{fx - 1, fy - 1, w - fx + 1, h - fy + 1}, COLOR_WINDOWFRAME);

    if (g.look.frame == Frame::thick && !g.look.maximized) {
        // Notches where the corner sizing areas end.
        const int corner = std::max(fx, L.caption.empty() ? 16 : L.caption.bottom);
        vline(dc, corner - 1, 1, fy - 1, COLOR_WINDOWFRAME);
        vline(dc, w - corner, 1, fy - 1, COLOR_WINDOWFRAME);
        vline(dc, corner - 1, h - fy + 1, h - 1, COLOR_WINDOWFRAME);
        vline(dc, w - corner, h - fy + 1, h - 1, COLOR_WINDOWFRAME);
        hline(dc, 1, fx - 1, corner - 1, COLOR_WINDOWFRAME);
        hline(dc, 1, fx - 1, h - corner, COLOR_WINDOWFRAME);
        hline(dc, w - fx + 1, w - 1, corner - 1, COLOR_WINDOWFRAME);
        hline(dc, w - fx + 1, w - 1, h - corner, COLOR_WINDOWFRAME);
    }
}

void paint_system_box(HDC dc, const gdi::Rect& r)
{
    // A grey box with the "space bar" in it.
    fill(dc, r, COLOR_BTNFACE);
    // For a box 18 wide the bar is 12 wide and starts 3 pixels in.
    const int bw = std::max((r.right - r.left) * 2 / 3, 4);
    const int x = r.left + ((r.right - r.left) - bw) / 2;
    const int y = (r.top + r.bottom) / 2 - 1;
    // The shadow goes first, one pixel right and down, so that the bar covers all but its right
    // and bottom edges.
    fill(dc, gdi::Rect{x + 1, y + 1, x + bw + 1, y + 4}, COLOR_BTNSHADOW);
    fill(dc, gdi::Rect{x, y, x + bw, y + 3}, COLOR_BTNHIGHLIGHT);
    user::frame(dc, gdi::Rect{x, y, x + bw, y + 3}, COLOR_WINDOWFRAME);
}

void paint_caption_button(HDC dc, const gdi::Rect& r, int hit, bool maximized, bool pressed)
{
    user::button_face(dc, r, pressed);
    const int shift = pressed ? 1 : 0;
    // A button 18 high gets an arrow of size 4. The shift moves the arrow one pixel with the face
    // when pressed.
    const int size = std::max((r.bottom - r.top) / 4, 2);
    if (hit == HTMINBUTTON) {
        user::arrow(dc, r, user::Direction::down, size, COLOR_BTNTEXT, shift);
    } else if (maximized) {
        const int h = r.bottom - r.top;
        // A maximised window shows a restore button: two smaller arrows, one in each half. In a
        // height of 18 the upper half spans rows 1 to 9 and the lower rows 9 to 16.
        user::arrow(dc, gdi::Rect{r.left, r.top + 1, r.right, r.top + h / 2 + 1}, user::Direction::up, size - 1,
                    COLOR_BTNTEXT, shift);
        user::arrow(dc, gdi::Rect{r.left, r.top + h / 2, r.right, r.bottom - 1}, user::Direction::down, size - 1,
                    COLOR_BTNTEXT, shift);
    } else {
        user::arrow(dc, r, user::Direction::up, size, COLOR_BTNTEXT, shift);
    }
}

void paint_caption_strip(HDC dc, HWND hwnd, const Geometry& g, bool active)
{
    const Layout& L = g.layout;
    if (L.caption.empty()) return;
    // Looked up without creating, so that painting alone does not give a window a record.
    const NonclientState* st = find_nonclient_state(hwnd);
    const int pressed = st ? st->pressed_button : 0;
    const gdi::Rect c = L.caption;
    fill(dc, gdi::Rect{c.left, c.top, c.right, c.bottom - 1}, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    hline(dc, c.left, c.right, c.bottom - 1, COLOR_WINDOWFRAME);
    if (!L.sysbox.empty()) {
        paint_system_box(dc, L.sysbox);
        // layout_frame keeps this column free between the box and the title. The lines left of the
        // other two buttons fall in gaps kept the same way.
        vline(dc, L.sysbox.right, c.top, c.bottom - 1, COLOR_WINDOWFRAME);
    }
    if (!L.maxbox.empty()) {
        paint_caption_button(dc, L.maxbox, HTMAXBUTTON, g.look.maximized, pressed == HTMAXBUTTON);
        vline(dc, L.maxbox.left - 1, c.top, c.bottom - 1, COLOR_WINDOWFRAME);
    }
    if (!L.minbox.empty()) {
        paint_caption_button(dc, L.minbox, HTMINBUTTON, false, pressed == HTMINBUTTON);
        vline(dc, L.minbox.left - 1, c.top, c.bottom - 1, COLOR_WINDOWFRAME);
    }

    char text[256];
    // Text beyond 255 characters is cut, since the buffer also holds the terminating zero.
    const int n = GetWindowText(hwnd, text, sizeof text);
    if (n <= 0 || L.title.empty()) return;
    // The saved state brings back clipping, text colour and background mode together, so the early
    // return above has to come before it.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, L.title.left, L.title.top, L.title.right, L.title.bottom);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    const int tw = user::text_width(dc, text, n);
    const int th = user::font_height(dc);
    const int room = L.title.right - L.title.left;
    // Centred; a title too long for the caption starts at its left end.
    const int x = tw < room ? L.title.left + (room - tw) / 2 : L.title.left + 2;
    TextOut(dc, x, L.title.top + ((L.title.bottom - L.title.top) - th) / 2, text, n);
    SelectObject(dc, old);
    RestoreDC(dc, saved);
}

void paint_icon_title(HDC dc, HWND hwnd, const Geometry& g, bool active)
{
    const gdi::Rect r = g.layout.icon_title;
    if (r.empty()) return;
    user::Window* w = user::find_window(hwnd);
    user::Window* p = w ? user::find_window(w->parent) : nullptr;
    // Under a parent that is itself a child window the workspace colour is used. A top-level icon,
    // or one whose parent is not found, gets the desktop colour.
    const int background = p && p->is_child() ? COLOR_APPWORKSPACE : COLOR_BACKGROUND;
    // Beside the icon and under it the parent shows through.
    const gdi::Rect icon = g.layout.client;
    // The icon's own rectangle is left out of these fills, so whatever is drawn there survives a
    // repaint of the title.
    fill(dc, gdi::Rect{0, 0, icon.left, icon.bottom}, background);
    fill(dc, gdi::Rect{icon.right, 0, g.layout.width, icon.bottom}, background);
    fill(dc, r, background);
    const IconTitle title = icon_title_of(hwnd, r.right - r.left);
    if (title.lines.empty()) return;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    // Each line centred; an active title sits in one box around all of them.
    const int room = icon_title_room(r.right - r.left);
    int widest = 0;
    // Widths are capped at the room, so one long line cannot push the box past the label.
    for (const std::string& line : title.lines)
        widest = std::max(widest, std::min(user::text_width(dc, line.data(), static_cast<int>(line.size())), room));
    const int lines = static_cast<int>(title.lines.size());
    const int box_left = r.left + ((r.right - r.left) - widest) / 2;
    // The box adds a pixel left and right of the widest line and one row below the last, but never
    // goes below the label.
    const gdi::Rect back{box_left - 1, r.top + 1, box_left + widest + 1, std::min(r.bottom, r.top + 2 + lines * title.line_height)};
    if (active) fill(dc, back, COLOR_ACTIVECAPTION);
    SetBkMode(dc, TRANSPARENT);
    // An inactive title has no box, so its text is white straight on the background.
    SetTextColor(dc, active ? GetSysColor(COLOR_CAPTIONTEXT) : RGB(255, 255, 255));
    for (int i = 0; i < lines; ++i) {
        const std::string& line = title.lines[static_cast<size_t>(i)];
        const int n = static_cast<int>(line.size());
        const int tw = std::min(user::text_width(dc, line.data(), n), room);
        TextOut(dc, r.left + ((r.right - r.left) - tw) / 2, r.top + 1 + i * title.line_height, line.data(), n);
    }
    SelectObject(dc, old);
    RestoreDC(dc, saved);
}

// Paints a shown window's frame through its window DC: the icon title of a
// minimised one; else the bands and the caption strip (the bands change colour
// with activation too), then below_caption(dc, g).
template <typename BelowCaption>
void paint_nonclient(HWND hwnd, BelowCaption below_caption)
{
    user::Window* w = user::find_window(hwnd);
    // A window that is hidden, itself or through a parent, is skipped before a DC is taken.
    if (!w || !user::really_visible(*w)) return;
    const Geometry g = geometry_of(hwnd);
    HDC dc = GetWindowDC(hwnd);
    if (!dc) return;
    const bool active = w->nc_active;
    if (g.look.minimized) {
        paint_icon_title(dc, hwnd, g, active);
    } else {
        paint_bands(dc, g, active);
        paint_caption_strip(dc, hwnd, g, active);
        below_caption(dc, g);
    }
    ReleaseDC(hwnd, dc);
}

}  // namespace

void paint_frame(HWND hwnd)
{
    paint_nonclient(hwnd, [hwnd](HDC dc, const Geometry& g) {
        if (!g.layout.menubar.empty()) {
            const NonclientState* st = find_nonclient_state(hwnd);
            // Without a record no item is highlighted, which -1 stands for.
            user::paint_menu_bar(hwnd, dc, g.layout.menubar, st ? st->bar_highlight : -1);
        }
        if (!g.layout.vscroll.empty()) user::paint_scroll_bar(hwnd, SB_VERT, dc, g.layout.vscroll);
        if (!g.layout.hscroll.empty()) user::paint_scroll_bar(hwnd, SB_HORZ, dc, g.layout.hscroll);
        // Painted after the bars, so that the box's outline wins on the lines they share.
        if (!g.layout.sizebox.empty()) {
            fill(dc, g.layout.sizebox, COLOR_BTNFACE);
            user::frame(dc, g.layout.sizebox, COLOR_WINDOWFRAME);
        }
    });
}

void paint_caption(HWND hwnd)
{
    // Enough for a button press or a change of activation, and it leaves the menu bar and scroll
    // bars untouched.
    paint_nonclient(hwnd, [](HDC, const Geometry&) {});
}

}  // namespace platform::user
