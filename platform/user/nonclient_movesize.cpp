// Moving and sizing a window with the mouse or the keyboard, and pressing the
// caption's minimise and maximise buttons. Each runs a small modal loop with
// the mouse captured; messages other than input are dispatched as usual so the
// windows keep painting while the window follows the mouse.
#include <algorithm>

#include "platform/user.h"
#include "user/frame.h"
#include "user/nonclient_state.h"
#include "user/program_end.h"
#include "user/window.h"

namespace platform::user {

namespace {

// Runs modal loops that fetch messages themselves while the window holds the mouse capture: one
// moves or sizes a window, the other follows a press on a caption button. Each looks the window up
// again after every GetMessage, because a message dispatched in the round before may have
// destroyed it. A move applies the total offset to the starting rectangle and places the window at
// once; a button press changes only its look until release, then sends WM_SYSCOMMAND.
constexpr int key_step = 8;

// The window rectangle in its parent's client coordinates.
gdi::Rect parent_rect_of(HWND hwnd)
{
    user::Window* w = user::find_window(hwnd);
    return w ? w->window_rect : gdi::Rect{};
}

gdi::Rect moved_rect(const gdi::Rect& start, int edge, int dx, int dy, int min_w, int min_h)
{
    gdi::Rect r = start;
    if (edge == 0) {  // move
        r.left += dx, r.right += dx, r.top += dy, r.bottom += dy;
        return r;
    }
    // Edges 1 to 8 follow the order of the hit-test codes from HTLEFT: edge 4 gives 10 + 4 - 1 =
    // 13, HTTOPLEFT. Corners set two of the flags below.
    const int hit = HTLEFT + edge - 1;
    const bool left = hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
    const bool right = hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
    const bool top = hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
    const bool bottom = hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
    // The dragged edge stops at the minimum size and the opposite one stays put. For a window from
    // 100 to 300 with a minimum of 112, dragging the left edge by 150 gives min(250, 188) = 188.
    if (left) r.left = std::min(start.left + dx, start.right - min_w);
    if (right) r.right = std::max(start.right + dx, start.left + min_w);
    if (top) r.top = std::min(start.top + dy, start.bottom - min_h);
    if (bottom) r.bottom = std::max(start.bottom + dy, start.top + min_h);
    return r;
}

void place(HWND hwnd, const gdi::Rect& r)
{
    SetWindowPos(hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // Paints now, since WM_PAINT would otherwise wait until the queue has no more mouse moves.
    UpdateWindow(hwnd);
}

bool button_held()
{
    return GetKeyState(VK_LBUTTON) < 0;
}

}  // namespace

void move_or_size(HWND hwnd, UINT command, POINT start_point)
{
    user::Window* w = user::find_window(hwnd);
    if (!w) return;
    // The low four bits of the command carry the edge, so they are masked off before comparing.
    const bool sizing = (command & 0xFFF0) == SC_SIZE;
    if (sizing && !(w->style & WS_THICKFRAME)) return;
    int edge = sizing ? static_cast<int>(command & 0x000F) : 0;
    if (sizing && edge == 0) edge = HTBOTTOMRIGHT - HTLEFT + 1;  // from the menu: the corner
    // Read once at the start, because it decides how the loop ends: by releasing the button, or
    // else by a click or Enter.
    const bool by_mouse = button_held();
    const gdi::Rect start = parent_rect_of(hwnd);
    const int min_w = GetSystemMetrics(SM_CXMINTRACK), min_h = GetSystemMetrics(SM_CYMINTRACK);
    POINT anchor = start_point;
    if (!by_mouse) GetCursorPos(&anchor);
    int dx = 0, dy = 0;

    SetCapture(hwnd);
    user::AnswerLoop waiting;
    MSG msg;
    bool cancelled = false;
    for (;;) {
        if (!GetMessage(&msg, 0, 0, 0)) {
            // GetMessage returned 0, so this is WM_QUIT. The window keeps the place it has
            // reached, as nothing was cancelled.
            user::hand_on_quit(msg);
            break;
        }
        if (!user::find_window(hwnd)) return;
        if (GetCapture() != hwnd && by_mouse) break;  // someone took the mouse away
        if (is_mouse_message(msg.message)) {
            const POINT p = screen_point_of(msg);
            if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP ||
                (!by_mouse && (msg.message == WM_LBUTTONDOWN || msg.message == WM_NCLBUTTONDOWN)))
                break;
            if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
                // Offsets are measured from the anchor and not from the last move, so a window
                // stopped at its minimum size does not drift away from the pointer.
                dx = p.x - anchor.x;
                dy = p.y - anchor.y;
                place(hwnd, moved_rect(start, edge, dx, dy, min_w, min_h));
            }
            continue;
        }
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            switch (msg.wParam) {
            case VK_ESCAPE: cancelled = true; break;
            case VK_RETURN: break;
            case VK_LEFT: dx -= key_step; break;
            case VK_RIGHT: dx += key_step; break;
            case VK_UP: dy -= key_step; break;
            case VK_DOWN: dy += key_step; break;
            default: continue;
            }
            // A break inside the switch leaves only the switch, so the keys that end the loop are
            // tested again here.
            if (msg.wParam == VK_ESCAPE || msg.wParam == VK_RETURN) break;
            place(hwnd, moved_rect(start, edge, dx, dy, min_w, min_h));
            continue;
        }
        if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP || msg.message == WM_CHAR ||
            msg.message == WM_SYSCHAR)
            continue;
        if (msg.message == WM_CANCELMODE) {
            cancelled = true;
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (GetCapture() == hwnd) ReleaseCapture();
    // Without a cancel there is nothing left to do, as each step has already placed the window.
    if (cancelled && user::find_window(hwnd)) place(hwnd, start);
}

