// Moving, sizing, showing and stacking windows: SetWindowPos and the calls
// built on it (MoveWindow, ShowWindow, BringWindowToTop), with the repainting
// they cause: the moved window is repainted whole, what it uncovered is exposed.
#include <algorithm>

#include "platform/user.h"
#include "user/core.h"
#include "user/icon_title.h"
#include "user/nonclient.h"
#include "user/window.h"

using namespace platform;
using namespace platform::user;

namespace platform::user {

bool fills_desktop(HWND hwnd)
{
    const Window* w = find_window(hwnd);
    return w && w->fills_desktop;
}
void set_fills_desktop(HWND hwnd, bool fills)
{
    if (Window* w = find_window(hwnd)) w->fills_desktop = fills;
}
// Collects the handles into a separate list, so the caller can move or size the windows while
// walking it.
std::vector<HWND> desktop_filling_windows()
{
    std::vector<HWND> out;
    for (HWND h : all_windows())
        if (fills_desktop(h)) out.push_back(h);
    return out;
}

// Stores the new window rectangle, lets WM_NCCALCSIZE derive the client rectangle from it, then
// reports what changed. The window may be gone on return, so callers must look the handle up
// again.
void place_window(Window& w, const gdi::Rect& rect, bool send_size_messages)
{
    HWND hwnd = w.handle;
    // Copied before anything changes, as the comparisons below need the old client area.
    gdi::Rect old_client = w.client_rect;
    // Set before the message goes out, so that a handler asking for the window rectangle already
    // gets the new one.
    w.window_rect = rect;
    RECT r = to_RECT(rect);
    SendMessage(hwnd, WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&r));
    Window* again = find_window(hwnd);
    if (!again) return;
    again->client_rect = from_RECT(r);
    if (!send_size_messages || !again->created) return;
    gdi::Rect c = again->client_rect;
    // Size and position are compared apart. A client area going from 4..104 to 14..114 across is
    // still 100 wide, so it causes WM_MOVE but no WM_SIZE.
    bool resized = (c.right - c.left) != (old_client.right - old_client.left) ||
                   (c.bottom - c.top) != (old_client.bottom - old_client.top);
    bool moved = c.left != old_client.left || c.top != old_client.top;
    if (resized) {
        // The state comes from the style bits, so ShowWindow has to change them before it calls
        // SetWindowPos.
        WPARAM kind = (again->style & WS_MINIMIZE) ? SIZE_MINIMIZED
                      : (again->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                     : SIZE_RESTORED;
        SendMessage(hwnd, WM_SIZE, kind, MAKELPARAM(c.right - c.left, c.bottom - c.top));
    }
    if (moved && find_window(hwnd)) SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(c.left, c.top));
}

}  // namespace platform::user

namespace {

// The list of siblings runs from top to bottom, so the front is the topmost window. The window is
// taken out and put back at the place asked for, then the windows it owns are gathered directly
// above it.
void restack(Window& w, HWND after)
{
    Window* p = find_window(w.parent);
    if (!p) return;
    auto& sib = p->children;
    // Removed first, so the handle can't end up in the list twice.
    sib.erase(std::remove(sib.begin(), sib.end(), w.handle), sib.end());
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
        sib.insert(sib.begin(), w.handle);
    } else if (after == HWND_BOTTOM) {
        sib.push_back(w.handle);
    } else {
        // The window goes directly below the named sibling, or to the top when that handle is not
        // a sibling.
        auto it = std::find(sib.begin(), sib.end(), after);
        if (it == sib.end()) sib.insert(sib.begin(), w.handle);
        else sib.insert(it + 1, w.handle);
    }
    // Owned windows stay above their owner.
    if (w.is_child()) return;
    // The owned windows keep their order among themselves. If W owns O, raising W in the list A,
    // O, W gives W, A, O first and then O, W, A.
    std::vector<HWND> owned;
    for (HWND h : sib)
        if (Window* o = find_window(h); o && o->owner == w.handle) owned.push_back(h);
    if (owned.empty()) return;
    for (HWND h : owned) sib.erase(std::remove(sib.begin(), sib.end(), h), sib.end());
    auto at = std::find(sib.begin(), sib.end(), w.handle);
    sib.insert(at, owned.begin(), owned.end());
}

