// The non-client interface DefWindowProc calls: client rectangles, hit tests,
// and the default handling of the non-client, system-command and system-key
// messages, which hands on to the frame painter, the move / size loop, the
// scroll bars and the menus.
#include "user/nonclient.h"

#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/menus.h"
#include "platform/scrollbars.h"
#include "platform/user.h"
#include "user/classes.h"
#include "user/frame.h"
#include "user/host_frame.h"
#include "user/mdi_client.h"
#include "user/menu_bar.h"
#include "user/menu_track.h"
#include "user/nonclient_state.h"
#include "user/scrollbar_track.h"
#include "user/window.h"

namespace platform::user {

using platform::user::Geometry;

// Lays the window out at the size of the given rectangle, not its present one, so WM_NCCALCSIZE
// can ask about a size not yet taken. The layout counts from the window's corner, hence the
// offsets: a window at (10, 20) whose client starts at (4, 24) gets a client corner of (14, 44).
// An unknown window gets its rectangle back whole.
RECT client_rect_for(HWND hwnd, const RECT& window_rect)
{
    Window* w = find_window(hwnd);
    if (!w) return window_rect;
    const Geometry g = user::geometry_for(hwnd, window_rect.right - window_rect.left,
                                        window_rect.bottom - window_rect.top);
    RECT r;
    r.left = static_cast<int16_t>(window_rect.left + g.layout.client.left);
    r.top = static_cast<int16_t>(window_rect.top + g.layout.client.top);
    r.right = static_cast<int16_t>(window_rect.left + g.layout.client.right);
    r.bottom = static_cast<int16_t>(window_rect.top + g.layout.client.bottom);
    return r;
}

void adjust_window_rect(RECT& rect, DWORD style, bool has_menu, DWORD ex_style)
{
    // With no window to measure, a menu counts as a single row of SM_CYMENU, 18.
    const user::Look look = user::look_of(style, ex_style, has_menu ? GetSystemMetrics(SM_CYMENU) : 0);
    int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    user::adjust_for(look, user::system_metrics(), l, t, r, b);
    rect = RECT{static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(r), static_cast<int16_t>(b)};
}

void frame_thickness(DWORD style, DWORD ex_style, int& fx, int& fy)
{
    user::frame_thickness(user::look_of(style, ex_style, 0), user::system_metrics(), fx, fy);
}

namespace {

// Keys arrive at the focused window, often a child, but the Alt state and the menu commands belong
// to its top-level window. Without one, the handle itself is used.
HWND top_level_handle(HWND hwnd)
{
    Window* w = top_level_of(find_window(hwnd));
    return w ? w->handle : hwnd;
}

HCURSOR sizing_cursor(int hit)
{
    switch (hit) {
    case HTLEFT:
    case HTRIGHT: return LoadCursor(0, IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM: return LoadCursor(0, IDC_SIZENS);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return LoadCursor(0, IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return LoadCursor(0, IDC_SIZENESW);
    default: return 0;
    }
}

// The class menu of a top-level window, when it was created without one.
void attach_class_menu(Window& w)
{
    // Children are passed over here and in on_ncdestroy, so attaching and destroying agree on
    // which windows own a menu. A menu given at creation wins over the class's.
    if (w.is_child() || w.menu || !w.window_class) return;
    const WindowClass& c = *w.window_class;
    if (c.menu_is_number) w.menu = LoadMenu(c.instance, MAKEINTRESOURCE(c.menu_number));
    else if (!c.menu_name.empty()) w.menu = LoadMenu(c.instance, c.menu_name.c_str());
}

// A press on a child's frame brings it forward and activates it first.
void activate_for_click(Window& w)
{
    // A child is told by message and left to respond; a top-level window is activated directly,
    // unless it is active already.
    if (w.is_child()) {
        SendMessage(w.handle, WM_CHILDACTIVATE, 0, 0);
    } else if (GetActiveWindow() != w.handle) {
        SetActiveWindow(w.handle);
    }
}

// Turns a press on the frame into a system command or a tracking loop; false means the hit code is
// not handled here. Activation sends messages, and a program may destroy the window in answer, so
// find_window is asked again before `w` or the handle is used further.
bool left_button_down(HWND hwnd, Window& w, int hit, LPARAM lParam)
{
    switch (hit) {
    case HTCAPTION:
        activate_for_click(w);
        // The lookup must come first: `w` may be gone by now, and reading its style would touch
        // freed memory.
        if (find_window(hwnd) && !(w.style & WS_MAXIMIZE))
            SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
        return true;
    case HTSYSMENU:
        activate_for_click(w);
        if (find_window(hwnd)) SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, lParam);
        return true;
    case HTMENU:
        // The low four bits are zero here, which system_command reads as the menu bar; HTSYSMENU
        // in them means the system menu.
        SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU, lParam);
        return true;
    case HTMINBUTTON:
    case HTMAXBUTTON:
        activate_for_click(w);
        if (find_window(hwnd)) user::track_caption_button(hwnd, hit);
        return true;
    case HTVSCROLL:
    case HTHSCROLL:
        if (w.is_child() && !(w.style & WS_CAPTION)) {
            // Plain children with bars (the MDI client) keep the activation where it is.
        } else {
            activate_for_click(w);
        }
        if (find_window(hwnd))
            user::track_window_bar(hwnd, hit == HTVSCROLL ? SB_VERT : SB_HORZ,
                                     POINT{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))});
        return true;
    case HTLEFT:
    case HTRIGHT:
    case HTTOP:
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTBOTTOM:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
        activate_for_click(w);
        // The edge goes into the low four bits, counted from 1 at HTLEFT (10): HTBOTTOMRIGHT (17)
        // gives 17 - 10 + 1 = 8.
        if (find_window(hwnd)) SendMessage(hwnd, WM_SYSCOMMAND, SC_SIZE + (hit - HTLEFT + 1), lParam);
        return true;
    case HTBORDER:
    case HTGROWBOX:
        activate_for_click(w);
        return true;
    default:
        return false;
    }
}

