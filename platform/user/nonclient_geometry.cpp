// The current non-client geometry of a window, and screen points of mouse messages.
#include "platform/user.h"
#include "user/frame.h"
#include "user/menu_bar.h"
#include "user/window.h"

namespace platform::user {

// Works out a window's frame afresh from its current style, menu and metrics on each call and
// keeps nothing, so a result goes stale once the window moves or changes. The frame is settled
// before the menu, because bar_height needs the width left between the side bands. The layout may
// be for a proposed size, but the origin is where the window stands now. An unknown handle gives a
// default Geometry.
Geometry geometry_for(HWND hwnd, int width, int height)
{
    Geometry g;
    user::Window* w = user::find_window(hwnd);
    if (!w) return g;
    const Metrics m = system_metrics();
    g.look = look_of(w->style, w->ex_style, 0);
    if (!w->is_child() && w->menu && !g.look.minimized) {
        int fx = 0;
        switch (g.look.frame) {
        case Frame::thick: fx = m.cxframe; break;
        case Frame::dialog: fx = m.cxdlgframe; break;
        case Frame::border: fx = m.cxborder; break;
        case Frame::none: break;
        }
        g.look.menu_height = user::bar_height(w->menu, width - 2 * fx);
    }
    g.layout = layout_frame(width, height, g.look, m);
    const gdi::Rect r = user::screen_window_rect(*w);
    g.origin = gdi::Point{r.left, r.top};
    return g;
}

Geometry geometry_of(HWND hwnd)
{
    user::Window* w = user::find_window(hwnd);
    if (!w) return Geometry{};
    return geometry_for(hwnd, w->window_rect.right - w->window_rect.left, w->window_rect.bottom - w->window_rect.top);
}

bool is_mouse_message(UINT message)
{
    return (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

POINT screen_point_of(const MSG& msg)
{
    // The words are signed: with the mouse captured, a point ten pixels left of the client area
    // arrives as 0xFFF6 and must become -10, not 65526.
    POINT p{static_cast<int16_t>(LOWORD(msg.lParam)), static_cast<int16_t>(HIWORD(msg.lParam))};
    // WM_NC* mouse messages carry screen coordinates already, so only client ones are converted.
    if (msg.message >= WM_MOUSEMOVE && msg.message <= WM_MBUTTONDBLCLK) ClientToScreen(msg.hwnd, &p);
    return p;
}

}  // namespace platform::user