// Parts of the subtree that became visible without the window moving.
void invalidate_newly_visible(Window& w, const gdi::Region& before_screen)
{
    gdi::Region now = visible_region(w, false, false);
    now.subtract(before_screen);
    if (now.empty()) return;
    gdi::Rect client = screen_client_rect(w);
    gdi::Region in_client = now;
    in_client.intersect(client);
    gdi::Region frame = now;
    frame.subtract(client);
    // A gain outside the client area belongs to the frame, which is marked for painting as a
    // whole.
    if (!frame.empty()) w.ncpaint_pending = true;
    if (!in_client.empty()) {
        gdi::Point o = client_origin_on_screen(w);
        // The regions are in screen coordinates, while invalidate_client is given client
        // coordinates.
        in_client.offset(-o.x, -o.y);
        invalidate_client(w, in_client, true);
    }
    for (HWND c : w.children)
        if (Window* cw = find_window(c)) invalidate_newly_visible(*cw, before_screen);
}

}  // namespace

// Runs in a fixed order: ask the window, hide, place, restack, show, repaint, activate, report.
// Handlers can destroy the window on the way, hence the repeated lookups.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    Window* w = find_window(hwnd);
    if (!w || hwnd == desktop_handle()) return FALSE;

    WINDOWPOS pos{hwnd, insertAfter, static_cast<int16_t>(x), static_cast<int16_t>(y),
                  static_cast<int16_t>(cx), static_cast<int16_t>(cy), flags};
    // With SWP_NOMOVE or SWP_NOSIZE the arguments are ignored and the present values filled in, so
    // the handler sees real numbers and the geometry test below finds no change.
    if (flags & SWP_NOMOVE) {
        pos.x = static_cast<int16_t>(w->window_rect.left);
        pos.y = static_cast<int16_t>(w->window_rect.top);
    }
    if (flags & SWP_NOSIZE) {
        pos.cx = static_cast<int16_t>(w->window_rect.right - w->window_rect.left);
        pos.cy = static_cast<int16_t>(w->window_rect.bottom - w->window_rect.top);
    }
    // The handler may alter the position, the size and the flags in the structure, so the flags
    // are read back from it afterwards.
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if ((w = find_window(hwnd)) == nullptr) return FALSE;
    flags = pos.flags;

    // Visibility and region are recorded before any change, for the repainting at the end.
    bool was_visible = really_visible(*w);
    gdi::Region before = visible_region(*w, false, false);

    if ((flags & SWP_HIDEWINDOW) && w->visible()) {
        window_going_away(*w, false);
        if ((w = find_window(hwnd)) == nullptr) return FALSE;
        w->style &= ~WS_VISIBLE;
    }

    // A negative size counts as zero, which keeps the right and bottom edges from falling before
    // the left and top.
    gdi::Rect rect{pos.x, pos.y, pos.x + std::max<int>(pos.cx, 0), pos.y + std::max<int>(pos.cy, 0)};
    bool geometry_changed = rect.left != w->window_rect.left || rect.top != w->window_rect.top ||
                            rect.right != w->window_rect.right || rect.bottom != w->window_rect.bottom;
    // SWP_FRAMECHANGED recomputes the client area even when the rectangle stays the same, as after
    // a style change.
    if (geometry_changed || (flags & SWP_FRAMECHANGED)) {
        place_window(*w, rect, true);
        if ((w = find_window(hwnd)) == nullptr) return FALSE;
    }
    if (!(flags & SWP_NOZORDER)) {
        restack(*w, insertAfter);
        // restack moved the owned windows along with their owner, so those on show are repainted
        // whole.
        if (!w->is_child() && !(flags & SWP_NOREDRAW))
            for (HWND h : desktop().children)
                if (Window* o = find_window(h); o && o->owner == hwnd && really_visible(*o)) invalidate_whole(*o);
    }
    // The bit is set after placing, so a window being shown gets its size messages while still
    // hidden and does not appear at its old place.
    if ((flags & SWP_SHOWWINDOW) && !w->visible()) w->style |= WS_VISIBLE;

    if (!(flags & SWP_NOREDRAW)) {
        bool now_visible = really_visible(*w);
        // A window that appeared, moved or changed its frame is repainted whole. One that only
        // rose in the stack repaints just the parts that came into view.
        if (now_visible && (!was_visible || geometry_changed || (flags & SWP_FRAMECHANGED)))
            invalidate_whole(*w);
        else if (now_visible)
            invalidate_newly_visible(*w, before);
        gdi::Region after = visible_region(*w, false, false);
        // What was covered before and is not covered now goes to expose. A window moved from
        // 0..100 to 30..130 uncovers 0..30.
        before.subtract(after);
        expose(before, hwnd);
    }
    refresh_live_dcs();

    // Only a call that shows the window activates it. Moving or restacking alone leaves the
    // activation as it is.
    if (!(flags & SWP_NOACTIVATE) && !w->is_child() && w->visible() && (flags & SWP_SHOWWINDOW))
        activate(hwnd, WA_ACTIVE);
    // Activation runs handlers too, so the window is looked up once more before the final report.
    if ((w = find_window(hwnd)) != nullptr)
        SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    // Without repaint nothing is invalidated or exposed, and the caller has to redraw both the
    // window and the area it left.
    return SetWindowPos(hwnd, 0, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

void BringWindowToTop(HWND hwnd)
{
    // SWP_SHOWWINDOW is not given, so this restacks without showing or activating the window.
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

gdi::Rect platform::user::maximised_rect(const Window& w)
{
    const Window* p = find_window(w.parent);
    gdi::Rect pc = p ? p->client_rect : gdi::Rect{};
    const int width = pc.right - pc.left, height = pc.bottom - pc.top;
    // The state bits are masked out, so the frame is measured from the rest of the style.
    const DWORD style = w.style & ~(WS_MINIMIZE | WS_MAXIMIZE);
    if (!w.is_child()) {
        // The desktop is the host window: the whole screen a top-level window
        // may use. Only the sizing frame goes past its edges; the caption with
        // its restore button and the menu bar stay on it.
        int fx = 0, fy = 0;
        user::frame_thickness(style, w.ex_style, fx, fy);
        // With a desktop of 640 by 480 and a frame 4 thick the result is -4, -4, 644, 484.
        return gdi::Rect{-fx, -fy, width + fx, height + fy};
    }
    // For a child the client area is made to fill that of the parent, and its frame and caption
    // fall outside and are clipped.
    RECT r{0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
    user::adjust_window_rect(r, style, false, w.ex_style);
    return from_RECT(r);
}

namespace {

gdi::Rect minimised_rect(const Window& w)
{
    const Window* p = find_window(w.parent);
    gdi::Rect pc = p ? p->client_rect : gdi::Rect{};
    const int width = user::icon_window_width();
    // A slot is at least as wide as the icon window, so neighbours don't overlap. With a spacing
    // of 75 and a width of 36 the indent is 19, and the slots start at 19, 94 and 169.
    const int spacing = std::max(GetSystemMetrics(SM_CXICONSPACING), width);
    const int indent = (spacing - width) / 2;
    // The next free place along the bottom of the parent, room left for a
    // title of three lines.
    int slot = 0;
    if (p) {
        for (;; ++slot) {
            bool taken = false;
            for (HWND s : p->children) {
                const Window* sw = find_window(s);
                // The window itself is skipped because ShowWindow has already set its WS_MINIMIZE
                // bit. A slot counts as taken only when an icon's left edge matches exactly, so
                // one moved elsewhere frees its slot.
                if (sw && sw != &w && (sw->style & WS_MINIMIZE) && sw->window_rect.left == slot * spacing + indent)
                    taken = true;
            }
            if (!taken) break;
        }
    }
    const int left = slot * spacing + indent;
    // Measured with the tallest icon window, so the tops line up although the heights differ.
    const int top = (pc.bottom - pc.top) - user::tallest_icon_window() - 3;
    return gdi::Rect{left, top, left + width, top + user::icon_window_height(w.handle)};
}

}  // namespace

// Returns whether the window was visible before the call, not whether the call worked.
BOOL ShowWindow(HWND hwnd, int command)
{
    Window* w = find_window(hwnd);
    if (!w || hwnd == desktop_handle()) return FALSE;
    BOOL was_visible = w->visible() ? TRUE : FALSE;
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    bool activates = !w->is_child();

    // Announces the change with WM_SHOWWINDOW if the window is hidden and returns the matching
    // flags. The handler may destroy the window, so the handle must be checked after the call.
    auto show_flag = [&](bool activate_it) -> UINT {
        UINT f = 0;
        if (!w->visible()) {
            SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
            f |= SWP_SHOWWINDOW;
        }
        if (!activate_it) f |= SWP_NOACTIVATE;
        return f;
    };

    switch (command) {
    case SW_HIDE:
        if (!w->visible()) return was_visible;
        SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
        if (find_window(hwnd)) SetWindowPos(hwnd, 0, 0, 0, 0, 0, keep | SWP_HIDEWINDOW | SWP_NOACTIVATE);
        return was_visible;

    case SW_SHOW:
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE: {
        // Only SW_SHOW on a window that is not a child activates and raises it. The other cases
        // keep the stacking order.
        bool act = activates && command == SW_SHOW;
        UINT f = show_flag(act);
        if (!find_window(hwnd)) return was_visible;
        if (f & SWP_SHOWWINDOW) SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | f |
                                             (act ? 0 : SWP_NOZORDER));
        else if (act) activate(hwnd, WA_ACTIVE);
        return was_visible;
    }

    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: {
        if (!(w->style & WS_MINIMIZE)) {
            // The restore rectangle is saved only from the normal state. A window maximised and
            // then minimised still returns to its normal place.
            if (!(w->style & WS_MAXIMIZE)) w->restore_rect = w->window_rect;
            // The bits change before SetWindowPos, so place_window reports SIZE_MINIMIZED.
            w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
            gdi::Rect r = minimised_rect(*w);
            UINT f = show_flag(command == SW_SHOWMINIMIZED && activates);
            if (!find_window(hwnd)) return was_visible;
            // Force the size messages: the client area changes even when the rectangle does not.
            SetWindowPos(hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         f | SWP_NOZORDER | SWP_FRAMECHANGED | (f & SWP_SHOWWINDOW ? 0 : SWP_NOACTIVATE));
        } else if (!w->visible()) {
            UINT f = show_flag(false);
            SetWindowPos(hwnd, 0, 0, 0, 0, 0, keep | f);
        }
        return was_visible;
    }

    case SW_SHOWMAXIMIZED: {
        if (!(w->style & WS_MAXIMIZE)) {
            if (!(w->style & WS_MINIMIZE)) w->restore_rect = w->window_rect;
            w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
            gdi::Rect r = maximised_rect(*w);
            UINT f = show_flag(activates);
            if (!find_window(hwnd)) return was_visible;
            SetWindowPos(hwnd, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         f | SWP_FRAMECHANGED);
        } else {
            // An already maximised window is only shown and raised, and its rectangle stays.
            UINT f = show_flag(activates);
            if (!find_window(hwnd)) return was_visible;
            SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | f);
        }
        // SetWindowPos activates only a window that was hidden, so one already on show is
        // activated here.
        if (activates && find_window(hwnd)) activate(hwnd, WA_ACTIVE);
        return was_visible;
    }

    case SW_SHOWNORMAL:
    case SW_RESTORE:
    // An unknown command is treated as a restore.
    default: {
        UINT f = show_flag(activates);
        if (!find_window(hwnd)) return was_visible;
        if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) {
            // Cleared before the move, so WM_SIZE carries SIZE_RESTORED.
            w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
            gdi::Rect r = w->restore_rect;
            SetWindowPos(hwnd, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         f | SWP_FRAMECHANGED);
        } else if (f & SWP_SHOWWINDOW) {
            SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | f);
        }
        if (activates && find_window(hwnd)) activate(hwnd, WA_ACTIVE);
        return was_visible;
    }
    }
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL hasMenu, DWORD exStyle)
{
    if (!rect) return FALSE;
    user::adjust_window_rect(*rect, style, hasMenu != 0, exStyle);
    return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL hasMenu) { return AdjustWindowRectEx(rect, style, hasMenu, 0); }