void system_command(HWND hwnd, Window& w, WPARAM wParam, LPARAM lParam)
{
    // Screen coordinates are signed 16-bit values: a low word of 0xFFFE is x = -2. For SC_KEYMENU
    // lParam carries a character instead, and the point goes unused.
    const POINT pt{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    // The host has first refusal; once it takes a command, nothing below runs.
    if (host_system_command(w, wParam, lParam)) return;
    // The low four bits carry a hit code or edge, so they are masked off to find the command:
    // SC_MOVE | HTCAPTION, 0xF012, becomes 0xF010.
    switch (wParam & 0xFFF0) {
    case SC_MOVE:
    case SC_SIZE:
        // Checked again because the command can also come from elsewhere than a caption press.
        // wParam is passed whole, as the loop needs the edge in its low bits.
        if (!(w.style & WS_MAXIMIZE)) user::move_or_size(hwnd, wParam, pt);
        break;
    case SC_CLOSE:
        // WM_CLOSE is only a request, which the program may refuse. A window without a class
        // counts as closable.
        if (!w.window_class || !(w.window_class->style & CS_NOCLOSE)) SendMessage(hwnd, WM_CLOSE, 0, 0);
        break;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); break;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
    case SC_MOUSEMENU:
        if ((wParam & 0x000F) == HTSYSMENU) user::track_system_menu(hwnd, true);
        else user::track_bar_by_mouse(hwnd, pt);
        break;
    case SC_KEYMENU:
        user::track_bar_by_key(hwnd, static_cast<char>(lParam & 0xFF));
        break;
    case SC_VSCROLL:
    case SC_HSCROLL:
        user::track_window_bar(hwnd, (wParam & 0xFFF0) == SC_VSCROLL ? SB_VERT : SB_HORZ, pt);
        break;
    default: break;
    }
}

void erase_icon(HWND hwnd, HDC dc)
{
    // A class icon is drawn over the parent's background; a window that paints
    // its own icon gets its own background first, as its client area would.
    Window* w = find_window(hwnd);
    Window* p = w ? find_window(w->parent) : nullptr;
    // The brush is sought in order: the window's own class if it has no icon, the parent's class,
    // then a system colour. That last is the workspace colour under a parent that is itself a
    // child, as an MDI client is, and the desktop colour otherwise.
    HBRUSH brush = 0;
    if (w && w->window_class && !w->window_class->icon) brush = class_background_brush(*w->window_class);
    if (!brush && p && p->window_class) brush = class_background_brush(*p->window_class);
    if (!brush) brush = GetSysColorBrush(p && p->is_child() ? COLOR_APPWORKSPACE : COLOR_BACKGROUND);
    RECT r{};
    GetClientRect(hwnd, &r);
    FillRect(dc, &r, brush);
}

