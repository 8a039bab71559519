// DefWindowProc: what a window does with a message it leaves alone. The
// non-client part (frames, hit tests, system commands and keys) is offered to
// the non-client interface first.
#include <cstdlib>
#include <cstring>

#include "platform/gdi.h"
#include "platform/scrollbars.h"
#include "platform/user.h"
#include "backend/backend.h"
#include "user/classes.h"
#include "user/core.h"
#include "user/icon_title.h"
#include "user/nonclient.h"
#include "user/window.h"

using namespace platform;
using namespace platform::user;

namespace {

// The size includes the terminator: with a size of 4, "Hello" is copied as "Hel" and the result is
// 3. A null buffer or a size of 0 copies nothing.
LRESULT copy_text(const Window& w, WPARAM size, LPARAM buffer)
{
    char* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0) return 0;
    size_t n = w.text.size();
    if (n > static_cast<size_t>(size) - 1) n = static_cast<size_t>(size) - 1;
    std::memcpy(out, w.text.data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

// The control's text and background colours are set on the DC it will draw with, and the returned
// brush fills the area behind. The high word of lParam tells the kind of control.
LRESULT ctl_colour(WPARAM dc, LPARAM lParam)
{
    HDC hdc = static_cast<HDC>(dc);
    int kind = HIWORD(lParam);
    if (kind == CTLCOLOR_SCROLLBAR) {
        SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        return GetSysColorBrush(COLOR_SCROLLBAR);
    }
    if (kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX) {
        SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        return GetSysColorBrush(COLOR_WINDOW);
    }
    SetBkColor(hdc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    return GetSysColorBrush(COLOR_BTNFACE);
}

// The wheel on a window with the matching scroll bar shown (and something to
// scroll) moves it three lines a notch; Shift turns it to the horizontal bar. A
// window without that bar hands the turn to its parent.
LRESULT default_wheel(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    const Window* w = find_window(hwnd);
    if (!w) return 0;
    const bool horizontal = GetKeyState(VK_SHIFT) < 0;
    const int bar = horizontal ? SB_HORZ : SB_VERT;
    // Both ends stay 0 when the window lacks the scroll bar style, so the test below fails and the
    // turn goes on to the parent.
    int16_t low = 0, high = 0;
    if (w->style & (horizontal ? WS_HSCROLL : WS_VSCROLL)) GetScrollRange(hwnd, bar, &low, &high);
    if (high > low) {
        // The turn is the signed low word of wParam; positive means away from the user, which
        // scrolls up.
        const int turn = static_cast<int16_t>(wParam);
        const WPARAM code = turn > 0 ? SB_LINEUP : SB_LINEDOWN;
        // With WHEEL_DELTA at 120, a turn of 240 gives 720 / 120 = 6 lines and one of 60 gives 1.
        // Fractions are dropped, so a turn of 30 scrolls nothing yet still counts as handled.
        const int lines = 3 * std::abs(turn) / WHEEL_DELTA;
        // A scroll handler may destroy the window, so it is looked up again before each line.
        for (int i = 0; i < lines && find_window(hwnd); ++i)
            SendMessage(hwnd, horizontal ? WM_HSCROLL : WM_VSCROLL, code, 0);
        return 0;
    }
    // The parent's own default handling may pass the turn further up, until a window can scroll or
    // a top-level window is reached.
    if (w->is_child()) return SendMessage(w->parent, WM_MOUSEWHEEL, wParam, lParam);
    return 0;
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = find_window(hwnd);
    if (!w) return 0;
    LRESULT result = 0;
    if (user::default_message(hwnd, message, wParam, lParam, result)) return result;

    switch (message) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
        // TRUE lets the creation go on; a window procedure that answers 0 to this message stops
        // it.
        return TRUE;
    }
    case WM_NCDESTROY:
        return 0;

    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;

    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        w->text = text ? text : "";
        if (!w->is_child()) {
            w->ncpaint_pending = true;
            // The host window's title follows only the active window, and only if it is a
            // top-level window without an owner.
            if (w->parent == desktop_handle() && w->owner == 0)
                if (auto* b = backend::current(); b && hwnd == GetActiveWindow()) b->set_title(w->text);
            // An icon's title strip grows or shrinks with the lines of its new title.
            if (w->style & WS_MINIMIZE) {
                const int height = user::icon_window_height(hwnd);
                const gdi::Rect r = w->window_rect;
                // The height is compared first so that an icon whose title keeps its number of
                // lines is not resized. SWP_NOMOVE makes the zero position below irrelevant.
                if (r.bottom - r.top != height)
                    SetWindowPos(hwnd, 0, 0, 0, r.right - r.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
        }
        return TRUE;
    }
    case WM_GETTEXT:
        return copy_text(*w, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());

    case WM_PAINT: {
        PAINTSTRUCT ps;
        // The pair draws nothing of its own, but BeginPaint empties the update region. Without it
        // the window would go on being asked to paint.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: {
        HBRUSH brush = w->window_class ? class_background_brush(*w->window_class) : 0;
        // A result of 0 tells the sender that the background has not been erased.
        if (!brush) return 0;
        RECT r;
        GetClientRect(hwnd, &r);
        FillRect(static_cast<HDC>(wParam), &r, brush);
        return 1;
    }
    case WM_ICONERASEBKGND:
        return DefWindowProc(hwnd, WM_ERASEBKGND, wParam, lParam);

    case WM_SETCURSOR: {
        // A parent may choose the cursor for its children. Asked on a child's
        // behalf, a parent only passes the question up: its own class cursor is
        // not the child's, which the child sets itself when no one answers.
        if (w->is_child() && SendMessage(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
        if (static_cast<HWND>(wParam) != hwnd) return FALSE;
        int16_t hit = static_cast<int16_t>(LOWORD(lParam));
        if (hit == HTERROR) {
            SetCursor(LoadCursor(0, IDC_ARROW));
            return FALSE;
        }
        // Over the client area the class cursor is used. A class without one leaves the cursor as
        // it is and answers FALSE.
        if (hit == HTCLIENT) {
            HCURSOR c = w->window_class ? w->window_class->cursor : 0;
            if (c) SetCursor(c);
            return c ? TRUE : FALSE;
        }
        // Elsewhere on the window the arrow is the default, and only the sizing borders and
        // corners get a double arrow along the direction they move.
        LPCSTR shape = IDC_ARROW;
        switch (hit) {
        case HTLEFT: case HTRIGHT: shape = IDC_SIZEWE; break;
        case HTTOP: case HTBOTTOM: shape = IDC_SIZENS; break;
        case HTTOPLEFT: case HTBOTTOMRIGHT: shape = IDC_SIZENWSE; break;
        case HTTOPRIGHT: case HTBOTTOMLEFT: shape = IDC_SIZENESW; break;
        default: break;
        }
        SetCursor(LoadCursor(0, shape));
        return FALSE;
    }
    case WM_MOUSEACTIVATE:
        if (w->is_child()) {
            LRESULT r = SendMessage(w->parent, WM_MOUSEACTIVATE, wParam, lParam);
            // A parent's non-zero answer decides for the child; with none, the click activates the
            // window.
            if (r) return r;
        }
        return MA_ACTIVATE;

    case WM_ACTIVATE:
        // Activation brings the keyboard focus with it, except for a minimised window.
        if (LOWORD(wParam) != WA_INACTIVE && !(w->style & WS_MINIMIZE)) SetFocus(hwnd);
        return 0;

    case WM_CTLCOLOR:
        return ctl_colour(wParam, lParam);

    case WM_SHOWWINDOW:
    case WM_QUERYOPEN:
    case WM_QUERYENDSESSION:
        // TRUE agrees to open the icon or to end the session; WM_SHOWWINDOW only informs and gets
        // 0.
        return message == WM_SHOWWINDOW ? 0 : TRUE;

    case WM_KEYDOWN:
        // F10 is handled as a system key. It is sent through the window's own procedure rather
        // than handled here, so the program can still intercept it.
        if (wParam == VK_F10) return SendMessage(hwnd, WM_SYSKEYDOWN, wParam, lParam);
        return 0;

    case WM_GETMINMAXINFO:
        return 0;

    case WM_MOUSEWHEEL:
        return default_wheel(hwnd, wParam, lParam);

    // A minimised window shows its class icon while dragged; 0 means the class has none.
    case WM_QUERYDRAGICON:
        return w->window_class ? w->window_class->icon : 0;

    default:
        return 0;
    }
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!proc) return 0;
    return proc(hwnd, message, wParam, lParam);
}
