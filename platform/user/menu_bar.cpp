// Measuring and drawing menu bars and pop-up menus.
#include "user/menu_bar.h"

#include <algorithm>

#include "platform/gdi.h"
#include "platform/menus.h"
#include "platform/user.h"
#include "user/frame_draw.h"
#include "user/menu_model.h"
#include "user/nonclient.h"
#include "user/nonclient_layout.h"
#include "user/nonclient_state.h"
#include "user/window.h"

namespace platform::user {

namespace {

// A screen DC with the menu font selected, for measuring.
class MeasureDC {
public:
    // GetDC(0) yields a DC for the whole screen, so texts can be measured without a window. The
    // font it held is kept for the destructor to put back.
    MeasureDC() : dc_(GetDC(0)) { old_ = SelectObject(dc_, menu_font()); }
    ~MeasureDC()
    {
        // The former font goes back in before the release, as a DC should be handed back with its
        // original objects selected.
        SelectObject(dc_, old_);
        ReleaseDC(0, dc_);
    }
    // A copy would release the same DC a second time, so copying is ruled out.
    MeasureDC(const MeasureDC&) = delete;
    MeasureDC& operator=(const MeasureDC&) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ old_;
};

BarMetrics bar_metrics()
{
    BarMetrics m;
    // Only the row height comes from the system; the padding keeps its default of 8 pixels a side.
    m.row_height = GetSystemMetrics(SM_CYMENU);
    return m;
}

PopupMetrics popup_metrics(HDC dc)
{
    PopupMetrics m;
    // The caller must have the menu font selected in `dc`, since the height follows the selected
    // font. With a 16-pixel font and SM_CYMENU at 18 this gives max(18, 16) = 18.
    m.item_height = std::max(user::font_height(dc) + 2, GetSystemMetrics(SM_CYMENU) - 2);
    return m;
}

// Returns one entry per item in menu order, separators and special items included, so that index i
// means the same item in the menu, the measurements and the layout.
std::vector<Measured> measure(HDC dc, const Menu& m, bool bar)
{
    std::vector<Measured> out;
    const int button = GetSystemMetrics(SM_CXSIZE);
    for (const Item& it : m.items) {
        Measured x;
        x.separator = (it.flags & MF_SEPARATOR) != 0;
        x.column_break = (it.flags & (MF_MENUBREAK | MF_MENUBARBREAK)) != 0;
        x.right_justify = bar && ((it.flags & MF_HELP) || it.special == Special::child_restore);
        // Special items take a button's width and their text is not measured. A separator keeps
        // zero widths, which on a bar still leaves it the padding on both sides.
        if (it.special != Special::none) {
            x.fixed_width = button;
        } else if (!x.separator) {
            x.label_width = user::text_width(dc, it.shown.label.c_str(), static_cast<int>(it.shown.label.size()));
            x.shortcut_width =
                user::text_width(dc, it.shown.shortcut.c_str(), static_cast<int>(it.shown.shortcut.size()));
        }
        out.push_back(x);
    }
    return out;
}

COLORREF text_colour(const Item& it, bool selected)
{
    // Gray wins over the selection, so a grayed item keeps its gray text on the highlight.
    // MF_DISABLED alone does not change the colour.
    if (it.flags & (MF_GRAYED)) return GetSysColor(COLOR_GRAYTEXT);
    return GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
}

void paint_special(HDC dc, const Item& it, const gdi::Rect& r, bool pressed)
{
    // The maximised document's system box and restore button, as on its caption.
    gdi::Rect face{r.left, r.top, r.right, r.bottom - 1};
    if (it.special == Special::child_sysbox) {
        // The system box keeps its unpressed face even when `pressed` is set; only the restore
        // button below follows it.
        user::button_face(dc, face, false);
        const int cy = (face.top + face.bottom) / 2;
        // The bar in the box is half the face wide, but at least 4 pixels, and centred. A face 18
        // wide gives w = 9 and starts it (18 - 9) / 2 = 4 pixels in.
        const int w = std::max((face.right - face.left) / 2, 4);
        const int x = face.left + ((face.right - face.left) - w) / 2;
        // The shadow is drawn first, one pixel right and down; the bar then covers all but its
        // right and bottom edges.
        user::fill(dc, gdi::Rect{x + 1, cy, x + w + 1, cy + 3}, COLOR_BTNSHADOW);
        user::fill(dc, gdi::Rect{x, cy - 1, x + w, cy + 2}, COLOR_BTNHIGHLIGHT);
        user::frame(dc, gdi::Rect{x, cy - 1, x + w, cy + 2}, COLOR_WINDOWFRAME);
        return;
    }
    user::button_face(dc, face, pressed);
    const int shift = pressed ? 1 : 0;
    const int h = face.bottom - face.top;
    // An odd height gives the spare row to the lower half: 17 rows split into 8 and 9.
    gdi::Rect upper{face.left, face.top, face.right, face.top + h / 2};
    gdi::Rect lower{face.left, face.top + h / 2, face.right, face.bottom};
    user::arrow(dc, upper, user::Direction::up, 4, COLOR_BTNTEXT, shift);
    user::arrow(dc, lower, user::Direction::down, 4, COLOR_BTNTEXT, shift);
}

}  // namespace

HFONT menu_font()
{
    // A stock font belongs to the system, so callers select it and never delete it.
    return static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

MenuBarLayout bar_layout(HMENU hmenu, int width)
{
    Menu* m = find_menu(hmenu);
    if (!m) return MenuBarLayout{};
    MeasureDC dc;
    return layout_menu_bar(measure(dc.get(), *m, true), width, bar_metrics());
}

int bar_height(HMENU hmenu, int width)
{
    // An unknown handle takes no height, whereas an existing menu without items still gets one row
    // from the layout.
    if (!find_menu(hmenu)) return 0;
    return bar_layout(hmenu, width).height;
}

gdi::Rect bar_rect(HWND hwnd)
{
    user::Window* w = user::find_window(hwnd);
    // Child windows, windows without a menu and minimised windows have no bar strip; callers test
    // for the empty rectangle.
    if (!w || w->is_child() || !w->menu || (w->style & WS_MINIMIZE)) return gdi::Rect{};
    const int width = w->window_rect.right - w->window_rect.left;
    const int height = w->window_rect.bottom - w->window_rect.top;
    const user::Metrics metrics = user::system_metrics();
    // The frame layout needs the bar's height, and that height depends on how the items wrap
    // within the frame. So the frame's width is worked out first, then the height, and only then
    // the full layout.
    user::Look look = user::look_of(w->style, w->ex_style, 0);
    int fx = 0;
    switch (look.frame) {
    case user::Frame::thick: fx = metrics.cxframe; break;
    case user::Frame::dialog: fx = metrics.cxdlgframe; break;
    case user::Frame::border: fx = metrics.cxborder; break;
    case user::Frame::none: break;
    }
    // Both side frames are taken off: a window 640 wide with a 4-pixel frame wraps its items at
    // 632.
    look.menu_height = bar_height(w->menu, width - 2 * fx);
    return user::layout_frame(width, height, look, metrics).menubar;
}

void paint_menu_bar(HWND hwnd, HDC dc, const gdi::Rect& bar, int highlight)
{
    Menu* m = find_menu(GetMenu(hwnd));
    if (!m || bar.empty()) return;
    HGDIOBJ old = SelectObject(dc, menu_font());
    // Measured and laid out just as in bar_layout, so the drawn items match the rectangles used
    // for hit testing. The layout has one rectangle per item, which the loop's indexing relies on.
    const MenuBarLayout layout = layout_menu_bar(measure(dc, *m, true), bar.right - bar.left, bar_metrics());
    // The strip's last pixel row is kept for the dividing line, so the fill and the item
    // rectangles stop one row above it.
    user::fill(dc, gdi::Rect{bar.left, bar.top, bar.right, bar.bottom - 1}, COLOR_MENU);
    user::hline(dc, bar.left, bar.right, bar.bottom - 1, COLOR_WINDOWFRAME);
    const int text_h = user::font_height(dc);
    for (size_t i = 0; i < m->items.size(); ++i) {
        const Item& it = m->items[i];
        gdi::Rect r = layout.items[i];
        r.left += bar.left, r.right += bar.left, r.top += bar.top, r.bottom += bar.top;
        // An item wider than the bar still gets its full width from the layout; clipping here
        // keeps it off the window's frame.
        r.right = std::min(r.right, bar.right);
        r.bottom = std::min(r.bottom, bar.bottom - 1);
        const bool selected = static_cast<int>(i) == highlight;
        if (it.special != Special::none) {
            paint_special(dc, it, r, selected);
            continue;
        }
        if (selected) user::fill(dc, r, COLOR_HIGHLIGHT);
        const int y = r.top + ((r.bottom - r.top) - text_h) / 2;
        user::label(dc, r.left + bar_metrics().padding, y, it.shown, text_colour(it, selected));
    }
    SelectObject(dc, old);
}

void refresh_bar(HWND hwnd)
{
    user::Window* w = user::find_window(hwnd);
    if (!w || w->is_child()) return;
    // A changed bar height moves the client area: recompute the frame.
    const gdi::Rect before = w->client_rect;
    RECT wr = user::to_RECT(w->window_rect);
    // Asks what the client area would be for the unchanged window rectangle, with the menu as it
    // is now. A difference in top or bottom means that the rows of the bar have changed.
    const gdi::Rect after = user::from_RECT(user::client_rect_for(hwnd, wr));
    if (after.top != before.top || after.bottom != before.bottom) {
        // Nothing moves or resizes; SWP_FRAMECHANGED alone makes the window recompute its frame.
        // This path returns without drawing the bar itself.
        SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        return;
    }
    const gdi::Rect r = bar_rect(hwnd);
    if (r.empty()) return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc) return;
    const user::NonclientState* st = user::find_nonclient_state(hwnd);
    // A redraw while a menu is being tracked must keep the open title highlighted, so the index
    // stored by highlight_bar_item is used again.
    paint_menu_bar(hwnd, dc, r, st ? st->bar_highlight : -1);
    ReleaseDC(hwnd, dc);
}

void highlight_bar_item(HWND hwnd, int index)
{
    // Stored before the early returns below, so that a later refresh_bar shows the right item even
    // if nothing can be drawn now.
    user::nonclient_state_of(hwnd).bar_highlight = index;
    const gdi::Rect r = bar_rect(hwnd);
    if (r.empty()) return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc) return;
    paint_menu_bar(hwnd, dc, r, index);
    ReleaseDC(hwnd, dc);
}