void on_nccreate(HWND hwnd, Window& w)
{
    user::reset_nonclient_state(hwnd);
    user::ensure_client_class();
    attach_class_menu(w);
}

void on_ncdestroy(HWND hwnd, Window& w)
{
    user::forget_nonclient_state(hwnd);
    // A top-level window owns its menu, so both end together; the field is cleared so that no
    // later step finds the dead handle.
    if (!w.is_child() && w.menu) {
        DestroyMenu(w.menu);
        w.menu = 0;
    }
}

// The layout is relative to the window, so the screen point is shifted first: with the origin at
// (100, 50), the point (104, 60) is tested as (4, 10).
LRESULT hit_test_at(HWND hwnd, LPARAM at)
{
    const Geometry g = user::geometry_of(hwnd);
    const int x = static_cast<int16_t>(LOWORD(at)) - g.origin.x;
    const int y = static_cast<int16_t>(HIWORD(at)) - g.origin.y;
    return user::hit_test(g.layout, g.look, x, y);
}

// False when the pointer is not on a sizing border (the default cursor stays).
bool set_sizing_cursor(HWND hwnd, const Window& w, HWND over, LPARAM hit)
{
    // `over` can be a child that passed the message up, and its hit code says nothing about this
    // frame. Maximized and minimized windows cannot be sized by their borders.
    if (over != hwnd || (w.style & (WS_MAXIMIZE | WS_MINIMIZE))) return false;
    HCURSOR c = sizing_cursor(static_cast<int16_t>(LOWORD(hit)));
    if (!c) return false;
    SetCursor(c);
    return true;
}

// The order matters: an icon is restored wherever it is hit, before its caption or system-menu box
// is considered. Hits that match no branch are still consumed.
bool left_double_click(HWND hwnd, Window& w, WPARAM hit, LPARAM at)
{
    if (w.style & WS_MINIMIZE) {
        SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, at);
    } else if (hit == HTCAPTION && (w.style & WS_MAXIMIZEBOX)) {
        SendMessage(hwnd, WM_SYSCOMMAND, (w.style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, at);
    } else if (hit == HTSYSMENU) {
        SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, at);
    } else if (hit == HTVSCROLL || hit == HTHSCROLL) {
        // The second press of a fast pair counts as a plain press, so rapid clicking on a scroll
        // bar keeps scrolling.
        return left_button_down(hwnd, w, static_cast<int16_t>(hit), at);
    }
    return true;
}

// F10 opens the menu bar; any other key means a later Alt release does not.
bool key_down(HWND hwnd, WPARAM key)
{
    user::nonclient_state_of(top_level_handle(hwnd)).alt_alone = false;
    if (key != VK_F10) return false;
    SendMessage(top_level_handle(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
    return true;
}

void sys_key_down(HWND hwnd, WPARAM key, LPARAM flags)
{
    const HWND top = top_level_handle(hwnd);
    user::NonclientState& st = user::nonclient_state_of(top);
    const bool repeat = (flags & (1L << 30)) != 0;
    if (key == VK_MENU) {
        // Bit 30 is set on auto-repeat. Only the first press arms the flag, and any other key
        // disarms it: in Alt down, F down, Alt up, the F clears it and the release opens nothing.
        if (!repeat) st.alt_alone = true;
        return;
    }
    st.alt_alone = false;
    // Bit 29 says Alt is held. The close is posted, so it runs after this key message has returned
    // rather than destroying the window inside it.
    if (key == VK_F4 && (flags & (1L << 29))) PostMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
    else if (key == VK_F10) SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
}

// Alt pressed and released alone opens the menu bar.
void sys_key_up(HWND hwnd, WPARAM key)
{
    const HWND top = top_level_handle(hwnd);
    user::NonclientState& st = user::nonclient_state_of(top);
    if (key == VK_MENU && st.alt_alone) {
        // Cleared before the send, because the menu's modal loop runs inside that call and `st`
        // should not be touched after it.
        st.alt_alone = false;
        SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
    }
}

// Alt+letter opens the menu bar at the item of that mnemonic.
void sys_char(HWND hwnd, WPARAM ch, LPARAM flags)
{
    if (!(flags & (1L << 29))) return;
    const HWND top = top_level_handle(hwnd);
    user::nonclient_state_of(top).alt_alone = false;
    // Tab and Escape with Alt are not mnemonics. Space does pass, and leads to the system menu.
    if (ch != VK_TAB && ch != VK_ESCAPE) SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, ch);
}

// An icon's background: the program may erase it (WM_ICONERASEBKGND), else the
// platform does. False for a window that is no icon.
bool erase_background(HWND hwnd, const Window& w, HDC dc, LRESULT& result)
{
    if (!(w.style & WS_MINIMIZE)) return false;
    // A program that passes this message on to the default handling gets erase_icon and a result
    // of 1 there, so the icon is not erased a second time below.
    result = SendMessage(hwnd, WM_ICONERASEBKGND, dc, 0);
    if (!result) {
        erase_icon(hwnd, dc);
        result = 1;
    }
    return true;
}

// An icon of a class with an icon shows that icon; other icons paint themselves.
bool paint_class_icon(HWND hwnd, const Window& w)
{
    if (!(w.style & WS_MINIMIZE) || !w.window_class || !w.window_class->icon) return false;
    PAINTSTRUCT ps;
    // BeginPaint also validates the update region; without the pair, WM_PAINT would keep coming
    // back.
    HDC dc = BeginPaint(hwnd, &ps);
    DrawIcon(dc, 0, 0, w.window_class->icon);
    EndPaint(hwnd, &ps);
    return true;
}

// A child's caption (a document's, or its icon title) shows the new text at once.
bool set_child_caption(HWND hwnd, Window& w, const char* text)
{
    // WS_CAPTION is two bits, and WS_BORDER is one of them, so the comparison with the full mask
    // keeps merely bordered children out. For false, the caller goes on to store the text itself.
    if (!w.is_child() || !((w.style & WS_CAPTION) == WS_CAPTION || (w.style & WS_MINIMIZE))) return false;
    w.text = text ? text : "";
    user::paint_caption(hwnd);
    return true;
}

}  // namespace