void track_caption_button(HWND hwnd, int hit)
{
    NonclientState& st = nonclient_state_of(hwnd);
    auto over = [&](POINT p) {
        // Measured anew for each point, because a dispatched message may have moved or restyled
        // the window.
        const Geometry g = geometry_of(hwnd);
        return hit_test(g.layout, g.look, p.x - g.origin.x, p.y - g.origin.y) == hit;
    };
    // Set before painting, because paint_caption_strip reads it to draw the button pressed.
    st.pressed_button = hit;
    paint_caption(hwnd);
    SetCapture(hwnd);
    bool inside = true;
    user::AnswerLoop waiting;
    MSG msg;
    for (;;) {
        if (!GetMessage(&msg, 0, 0, 0)) {
            user::hand_on_quit(msg);
            inside = false;
            break;
        }
        if (!user::find_window(hwnd)) return;
        if (GetCapture() != hwnd) {
            inside = false;
            break;
        }
        if (is_mouse_message(msg.message)) {
            const POINT p = screen_point_of(msg);
            const bool now = over(p);
            if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) {
                // Where the button is released decides: sliding off before letting go drops the
                // command, sliding back on restores it.
                inside = now;
                break;
            }
            if (now != inside) {
                inside = now;
                // Fetched again instead of using st, since a dispatched message may have replaced
                // the record.
                nonclient_state_of(hwnd).pressed_button = now ? hit : 0;
                paint_caption(hwnd);
            }
            continue;
        }
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
            inside = false;
            break;
        }
        if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (GetCapture() == hwnd) ReleaseCapture();
    // The button is drawn raised before the command is sent, so it does not stay pressed while the
    // command runs.
    nonclient_state_of(hwnd).pressed_button = 0;
    paint_caption(hwnd);
    if (!inside) return;
    user::Window* w = user::find_window(hwnd);
    if (!w) return;
    UINT command = SC_MINIMIZE;
    if (hit == HTMAXBUTTON) command = (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
    SendMessage(hwnd, WM_SYSCOMMAND, command, 0);
}

}  // namespace platform::user
