// Raw input to messages. Mouse: the window under the pointer (or the capture)
// answers WM_NCHITTEST, gets WM_SETCURSOR, may be activated (WM_MOUSEACTIVATE),
// then receives the client or non-client mouse message; double clicks only for
// CS_DBLCLKS classes in the client area. Keys: WM_KEY* to the focus, WM_SYSKEY*
// with Alt, for F10 and when nothing has the focus; the host's text input as
// WM_CHAR. The key state array answers GetKeyState.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/user.h"
#include "user/classes.h"
#include "user/core.h"
#include "user/queue.h"
#include "user/window.h"
#include "user/user_state.h"

using namespace platform;
using namespace platform::user;

namespace {

// Turns one host event into at most one MSG, keeping the cursor, key table and last click in the
// shared InputState. The state is updated before a target is looked for, so a key or button counts
// as pressed even when its event yields no message. Mouse events also send messages synchronously
// on the way, and the handlers may destroy windows, which is why handles are looked up again
// between steps. GetKeyState and GetCursorPos read the same state back.
InputState& input() { return user_state().input; }

WPARAM mouse_key_flags()
{
    // The table already includes the current event: a left press carries MK_LBUTTON in its own
    // flags, and the release does not.
    const BYTE* k = input().keys;
    WPARAM f = 0;
    if (k[VK_LBUTTON] & 0x80) f |= MK_LBUTTON;
    if (k[VK_RBUTTON] & 0x80) f |= MK_RBUTTON;
    if (k[VK_MBUTTON] & 0x80) f |= MK_MBUTTON;
    if (k[VK_SHIFT] & 0x80) f |= MK_SHIFT;
    if (k[VK_CONTROL] & 0x80) f |= MK_CONTROL;
    return f;
}

// The deepest shown window at a screen point; a disabled child hands the point
// to its parent.
Window* window_at(Window& parent, int x, int y)
{
    for (HWND c : parent.children) {
        Window* w = find_window(c);
        if (!w || !w->visible()) continue;
        if (!screen_window_rect(*w).contains(x, y)) continue;
        // The search ends here, without trying siblings that lie below the disabled child. A
        // disabled top-level window is returned itself and is rejected later through
        // disabled_above.
        if (w->is_child() && (w->style & WS_DISABLED)) return &parent;
        // Children are searched only within the client area; a point on the border or caption
        // belongs to the window itself.
        if (screen_client_rect(*w).contains(x, y))
            if (Window* deeper = window_at(*w, x, y)) return deeper;
        return w;
    }
    return parent.handle == desktop_handle() || screen_window_rect(parent).contains(x, y) ? &parent : nullptr;
}

bool disabled_above(const Window* w)
{
    for (; w; w = find_window(w->parent))
        if (w->style & WS_DISABLED) return true;
    return false;
}

UINT button_message(int button, bool down)
{
    static const UINT downs[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static const UINT ups[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    // An unknown button number is treated as the left button, here and in button_vk, so message
    // and key state agree.
    int b = button < 0 || button > 2 ? 0 : button;
    return down ? downs[b] : ups[b];
}

int button_vk(int button)
{
    static const int vks[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    return vks[button < 0 || button > 2 ? 0 : button];
}

bool mouse_message(const backend::InputEvent& e, MSG& out)
{
    using K = backend::InputEvent::Kind;
    InputState& s = input();
    s.cursor = POINT{static_cast<int16_t>(e.x), static_cast<int16_t>(e.y)};
    bool down = e.kind == K::button_down;
    UINT msg = WM_MOUSEMOVE;
    if (e.kind != K::mouse_move) {
        int vk = button_vk(e.button);
        // Bit 7 means held, and bit 0 flips on each press: from 0x00 a press gives 0x81, the
        // release 0x01, the next press 0x80 and its release 0x00.
        if (down) s.keys[vk] = static_cast<BYTE>((s.keys[vk] ^ 1) | 0x80);
        else s.keys[vk] = static_cast<BYTE>(s.keys[vk] & ~0x80);
        msg = button_message(e.button, down);
    }
    LPARAM screen_point = MAKELPARAM(e.x, e.y);

    // A capturing window gets the event as a client message wherever the pointer is, with no hit
    // test, cursor message or activation.
    HWND target = GetCapture();
    LRESULT hit = HTCLIENT;
    if (!target) {
        Window* w = window_at(desktop(), e.x, e.y);
        for (;;) {
            if (!w) return false;
            hit = SendMessage(w->handle, WM_NCHITTEST, 0, screen_point);
            // HTTRANSPARENT passes the question to the parent, which is hit-tested in turn; a
            // window without a parent keeps the answer.
            if (hit != HTTRANSPARENT || !w->parent) break;
            w = find_window(w->parent);
        }
        if (!find_window(w->handle)) return false;
        target = w->handle;
        // A disabled window or ancestor overrides the hit code. WM_SETCURSOR is still sent with
        // HTERROR, then a press beeps and the event ends; moves and releases end silently.
        if (disabled_above(w)) hit = HTERROR;
        SendMessage(target, WM_SETCURSOR, target, MAKELPARAM(static_cast<int16_t>(hit), msg));
        if (!find_window(target)) return false;
    }
    if (hit == HTERROR) {
        if (down) MessageBeep(0);
        return false;
    }

    // Asked again because a handler of the messages sent above may have taken the capture.
    if (down && !GetCapture()) {
        Window* top = top_level_of(find_window(target));
        if (top && top->handle != desktop_handle()) {
            LRESULT r = SendMessage(target, WM_MOUSEACTIVATE, top->handle, MAKELPARAM(static_cast<int16_t>(hit), msg));
            // An answer of 0 counts as MA_ACTIVATE. MA_NOACTIVATE skips activation but lets the
            // press through, and the two "eat" answers drop the press.
            if ((r == MA_ACTIVATE || r == MA_ACTIVATEANDEAT || r == 0) && GetActiveWindow() != top->handle)
                activate(top->handle, WA_CLICKACTIVE);
            if (r == MA_ACTIVATEANDEAT || r == MA_NOACTIVATEANDEAT) return false;
        }
        if (!find_window(target)) return false;
        // Tells each ancestor in turn about the press, in that parent's own client coordinates.
        // The climb stops at the first window that is not a child or has WS_EX_NOPARENTNOTIFY.
        for (Window* c = find_window(target); c && c->is_child() && !(c->ex_style & WS_EX_NOPARENTNOTIFY);
             c = find_window(c->parent)) {
            POINT pc{static_cast<int16_t>(e.x), static_cast<int16_t>(e.y)};
            ScreenToClient(c->parent, &pc);
            SendMessage(c->parent, WM_PARENTNOTIFY, msg, MAKELPARAM(pc.x, pc.y));
        }
        if (!find_window(target)) return false;
    }

    Window* w = find_window(target);
    bool client = hit == HTCLIENT;
    if (down) {
        // A double click needs the same window, the same button, a position within half the system
        // rectangle on either side, and at most GetDoubleClickTime() since the last press.
        uint32_t now = now_ms();
        auto& last = s.last_click;
        bool near = std::abs(last.pos.x - e.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                    std::abs(last.pos.y - e.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
        bool dbl = last.valid && last.hwnd == target && last.message == msg && near &&
                   now - last.time <= static_cast<uint32_t>(GetDoubleClickTime());
        // Outside the client area the class style is not consulted, so a caption gets double
        // clicks for any class.
        bool allowed = !client || (w->window_class && (w->window_class->style & CS_DBLCLKS));
        if (dbl && allowed) {
            // The distance from press to double click is the same for all three buttons, so the
            // left button's constants serve for each.
            msg = msg + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN);
            // Forgetting the click makes a quick third press a plain one, which can start a new
            // pair.
            last.valid = false;
        } else {
            last = InputState::Click{target, msg, now, s.cursor, true};
        }
    }
    out.hwnd = target;
    if (client) {
        // Under capture the pointer may be left of or above the client area; the casts to 16 bits
        // keep such negative coordinates.
        gdi::Point o = client_origin_on_screen(*w);
        out.message = msg;
        out.wParam = mouse_key_flags();
        out.lParam = MAKELPARAM(static_cast<int16_t>(e.x - o.x), static_cast<int16_t>(e.y - o.y));
    } else {
        // Client and non-client mouse messages run in the same order, so shifting by the base
        // converts them: WM_LBUTTONDOWN 0x201 becomes WM_NCLBUTTONDOWN 0xA1. These carry the hit
        // code and screen coordinates instead of key flags and client ones.
        out.message = msg - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
        out.wParam = static_cast<WPARAM>(hit);
        out.lParam = screen_point;
    }
    return true;
}

// The wheel goes to the capture, or else to the window under the pointer unless
// it is disabled; no hit test, cursor or activation comes with it.
bool wheel_message(const backend::InputEvent& e, MSG& out)
{
    InputState& s = input();
    s.cursor = POINT{static_cast<int16_t>(e.x), static_cast<int16_t>(e.y)};
    // Notches are limited before multiplying so that the turn fits 16 bits: 32767 / 120 is 273,
    // and 273 * 120 is 32760.
    const int turn = std::clamp(e.wheel, -(INT16_MAX / WHEEL_DELTA), INT16_MAX / WHEEL_DELTA) * WHEEL_DELTA;
    if (turn == 0) return false;
    HWND target = GetCapture();
    if (!target) {
        Window* w = window_at(desktop(), e.x, e.y);
        if (!w || w->handle == desktop_handle() || disabled_above(w)) return false;
        target = w->handle;
    }
    out.hwnd = target;
    out.message = WM_MOUSEWHEEL;
    out.wParam = static_cast<WPARAM>(static_cast<int16_t>(turn));
    out.lParam = MAKELPARAM(e.x, e.y);
    return true;
}

bool key_message(const backend::InputEvent& e, MSG& out)
{
    InputState& s = input();
    int vk = e.vk & 0xFF;
    bool down = e.kind == backend::InputEvent::Kind::key_down;
    // Read before the table changes, since it decides both the toggle below and the previous-state
    // bit in lParam.
    bool was_down = (s.keys[vk] & 0x80) != 0;
    // Auto-repeat must not flip the toggle bit, so it is inverted only when the key was up.
    if (down) s.keys[vk] = static_cast<BYTE>((was_down ? s.keys[vk] : (s.keys[vk] ^ 1)) | 0x80);
    else s.keys[vk] = static_cast<BYTE>(s.keys[vk] & ~0x80);

    // Releasing Alt has just cleared its own held bit, so that case is added to keep the release a
    // system key.
    bool alt = (s.keys[VK_MENU] & 0x80) != 0 || (vk == VK_MENU && !down);
    bool ctrl = (s.keys[VK_CONTROL] & 0x80) != 0;
    HWND target = GetFocus();
    // Ctrl with Alt counts as ordinary input, which is how AltGr combinations arrive.
    bool sys = (alt && !ctrl) || vk == VK_F10;
    if (!target) {
        target = GetActiveWindow();
        sys = true;
    }
    if (!target) return false;
    // Repeat count 1 in the low word, bit 29 for Alt, bit 30 for previously down, bit 31 for a
    // release. A plain first press gives 1, its repeat 0x40000001 and its release 0xC0000001.
    LPARAM lp = 1;
    if (alt) lp |= 1L << 29;
    if (was_down) lp |= 1L << 30;
    if (!down) lp |= 1L << 31 | 1L << 30;
    out.hwnd = target;
    out.message = sys ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    out.wParam = static_cast<WPARAM>(vk);
    out.lParam = static_cast<LPARAM>(static_cast<uint32_t>(lp));
    return true;
}

// A character of the host's text input goes where its key went: WM_CHAR to the
// focus, or WM_SYSCHAR while the keys are system keys (Alt without Ctrl, or
// nothing has the focus and the active window takes them).
bool character_message(const backend::InputEvent& e, MSG& out)
{
    // Only single-byte characters 1 to 255 become messages.
    if (e.character <= 0 || e.character > 0xFF) return false;
    const BYTE* k = input().keys;
    const bool alt = (k[VK_MENU] & 0x80) != 0, ctrl = (k[VK_CONTROL] & 0x80) != 0;
    HWND target = GetFocus();
    bool sys = alt && !ctrl;
    if (!target) {
        target = GetActiveWindow();
        sys = true;
    }
    if (!target) return false;
    out.hwnd = target;
    out.message = sys ? WM_SYSCHAR : WM_CHAR;
    out.wParam = static_cast<WPARAM>(e.character);
    // Bit 29 marks Alt as held; DefMDIChildProc tests it on WM_SYSCHAR before opening a document's
    // menu.
    out.lParam = alt ? 1 | 1L << 29 : 1;
    return true;
}

}  // namespace

namespace platform::user {

bool input_to_message(const backend::InputEvent& e, MSG& out)
{
    using K = backend::InputEvent::Kind;
    // Cleared first, so fields the helpers leave alone are zero. On false there is nothing to
    // deliver, though windows may already have received sent messages.
    out = MSG{};
    switch (e.kind) {
    case K::mouse_move:
    case K::button_down:
    case K::button_up: return mouse_message(e, out);
    case K::wheel: return wheel_message(e, out);
    case K::key_down:
    case K::key_up: return key_message(e, out);
    case K::character: return character_message(e, out);
    default: return false;
    }
}


}  // namespace platform::user

int16_t GetKeyState(int virtualKey)
{
    BYTE k = input().keys[virtualKey & 0xFF];
    // A held key answers negative, so callers can test the sign: 0x81 becomes 0xFF81, with the
    // toggle still in bit 0.
    return static_cast<int16_t>(((k & 0x80) ? 0xFF80 : 0) | (k & 1));
}

int16_t GetAsyncKeyState(int virtualKey) { return GetKeyState(virtualKey); }

BOOL GetCursorPos(LPPOINT point)
{
    if (!point) return FALSE;
    *point = input().cursor;
    return TRUE;
}

void SetCursorPos(int x, int y)
{
    // Stored before the backend is asked, so GetCursorPos gives the new point even without a
    // backend.
    input().cursor = POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    if (auto* b = backend::current()) b->set_cursor_pos(x, y);
}

int GetDoubleClickTime(void) { return 500; }