// True means the message is finished and `result` is its answer; false lets the caller continue
// with its own handling. `result` is zeroed first, so a handled case sets it only when the answer
// is not 0.
bool default_message(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    Window* w = find_window(hwnd);
    if (!w) return false;
    result = 0;
    switch (message) {
    case WM_NCCREATE:
        on_nccreate(hwnd, *w);
        return false;  // the window core goes on (title, ...)
    case WM_NCDESTROY: on_ncdestroy(hwnd, *w); return false;
    case WM_NCCALCSIZE:
        // The rectangle is rewritten in place: the window's goes in, the client's comes out.
        if (auto* r = reinterpret_cast<RECT*>(lParam)) *r = client_rect_for(hwnd, *r);
        return true;
    case WM_NCHITTEST: result = hit_test_at(hwnd, lParam); return true;
    case WM_NCPAINT: user::paint_frame(hwnd); return true;
    case WM_NCACTIVATE:
        // Stored before the repaint, so the caption can be drawn in the new state. The TRUE lets
        // the activation change proceed.
        w->nc_active = wParam != 0;
        user::paint_caption(hwnd);
        result = TRUE;
        return true;
    case WM_SETCURSOR:
        if (!set_sizing_cursor(hwnd, *w, static_cast<HWND>(wParam), lParam)) return false;
        result = TRUE;
        return true;
    case WM_NCLBUTTONDOWN: return left_button_down(hwnd, *w, static_cast<int16_t>(wParam), lParam);
    case WM_NCLBUTTONDBLCLK: return left_double_click(hwnd, *w, wParam, lParam);
    // These have no default action here; they are consumed with a result of 0.
    case WM_NCLBUTTONUP:
    case WM_NCMOUSEMOVE:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_NCMBUTTONDBLCLK: return true;
    case WM_SYSCOMMAND: system_command(hwnd, *w, wParam, lParam); return true;
    case WM_KEYDOWN: return key_down(hwnd, wParam);
    case WM_SYSKEYDOWN: sys_key_down(hwnd, wParam, lParam); return true;
    case WM_SYSKEYUP: sys_key_up(hwnd, wParam); return true;
    case WM_SYSCHAR: sys_char(hwnd, wParam, lParam); return true;
    case WM_ERASEBKGND: return erase_background(hwnd, *w, static_cast<HDC>(wParam), result);
    case WM_ICONERASEBKGND:
        erase_icon(hwnd, static_cast<HDC>(wParam));
        result = 1;
        return true;
    case WM_PAINT: return paint_class_icon(hwnd, *w);
    case WM_SETTEXT:
        if (!set_child_caption(hwnd, *w, reinterpret_cast<const char*>(lParam))) return false;
        result = TRUE;
        return true;
    default: return false;
    }
}

}  // namespace platform::user
