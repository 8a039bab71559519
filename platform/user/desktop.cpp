// The desktop window (the host window's whole area), its size following the
// screen, the host window's own events (resized, closed, going away), and the clean slate a
// test driver asks for between programs.
#include <algorithm>

#include "platform/gdi.h"
#include "platform/user.h"

#include "backend/backend.h"
#include "gdi/objects.h"
#include "gdi/surface.h"
#include "user/classes.h"
#include "user/core.h"
#include "user/desktop.h"
#include "user/host_frame.h"
#include "user/drop_files.h"
#include "user/program_end.h"
#include "user/queue.h"
#include "user/user_state.h"
#include "user/window.h"

using namespace platform;
using namespace platform::user;

namespace platform::user {
std::vector<HWND> desktop_filling_windows();
}  // namespace platform::user

namespace {

// The desktop paints itself in the background colour, treats each point as client area and ignores
// WM_CLOSE, so it cannot be closed like a program's window. Other messages get the default
// handling.
LRESULT desktop_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND) {
        RECT r;
        GetClientRect(hwnd, &r);
        FillRect(static_cast<HDC>(wParam), &r, GetSysColorBrush(COLOR_BACKGROUND));
        return 1;
    }
    if (message == WM_NCHITTEST) return HTCLIENT;
    if (message == WM_SETCURSOR) {
        SetCursor(LoadCursor(0, IDC_ARROW));
        return TRUE;
    }
    if (message == WM_CLOSE) return 0;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

namespace platform::user {

void ensure_desktop()
{
    Window& d = desktop();
    // The procedure doubles as the sign that the desktop is set up, so later calls cost nothing
    // and do not change its size.
    if (d.proc) return;
    backend::set_host_area_query(host_area_at);
    d.proc = desktop_proc;
    const gdi::Surface& s = gdi::screen();
    d.window_rect = d.client_rect = gdi::Rect{0, 0, s.width, s.height};
    d.text = "Desktop";
    invalidate_whole(d);
}

void set_desktop_size(int width, int height)
{
    ensure_desktop();
    Window& d = desktop();
    d.window_rect = d.client_rect = gdi::Rect{0, 0, width, height};
    invalidate_whole(d);
    // Moving a window runs program code that may destroy others, so the loops go by handle and
    // look each window up when its turn comes.
    for (HWND h : desktop_filling_windows()) {
        Window* w = find_window(h);
        if (!w) continue;
        // Maximised or an icon, it fills the new size once restored.
        if (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) w->restore_rect = gdi::Rect{0, 0, width, height};
        else MoveWindow(h, 0, 0, width, height, TRUE);
    }
    // Maximised windows are fitted after the desktop has its new size, which their own rectangle
    // depends on.
    for (HWND h : all_windows())
        if (Window* w = find_window(h); w && !w->is_child() && (w->style & WS_MAXIMIZE)) {
            const gdi::Rect r = maximised_rect(*w);
            MoveWindow(h, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
        }
    // The live DCs come last, once the windows have their final places.
    refresh_live_dcs();
}

void handle_host_event(const backend::InputEvent& e)
{
    using K = backend::InputEvent::Kind;
    switch (e.kind) {
    case K::call:
        if (e.call) e.call();
        break;
    case K::host_resized: {
        // The clamp keeps the screen at least one pixel each way: a host size of 0 by 300 becomes
        // 1 by 300.
        const int width = std::clamp(e.x, 1, backend::max_screen_side);
        const int height = std::clamp(e.y, 1, backend::max_screen_side);
        const gdi::Surface& s = gdi::screen();
        // The screen surface is replaced before the windows are laid out, so what they draw in
        // response goes to the new one. An unchanged size keeps the old surface.
        if (width != s.width || height != s.height) gdi::init_screen(width, height, s.depth);
        set_desktop_size(width, height);
        break;
    }
    case K::host_close: {
        HWND target = GetActiveWindow();
        // With no active window, or a disabled one, the request goes to the first visible
        // top-level window without an owner. If none is found, a disabled active window still gets
        // it.
        if (!target || !IsWindowEnabled(target)) {
            for (HWND h : desktop().children)
                if (Window* w = find_window(h); w && !w->owner && w->visible()) {
                    target = h;
                    break;
                }
        }
        // WM_CLOSE is posted, so the program meets it in its message loop and may ask before
        // closing. With no window to ask, the loop itself is told to quit.
        if (target) PostMessage(target, WM_CLOSE, 0, 0);
        else PostQuitMessage(0);
        break;
    }
    case K::host_end: request_program_end(); break;
    case K::host_state: follow_host_state(e.x != 0); break;
    case K::file_dropped: deliver_dropped_file(e.path); break;
    default: break;
    }
}

void resize_host_to(int width, int height)
{
    if (auto* b = backend::current()) b->resize_host(width, height);
}

void reset_user_state_for_tests()
{
    // Windows first, while their procedures can still be called.
    std::vector<HWND> tops = desktop().children;
    // The loop runs over a copy, because destroying windows changes the desktop's own list of
    // children.
    for (HWND h : tops) DestroyWindow(h);
    // Windows that remain after that are freed directly; the desktop itself is kept.
    for (HWND h : all_windows())
        if (h != desktop_handle()) free_window(h);
    desktop().children.clear();
    user_state() = UserState{};
    reset_drops_for_tests();
    reset_classes();
    gdi::free_all_but_stock_objects();
    ensure_desktop();
    const gdi::Surface& s = gdi::screen();
    Window& d = desktop();
    // ensure_desktop leaves a desktop that is already set up alone, so its rectangle is matched to
    // the current screen here.
    d.window_rect = d.client_rect = gdi::Rect{0, 0, s.width, s.height};
    invalidate_whole(d);
}

}  // namespace platform::user
