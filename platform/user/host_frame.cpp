// The host window's frame drawn by the program (see host_frame.h).
#include "user/host_frame.h"

#include <cstdlib>

#include "platform/user.h"
#include "user/core.h"
#include "user/frame.h"
#include "user/program_end.h"
#include "user/window.h"

namespace platform::user {

std::vector<HWND> desktop_filling_windows();

namespace {

using backend::HostArea;

bool host_is_undecorated()
{
    const backend::Backend* b = backend::current();
    return b && b->host_frame_is_programs();
}

// The shown top-level window on top at a screen point, or null.
Window* top_level_at(int x, int y)
{
    for (HWND h : desktop().children) {
        Window* w = find_window(h);
        if (w && w->visible() && screen_window_rect(*w).contains(x, y)) return w;
    }
    return nullptr;
}

bool covers_desktop(const Window& w)
{
    const gdi::Rect d = desktop().client_rect;
    const gdi::Rect r = w.window_rect;
    return r.left <= d.left && r.top <= d.top && r.right >= d.right && r.bottom >= d.bottom;
}

HostArea area_for_hit(LRESULT hit)
{
    switch (hit) {
    case HTTOPLEFT: return HostArea::top_left;
    case HTTOP: return HostArea::top;
    case HTTOPRIGHT: return HostArea::top_right;
    case HTRIGHT: return HostArea::right;
    case HTBOTTOMRIGHT: return HostArea::bottom_right;
    case HTBOTTOM: return HostArea::bottom;
    case HTBOTTOMLEFT: return HostArea::bottom_left;
    case HTLEFT: return HostArea::left;
    default: return HostArea::normal;
    }
}

// A press on the caption: the window manager is asked to move the host window
// once the mouse moves a few pixels with the button held. Handing it the press
// itself would let it take the next press too, and no double click would come.
void drag_when_moved(HWND hwnd, POINT start)
{
    constexpr int threshold = 3;
    SetCapture(hwnd);
    AnswerLoop waiting;
    MSG msg;
    bool drag = false;
    for (;;) {
        if (!GetMessage(&msg, 0, 0, 0)) {
            hand_on_quit(msg);
            break;
        }
        if (!find_window(hwnd) || GetCapture() != hwnd) return;
        if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP || msg.message == WM_CANCELMODE) break;
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
            const POINT p = user::screen_point_of(msg);
            if (std::abs(p.x - start.x) > threshold || std::abs(p.y - start.y) > threshold) {
                drag = true;
                break;
            }
            continue;
        }
        if (user::is_mouse_message(msg.message) || (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (GetCapture() == hwnd) ReleaseCapture();
    if (drag) backend::current()->act_on_host(backend::HostAction::drag);
}

}  // namespace

bool frame_is_host_frame(const Window& w)
{
    return host_is_undecorated() && !w.is_child() && w.visible() && !(w.style & WS_MINIMIZE) && covers_desktop(w);
}

HostArea host_area_at(int x, int y)
{
    Window* w = top_level_at(x, y);
    // A disabled window (a modal dialog is up) and a tracking loop keep every press.
    if (!w || !frame_is_host_frame(*w) || (w->style & WS_DISABLED) || GetCapture()) return HostArea::normal;
    // A maximised host is not sized; a frame without a sizing border has no edges to offer.
    if ((w->style & WS_MAXIMIZE) || !(w->style & WS_THICKFRAME)) return HostArea::normal;
    // The default hit test straight from the frame's geometry: the window
    // manager asks from inside the event wait, where no message is sent. The
    // caption's press stays the program's (see drag_when_moved).
    const user::Geometry g = user::geometry_of(w->handle);
    return area_for_hit(user::hit_test(g.layout, g.look, x - g.origin.x, y - g.origin.y));
}

bool host_system_command(const Window& w, WPARAM command, LPARAM position)
{
    if (!frame_is_host_frame(w)) return false;
    backend::Backend* b = backend::current();
    const bool from_mouse = (command & 0x000F) != 0;
    switch (command & 0xFFF0) {
    case SC_MINIMIZE: b->act_on_host(backend::HostAction::minimise); return true;
    case SC_MAXIMIZE: b->act_on_host(backend::HostAction::maximise); return true;
    case SC_RESTORE:
        if (!(w.style & WS_MAXIMIZE)) return false;
        b->act_on_host(backend::HostAction::restore);
        return true;
    case SC_MOVE:
    case SC_SIZE:
        if (w.style & WS_MAXIMIZE) return false;
        if ((command & 0xFFF0) == SC_MOVE && (command & 0x000F) == HTCAPTION) {
            const POINT start{static_cast<int16_t>(LOWORD(position)), static_cast<int16_t>(HIWORD(position))};
            drag_when_moved(w.handle, start);
            return true;
        }
        if (from_mouse) return false;  // an edge's press was the window manager's already
        b->act_on_host((command & 0xFFF0) == SC_MOVE ? backend::HostAction::move : backend::HostAction::size);
        return true;
    default: return false;
    }
}

void follow_host_state(bool maximised)
{
    if (!host_is_undecorated()) return;
    const gdi::Rect d = desktop().client_rect;
    for (HWND h : desktop_filling_windows()) {
        Window* w = find_window(h);
        if (!w || w->is_child() || (w->style & WS_MINIMIZE) || ((w->style & WS_MAXIMIZE) != 0) == maximised) continue;
        gdi::Rect r = d;
        if (maximised) {
            w->restore_rect = d;
            w->style |= WS_MAXIMIZE;
            r = maximised_rect(*w);
        } else {
            w->style &= ~WS_MAXIMIZE;
        }
        SetWindowPos(h, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
}

}  // namespace platform::user