PopupLayout popup_layout(HMENU hmenu)
{
    Menu* m = find_menu(hmenu);
    if (!m) return PopupLayout{};
    MeasureDC dc;
    return layout_popup(measure(dc.get(), *m, false), popup_metrics(dc.get()));
}

void paint_popup(HDC dc, HMENU hmenu, const PopupLayout& layout, int highlight)
{
    Menu* m = find_menu(hmenu);
    if (!m) return;
    HGDIOBJ old = SelectObject(dc, menu_font());
    const PopupMetrics pm = popup_metrics(dc);
    const gdi::Rect all{0, 0, layout.width, layout.height};
    user::fill(dc, all, COLOR_MENU);
    user::frame(dc, all, COLOR_WINDOWFRAME);
    const int text_h = user::font_height(dc);
    // The layout was made by the caller earlier and the menu may have gained or lost items since,
    // so both sizes bound the loop.
    for (size_t i = 0; i < m->items.size() && i < layout.items.size(); ++i) {
        const Item& it = m->items[i];
        const gdi::Rect r = layout.items[i];
        if (it.flags & MF_SEPARATOR) {
            user::hline(dc, r.left, r.right, (r.top + r.bottom) / 2, COLOR_MENUTEXT);
            continue;
        }
        const bool selected = static_cast<int>(i) == highlight;
        if (selected) user::fill(dc, r, COLOR_HIGHLIGHT);
        const COLORREF colour = text_colour(it, selected);
        const int y = r.top + ((r.bottom - r.top) - text_h) / 2;
        if (it.flags & MF_CHECKED) {
            // A check mark: a short and a long stroke, two pixels thick.
            const int x0 = r.left + 4, base = r.top + (r.bottom - r.top) / 2 + 3;
            for (int k = 0; k < 3; ++k) user::fill_rgb(dc, gdi::Rect{x0 + k, base - 3 + k, x0 + k + 1, base - 1 + k}, colour);
            for (int k = 0; k < 6; ++k)
                user::fill_rgb(dc, gdi::Rect{x0 + 3 + k, base - k - 1, x0 + 4 + k, base - k + 1}, colour);
        }
        user::label(dc, r.left + pm.check_margin, y, it.shown, colour);
        if (!it.shown.shortcut.empty()) {
            // Shortcut texts are right-aligned against the sub-menu arrow's margin.
            ItemText shortcut;
            shortcut.label = it.shown.shortcut;
            const int w = user::text_width(dc, shortcut.label.c_str(), static_cast<int>(shortcut.label.size()));
            // In an item 146 wide with shortcut_x 98 and an arrow margin of 18, a shortcut 30 wide
            // starts at 98 and one 20 wide at 108. The max keeps the text from running left into
            // the labels.
            user::label(dc, std::max(r.left + layout.shortcut_x, r.right - pm.arrow_margin - w), y, shortcut, colour);
        }
        if (it.flags & MF_POPUP) {
            // The arrow takes a system colour index rather than a COLORREF, so the choice made in
            // text_colour is repeated here.
            const int colour_index = (it.flags & MF_GRAYED) ? COLOR_GRAYTEXT
                                     : selected             ? COLOR_HIGHLIGHTTEXT
                                                            : COLOR_MENUTEXT;
            user::arrow(dc, gdi::Rect{r.right - pm.arrow_margin, r.top, r.right - 4, r.bottom},
                        user::Direction::right, 4, colour_index);
        }
    }
    SelectObject(dc, old);
}

}  // namespace platform::user
