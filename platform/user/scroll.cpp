// ScrollWindowEx and ScrollWindow: the pixels of the scrolled area move on the
// screen, the window's pending update region moves with them, and only the strip
// the move uncovered (plus whatever could not be moved because it was hidden)
// becomes invalid.
#include "gdi/display_dc.h"
#include "gdi/objects.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "user/core.h"
#include "user/window.h"

using namespace platform;
using namespace platform::user;

int ScrollWindowEx(HWND hwnd, int dx, int dy, LPCRECT scroll, LPCRECT clip, HRGN update,
                   LPRECT updateRect, UINT flags)
{
    Window* w = find_window(hwnd);
    if (!w) return ERROR;
    gdi::Rect client{0, 0, w->client_rect.right - w->client_rect.left, w->client_rect.bottom - w->client_rect.top};
    gdi::Region area(scroll ? from_RECT(*scroll) : client);
    area.intersect(client);
    gdi::Region limit = area;
    if (clip) limit.intersect(from_RECT(*clip));

    gdi::Point o = client_origin_on_screen(*w);
    gdi::Region visible = visible_region(*w, true, (w->style & WS_CLIPCHILDREN) != 0);
    visible.offset(-o.x, -o.y);

    // Pixels that land inside the limit and came from visible pixels of the area.
    gdi::Region source = area;
    source.intersect(visible);
    gdi::Region moved = source;
    moved.offset(dx, dy);
    moved.intersect(limit);
    moved.intersect(visible);

    if (!moved.empty()) {
        gdi::Region screen_clip = moved;
        screen_clip.offset(o.x, o.y);
        gdi::Rect src = area.bounds();
        gdi::Rect screen_area{src.left + o.x, src.top + o.y, src.right + o.x, src.bottom + o.y};
        gdi::scroll_screen(screen_area, dx, dy, screen_clip);
    }

    // The pending update region inside the area travels with its pixels.
    gdi::Region pending = w->update;
    pending.intersect(area);
    if (!pending.empty()) {
        w->update.subtract(area);
        gdi::Region shifted = pending;
        shifted.offset(dx, dy);
        shifted.intersect(limit);
        w->update.unite(shifted);
        gdi::Region left_behind = pending;
        left_behind.intersect(limit);
        left_behind.subtract(moved);
        w->update.unite(left_behind);
    }

    gdi::Region uncovered = limit;
    uncovered.subtract(moved);

    if (flags & SW_SCROLLCHILDREN) {
        std::vector<HWND> kids = w->children;
        for (HWND c : kids) {
            Window* cw = find_window(c);
            if (!cw) continue;
            if (scroll && !area.intersects(cw->window_rect)) continue;
            SetWindowPos(c, 0, cw->window_rect.left + dx, cw->window_rect.top + dy, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if ((w = find_window(hwnd)) == nullptr) return ERROR;
    }

    if ((flags & SW_INVALIDATE) && !uncovered.empty()) invalidate_client(*w, uncovered, (flags & SW_ERASE) != 0);
    if (auto* r = gdi::find_region(update)) r->region = uncovered;
    if (updateRect) *updateRect = to_RECT(uncovered.empty() ? gdi::Rect{} : uncovered.bounds());
    refresh_live_dcs();
    if (uncovered.empty()) return NULLREGION;
    return uncovered.rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

void ScrollWindow(HWND hwnd, int dx, int dy, LPCRECT scroll, LPCRECT clip)
{
    UINT flags = SW_INVALIDATE | SW_ERASE | (scroll ? 0 : SW_SCROLLCHILDREN);
    ScrollWindowEx(hwnd, dx, dy, scroll, clip, 0, nullptr, flags);
}
