// CreateWindowEx and DestroyWindow: the creation message sequence
// (WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, then showing) and
// destruction (WM_DESTROY to the window, then its owned windows and children go,
// WM_DESTROY parent first, WM_NCDESTROY children first, then the record goes).
#include <algorithm>

#include "platform/user.h"
#include "user/classes.h"
#include "user/core.h"
#include "user/nonclient.h"
#include "user/window.h"
#include "user/user_state.h"

using namespace platform;
using namespace platform::user;

namespace {

// Default geometry of an overlapped window: the first one of default size fills
// the desktop (the host window); later ones cascade by a caption height.
void default_geometry(int& x, int& y, int& cx, int& cy, bool& fills)
{
    // The counter lives in the shared user state, so the cascade goes on from one created window
    // to the next.
    int& cascade = user_state().cascade;
    Window& d = desktop();
    int dw = d.client_rect.right - d.client_rect.left;
    int dh = d.client_rect.bottom - d.client_rect.top;
    fills = false;
    // A window with both x and width at default takes the whole desktop client area and leaves the
    // cascade counter alone. With only the width at default it gets three quarters of the desktop,
    // so 640 by 480 gives 480 by 360.
    if (cx == CW_USEDEFAULT) {
        if (x == CW_USEDEFAULT) {
            x = 0;
            y = 0;
            cx = dw;
            cy = dh;
            fills = true;
            return;
        }
        cx = dw * 3 / 4;
        cy = dh * 3 / 4;
    }
    if (x == CW_USEDEFAULT) {
        int step = GetSystemMetrics(SM_CYCAPTION);
        // The offset wraps after eight steps. With a caption height of 20 the windows start at 0,
        // 20 and so on up to 140, then at 0 again. A default x overrides whatever y was passed.
        x = y = (cascade++ % 8) * step;
    }
}

}  // namespace

namespace platform::user {
bool fills_desktop(HWND hwnd);
void set_fills_desktop(HWND hwnd, bool fills);
}

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    LPVOID param)
{
    ensure_desktop();
    auto cls = find_class(instance, className);
    if (!cls || window_table_full()) return 0;
    Window* parent_window = nullptr;
    HWND owner = 0;
    if (style & WS_CHILD) {
        parent_window = find_window(parent);
        if (!parent_window) return 0;
    } else {
        // A window without WS_CHILD hangs under the desktop, and the parent argument only names
        // its owner. The owner is the top-level window above that argument, so passing a control
        // makes its dialog the owner.
        parent_window = &desktop();
        if (Window* o = top_level_of(find_window(parent))) owner = o->handle;
    }

    bool fills = false;
    if (style & WS_CHILD) {
        // A child has no default geometry, so the default markers collapse to zero. A default x
        // also discards y, and a default width also discards the height.
        if (x == CW_USEDEFAULT) x = y = 0;
        if (width == CW_USEDEFAULT) width = height = 0;
    } else if (x == CW_USEDEFAULT || width == CW_USEDEFAULT) {
        default_geometry(x, y, width, height, fills);
    }
    if (width < 0) width = 0;
    if (height < 0) height = 0;

    Window& w = new_window();
    HWND hwnd = w.handle;
    w.window_class = cls;
    w.parent = parent_window->handle;
    w.owner = owner;
    // The visible bit stays off until ShowWindow at the end, so the creation messages reach a
    // hidden window and ShowWindow still sees a change to announce.
    w.style = style & ~WS_VISIBLE;
    w.ex_style = exStyle;
    w.proc = cls->proc;
    w.instance = instance;
    if (style & WS_CHILD) w.id = static_cast<WORD>(menuOrId);
    else w.menu = menuOrId;
    // The extra bytes start at zero, and the size set here is the bound that the window word and
    // long calls check offsets against.
    w.extra.assign(static_cast<size_t>(cls->window_extra), 0);
    w.window_rect = gdi::Rect{x, y, x + width, y + height};
    // Until WM_NCCALCSIZE has been answered the client area equals the whole window. Both
    // rectangles are in the client coordinates of the parent.
    w.client_rect = w.window_rect;
    w.restore_rect = w.window_rect;
    // New windows go on top of their siblings; WS_EX_TOPMOST is not kept apart.
    parent_window->children.insert(parent_window->children.begin(), hwnd);
    // This looks the window up by handle, so it has to come after new_window.
    set_fills_desktop(hwnd, fills);

    CREATESTRUCT cs{};
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    // A child reports the parent as passed, while other windows report the resolved owner, which
    // may differ from the argument.
    cs.hwndParent = (style & WS_CHILD) ? parent : owner;
    cs.cx = static_cast<int16_t>(width);
    cs.cy = static_cast<int16_t>(height);
    cs.x = static_cast<int16_t>(x);
    cs.y = static_cast<int16_t>(y);
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;

    // Zero from WM_NCCREATE refuses the window. The record is already linked to its parent, so it
    // has to go through DestroyWindow.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        DestroyWindow(hwnd);
        return 0;
    }
    // A window procedure may destroy its own window in any of these messages, so the handle is
    // looked up again before the sequence goes on.
    if (!find_window(hwnd)) return 0;
    RECT r = to_RECT(w.window_rect);
    // The handler edits r in place: it goes in as the window rectangle and comes back as the
    // client rectangle.
    SendMessage(hwnd, WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&r));
    if (Window* again = find_window(hwnd)) again->client_rect = from_RECT(r);
    else return 0;

    // Here the refusal is -1, and zero means success, unlike WM_NCCREATE.
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return 0;
    }
    Window* made = find_window(hwnd);
    if (!made) return 0;
    // place_window sends no WM_SIZE or WM_MOVE before this flag is set, so a resize made inside
    // WM_CREATE is silent and the first size message is the one below.
    made->created = true;
    gdi::Rect c = made->client_rect;
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.right - c.left, c.bottom - c.top));
    if (!find_window(hwnd)) return 0;
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(c.left, c.top));
    if (!find_window(hwnd)) return 0;

    if ((style & WS_CHILD) && !(exStyle & WS_EX_NOPARENTNOTIFY))
        SendMessage(parent, WM_PARENTNOTIFY, WM_CREATE, MAKELPARAM(hwnd, made->id));
    if (!find_window(hwnd)) return 0;

    if (style & WS_VISIBLE) {
        int show = SW_SHOW;
        if (style & WS_MAXIMIZE) show = SW_SHOWMAXIMIZED;
        else if (style & WS_MINIMIZE) show = SW_SHOWMINIMIZED;
        // ShowWindow skips placing a window that already carries the bit it is asked to set.
        // Clearing both bits makes it save the restore rectangle and compute the new one.
        if (Window* m = find_window(hwnd)) m->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
        ShowWindow(hwnd, show);
    }
    return find_window(hwnd) ? hwnd : 0;
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param)
{
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId,
                          instance, param);
}

