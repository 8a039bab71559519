// Tracking a press on a scroll bar: arrows and page areas repeat on a timer
// while held over the part they started on; the thumb follows the mouse and
// reports the position it stands for.
#include <algorithm>

#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/scrollbars.h"
#include "platform/user.h"
#include "user/frame.h"
#include "user/program_end.h"
#include "user/scrollbar_geometry.h"
#include "user/scrollbar_track.h"
#include "user/window.h"

namespace platform::user {

namespace {

// Turns a held mouse button on a scroll bar into a run of scroll messages, using a message loop of
// its own that ends on release, Escape, loss of capture or quit. Both entry points hand a screen
// point to track, which measures the bar, finds the part hit and then measures again on mouse
// moves and timer ticks, because handlers may have changed the range or moved the window. What is
// pressed or dragged is kept in the window's NonclientState, set before the loop and reset after
// it. Sent and dispatched messages run program code that can destroy the window, so it is looked
// up again afterwards.
constexpr UINT repeat_timer = 0xFEF0;
constexpr UINT first_delay_ms = 400;
constexpr UINT repeat_ms = 50;

struct Where {
    gdi::Rect screen;  // the bar on the screen
    gdi::Rect local;   // the same in the coordinates its DC uses
    bool vertical = false;
    bool window_dc = false;
};

// Fills in the bar's place and returns false when its rectangle is empty. A control's bar is its
// whole client area; a window's bar comes from the frame layout and is shifted by the window
// origin.
bool find_bar(HWND hwnd, int bar, Where& out)
{
    if (bar == SB_CTL) {
        RECT rc{};
        GetClientRect(hwnd, &rc);
        POINT o{0, 0};
        ClientToScreen(hwnd, &o);
        out.local = gdi::Rect{rc.left, rc.top, rc.right, rc.bottom};
        out.screen = gdi::Rect{o.x + rc.left, o.y + rc.top, o.x + rc.right, o.y + rc.bottom};
        out.vertical = (GetWindowLong(hwnd, GWL_STYLE) & SBS_VERT) != 0;
        out.window_dc = false;
        return !out.local.empty();
    }
    const user::Geometry g = user::geometry_of(hwnd);
    out.local = bar == SB_VERT ? g.layout.vscroll : g.layout.hscroll;
    out.screen = out.local;
    out.screen.left += g.origin.x, out.screen.right += g.origin.x;
    out.screen.top += g.origin.y, out.screen.bottom += g.origin.y;
    out.vertical = bar == SB_VERT;
    out.window_dc = true;
    return !out.local.empty();
}

// Works along the bar's own axis: a vertical bar of 16 by 200 gives length 200 and across 16, and
// a horizontal bar swaps the two sides.
ScrollBarLayout layout_of(HWND hwnd, int bar, const Where& where)
{
    const user::BarState& s = state_of_bar(hwnd, bar);
    const int length = where.vertical ? where.local.bottom - where.local.top : where.local.right - where.local.left;
    const int across = where.vertical ? where.local.right - where.local.left : where.local.bottom - where.local.top;
    return layout_scroll_bar(length, across, s.min, s.max, s.pos);
}

// Measures from the start of the bar, as the layout does: with screen.top at 100, a point at y 130
// gives 30. The result may be negative or lie past the end.
int along_of(const Where& where, POINT p)
{
    return where.vertical ? p.y - where.screen.top : p.x - where.screen.left;
}

// Checks the cross axis alone, with the bar's thickness as slack: a vertical bar from x 300 to 316
// accepts 284 to 331.
bool near_bar(const Where& where, POINT p)
{
    // The classic slack: a press keeps working a little beside the bar.
    const int slack = where.vertical ? where.screen.right - where.screen.left : where.screen.bottom - where.screen.top;
    if (where.vertical) return p.x >= where.screen.left - slack && p.x < where.screen.right + slack;
    return p.y >= where.screen.top - slack && p.y < where.screen.bottom + slack;
}

// The position travels as 16 bits, so -1 arrives as 65535. The handler runs before this returns
// and may destroy the window.
void notify(HWND hwnd, int bar, bool vertical, int code, int pos)
{
    HWND target = hwnd;
    WORD control = 0;
    if (bar == SB_CTL) {
        target = GetParent(hwnd);
        control = hwnd;
    }
    if (!target) return;
    SendMessage(target, vertical ? WM_VSCROLL : WM_HSCROLL, static_cast<WPARAM>(code),
                MAKELPARAM(static_cast<WORD>(pos), control));
}

void track(HWND hwnd, int bar, POINT screen_point)
{
    Where where;
    if (!find_bar(hwnd, bar, where)) return;
    const user::BarState& s = state_of_bar(hwnd, bar);
    ScrollBarLayout L = layout_of(hwnd, bar, where);
    const int along = along_of(where, screen_point);
    const ScrollPart part = hit_part(L, along);
    if (part == ScrollPart::none || !IsWindowEnabled(hwnd)) return;
    if (part == ScrollPart::line_up && (s.disabled & ESB_DISABLE_LTUP)) return;
    if (part == ScrollPart::line_down && (s.disabled & ESB_DISABLE_RTDN)) return;

    const bool vertical = where.vertical;
    const int code = scroll_code_of(part);
    // Keeps the thumb at the same distance from the mouse: pressed at 50 with the thumb at 42,
    // grab is 8, so a move to 60 puts the thumb at 52.
    const int grab = along - L.thumb_start;
    const int original_pos = s.pos;
    const int original_thumb = L.thumb_start;
    int last_pos = s.pos;
    {
        user::NonclientState& st = user::nonclient_state_of(hwnd);
        st.tracked_bar = bar;
        st.pressed_part = part;
        st.drag_thumb = part == ScrollPart::thumb ? L.thumb_start : -1;
    }
    redraw_bar(hwnd, bar);
    // Capture is also what keeps the loop running: once another window takes it, tracking ends.
    SetCapture(hwnd);
    if (part != ScrollPart::thumb) {
        notify(hwnd, bar, vertical, code, 0);
        SetTimer(hwnd, repeat_timer, first_delay_ms, nullptr);
    }

    bool over = true;
    user::AnswerLoop waiting;
    MSG msg;
    for (;;) {
        // If a handler destroyed the window there is nothing to reset, as its frame state was
        // freed with it.
        if (!user::find_window(hwnd)) return;
        if (GetCapture() != hwnd) break;
        if (!GetMessage(&msg, 0, 0, 0)) {
            user::hand_on_quit(msg);
            break;
        }
        if (!user::find_window(hwnd)) return;
        // No mouse message gets past this block to DispatchMessage, so windows do not react to
        // clicks while a bar is tracked.
        if (user::is_mouse_message(msg.message)) {
            const POINT p = user::screen_point_of(msg);
            if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) break;
            if (msg.message != WM_MOUSEMOVE && msg.message != WM_NCMOUSEMOVE) continue;
            find_bar(hwnd, bar, where);
            L = layout_of(hwnd, bar, where);
            if (part == ScrollPart::thumb) {
                const int travel_end = L.track_end - L.thumb_size;
                // Dragged far beside the bar, the thumb goes back where it started.
                const bool near = near_bar(where, p);
                const int start = near ? std::clamp(along_of(where, p) - grab, L.track_start, travel_end)
                                       : original_thumb;
                // Looked up afresh, since a handler may have set a new range since the last move.
                const user::BarState& now = state_of_bar(hwnd, bar);
                const int pos = near ? position_from_thumb(L, now.min, now.max, start) : original_pos;
                user::nonclient_state_of(hwnd).drag_thumb = start;
                // Several pixels can stand for one position, so the program hears of changes only,
                // while the thumb is redrawn on each move.
                if (pos != last_pos) {
                    last_pos = pos;
                    notify(hwnd, bar, vertical, SB_THUMBTRACK, pos);
                }
                redraw_bar(hwnd, bar);
            } else {
                const bool now_over = near_bar(where, p) && hit_part(L, along_of(where, p)) == part;
                if (now_over != over) {
                    over = now_over;
                    user::nonclient_state_of(hwnd).pressed_part = over ? part : ScrollPart::none;
                    redraw_bar(hwnd, bar);
                }
            }
            continue;
        }
        if (msg.message == WM_TIMER && msg.hwnd == hwnd && msg.wParam == repeat_timer) {
            if (part != ScrollPart::thumb) {
                // Page areas stop once the thumb has reached the mouse.
                POINT p{};
                // take_due_timer leaves the point in a WM_TIMER message at zero, so the mouse has
                // to be asked for.
                GetCursorPos(&p);
                find_bar(hwnd, bar, where);
                L = layout_of(hwnd, bar, where);
                over = near_bar(where, p) && hit_part(L, along_of(where, p)) == part;
                if (over) notify(hwnd, bar, vertical, code, 0);
                // Setting the same id again replaces the timer, so the first wait of 400 ms
                // becomes 50 and counts from the handler's return: messages go out at about 0,
                // 400, 450 and 500 ms. It is set even when the mouse is off the part, so repeats
                // resume when it comes back.
                SetTimer(hwnd, repeat_timer, repeat_ms, nullptr);
            }
            continue;
        }
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) break;
        if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    KillTimer(hwnd, repeat_timer);
    if (GetCapture() == hwnd) ReleaseCapture();
    {
        // Reset before the closing messages, so a handler that repaints the bar finds no part
        // pressed.
        user::NonclientState& st = user::nonclient_state_of(hwnd);
        st.tracked_bar = -1;
        st.pressed_part = ScrollPart::none;
        st.drag_thumb = -1;
    }
    if (part == ScrollPart::thumb) notify(hwnd, bar, vertical, SB_THUMBPOSITION, last_pos);
    if (user::find_window(hwnd)) notify(hwnd, bar, vertical, SB_ENDSCROLL, 0);
    if (user::find_window(hwnd)) redraw_bar(hwnd, bar);
}

}  // namespace

// The reference points into the window's own record, so it should not be kept across a message
// that may destroy the window.
user::BarState& state_of_bar(HWND hwnd, int bar)
{
    user::NonclientState& st = user::nonclient_state_of(hwnd);
    if (bar == SB_CTL) return st.control;
    return st.bars[bar == SB_VERT ? 1 : 0];
}

void track_control(HWND control, POINT client_point)
{
    ClientToScreen(control, &client_point);
    track(control, SB_CTL, client_point);
}

void track_window_bar(HWND hwnd, int bar, POINT screen_point)
{
    track(hwnd, bar, screen_point);
}

// The kind of DC must match the coordinates find_bar gave: a window DC for a window's bars, a
// client DC for a control.
void redraw_bar(HWND hwnd, int bar)
{
    user::Window* w = user::find_window(hwnd);
    if (!w || !user::really_visible(*w)) return;
    Where where;
    if (!find_bar(hwnd, bar, where)) return;
    HDC dc = where.window_dc ? GetWindowDC(hwnd) : GetDC(hwnd);
    if (!dc) return;
    paint_scroll_bar(hwnd, bar, dc, where.local);
    ReleaseDC(hwnd, dc);
}

}  // namespace platform::user