namespace {

// Calls itself for the children. For a window P with an owned window O and a child C the order is
// WM_DESTROY to P, all of O, WM_DESTROY and WM_NCDESTROY to C, then WM_NCDESTROY to P.
void send_destroy(HWND hwnd)
{
    Window* w = find_window(hwnd);
    if (!w) return;
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    // Owned windows go after the owner's WM_DESTROY, as its children do: its
    // procedure may still read everything it made (a combo box's drop-down list
    // is a pop-up owned by the dialog).
    for (HWND other : all_windows()) {
        Window* o = find_window(other);
        if (o && o->owner == hwnd && !o->destroying) DestroyWindow(other);
    }
    w = find_window(hwnd);
    if (!w) return;
    // Works on a copy, because each child removes itself from the list of its parent as it goes.
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) {
        // Marked first, so that a DestroyWindow call from the child's own handler returns at once
        // and does not start a second teardown.
        if (Window* cw = find_window(c)) cw->destroying = true;
        send_destroy(c);
    }
    w = find_window(hwnd);
    if (!w) return;
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    w = find_window(hwnd);
    if (!w) return;
    // The clean-up follows the last message, so timers or messages the procedure adds while
    // handling WM_NCDESTROY are swept up too.
    release_window_dcs(hwnd);
    forget_window_messages(hwnd);
    kill_window_timers(hwnd);
    if (Window* p = find_window(w->parent)) {
        auto& sib = p->children;
        sib.erase(std::remove(sib.begin(), sib.end(), hwnd), sib.end());
    }
    // Owned windows whose destruction was already under way were skipped above and may still name
    // this owner, so the link is cleared before the handle dies.
    for (HWND other : all_windows())
        if (Window* o = find_window(other); o && o->owner == hwnd) o->owner = 0;
    free_window(hwnd);
}

}  // namespace

BOOL DestroyWindow(HWND hwnd)
{
    Window* w = find_window(hwnd);
    if (!w || hwnd == desktop_handle()) return FALSE;
    // A nested call for a window already on its way out reports success and leaves the work to the
    // outer call.
    if (w->destroying) return TRUE;
    w->destroying = true;

    if (w->is_child() && !(w->ex_style & WS_EX_NOPARENTNOTIFY))
        SendMessage(w->parent, WM_PARENTNOTIFY, WM_DESTROY, MAKELPARAM(hwnd, w->id));
    w = find_window(hwnd);
    if (!w) return TRUE;

    if (w->visible()) {
        // The region has to be measured while the window still counts as visible. It is what gets
        // exposed once the bit is cleared.
        gdi::Region was = visible_region(*w, false, false);
        window_going_away(*w, true);
        if ((w = find_window(hwnd)) == nullptr) return TRUE;
        w->style &= ~WS_VISIBLE;
        expose(was, hwnd);
        refresh_live_dcs();
    } else {
        window_going_away(*w, true);
    }
    send_destroy(hwnd);
    refresh_live_dcs();
    return TRUE;
}
