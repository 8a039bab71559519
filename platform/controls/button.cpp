// The "button" class: push buttons, check boxes, radio buttons and group boxes.
//
// Word 0 is the state word (controls.h). A press by the mouse or the space bar sends
// the button BM_SETSTATE 1 while the pointer is over it and 0 when it leaves or the
// press ends; the press becomes a click only when the pushed bit, which only this
// procedure's own BM_SETSTATE handling sets, is still set at the release. Subclasses
// rely on that: one that answers BM_SETSTATE itself gets no click from here.
#include <string>

#include "controls/button_look.h"
#include "controls/control_common.h"
#include "controls/system_classes.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/user.h"

namespace platform::controls {

namespace {

// Keeps a button's whole behaviour in two window words, one for state and one for the font. Mouse
// and keyboard handlers set a press bit and send the button BM_SETSTATE; end_press clears the bit
// and calls click if the press counts. click changes the check mark through BM_SETCHECK and then
// tells the parent. These steps go through SendMessage rather than direct calls, so a subclass
// sees each of them.
constexpr int state_word = 0;
// A byte offset: the state word takes bytes 0 and 1. The class's extra bytes must cover both
// words.
constexpr int font_word = 2;
// Holds 0 unchecked, 1 checked or 2 indeterminate.
constexpr WORD check_bits = 0x0003;
constexpr WORD mouse_press = 0x0010;  // captured after a button-down
// At most one of the two press bits is set at a time, since each handler refuses to start while
// the other press lasts.
constexpr WORD key_press = 0x0020;    // space bar held

WORD state_of(HWND h) { return GetWindowWord(h, state_word); }
void set_state(HWND h, WORD s) { SetWindowWord(h, state_word, s); }
int kind_of(HWND h) { return static_cast<int>(GetWindowLong(h, GWL_STYLE) & BS_TYPEMASK); }

bool is_radio(int k) { return k == BS_RADIOBUTTON || k == BS_AUTORADIOBUTTON; }
bool is_checkable(int k)
{
    return k == BS_CHECKBOX || k == BS_AUTOCHECKBOX || k == BS_3STATE || k == BS_AUTO3STATE || is_radio(k);
}
bool is_push(int k) { return k == BS_PUSHBUTTON || k == BS_DEFPUSHBUTTON || k == BS_USERBUTTON || k == BS_OWNERDRAW; }

void repaint(HWND h) { repaint_in_order(h); }

bool point_inside(HWND h, LPARAM lParam)
{
    RECT client;
    GetClientRect(h, &client);
    // The coordinates are signed: while the mouse is captured they can lie left of or above the
    // button and be negative.
    const POINT p = MAKEPOINT(lParam);
    return PtInRect(&client, p);
}

// Unchecks the other auto radio buttons of the group of `h`: the siblings from the
// WS_GROUP control at or before it to the next WS_GROUP control.
void uncheck_group_neighbours(HWND h)
{
    HWND first = h;
    while (!(GetWindowLong(first, GWL_STYLE) & WS_GROUP)) {
        HWND prev = GetWindow(first, GW_HWNDPREV);
        // With no WS_GROUP before it, the group starts at the first sibling.
        if (!prev) break;
        first = prev;
    }
    for (HWND w = first; w; w = GetWindow(w, GW_HWNDNEXT)) {
        // The first control usually carries WS_GROUP itself and must not end the walk.
        if (w != first && (GetWindowLong(w, GWL_STYLE) & WS_GROUP)) break;
        if (w == h) continue;
        // Siblings may be of other classes, where the same style bits mean something else, so the
        // control is first asked whether it is a radio button.
        if ((SendMessage(w, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) &&
            (GetWindowLong(w, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            SendMessage(w, BM_SETCHECK, 0, 0);
    }
}

void click(HWND h)
{
    const int k = kind_of(h);
    // The three-state kind steps 0, 1, 2 and back: from 2, (2 + 1) % 3 gives 0. Kinds that are not
    // automatic keep their mark and only notify.
    const WORD check = state_of(h) & check_bits;
    if (k == BS_AUTOCHECKBOX) SendMessage(h, BM_SETCHECK, check ? 0 : 1, 0);
    else if (k == BS_AUTO3STATE) SendMessage(h, BM_SETCHECK, static_cast<WPARAM>((check + 1) % 3), 0);
    else if (k == BS_AUTORADIOBUTTON) {
        SendMessage(h, BM_SETCHECK, 1, 0);
        uncheck_group_neighbours(h);
    }
    // Sent after the mark has changed, so the parent reads the new value. Nothing here uses the
    // window after this call.
    notify_parent(h, BN_CLICKED);
}

// Ends a press: the pushed bit decides whether it was a click.
void end_press(HWND h, WORD press_bit, bool release_inside)
{
    WORD s = state_of(h);
    if (!(s & press_bit)) return;
    // Read before BM_SETSTATE 0 below clears the bit.
    const bool was_pushed = (s & BST_PUSHED) != 0;
    // Cleared before the calls that follow, so that a cancel arriving during them finds no press
    // and does nothing.
    set_state(h, static_cast<WORD>(s & ~press_bit));
    if (press_bit == mouse_press && GetCapture() == h) ReleaseCapture();
    SendMessage(h, BM_SETSTATE, 0, 0);
    if (was_pushed && release_inside) click(h);
}

void cancel_presses(HWND h)
{
    const WORD s = state_of(h);
    // Passing false for the release means that a cancelled press does not become a click.
    if (s & mouse_press) end_press(h, mouse_press, false);
    if (state_of(h) & key_press) end_press(h, key_press, false);
}

void paint(HWND h, HDC dc)
{
    RECT client;
    GetClientRect(h, &client);
    const HFONT font = font_or_system(static_cast<HFONT>(GetWindowWord(h, font_word)));
    HGDIOBJ old_font = SelectObject(dc, font);
    HBRUSH background = control_colours(h, dc, CTLCOLOR_BTN);
    const std::string text = window_text(h);
    ButtonLook look;
    look.kind = kind_of(h);
    look.left_text = (GetWindowLong(h, GWL_STYLE) & BS_LEFTTEXT) != 0;
    look.state = state_of(h);
    look.enabled = IsWindowEnabled(h) != 0;
    // Taken from the focus bit that on_focus keeps, not from GetFocus.
    look.focused = (look.state & BST_FOCUS) != 0;
    paint_button(dc, client, text.c_str(), look, background);
    SelectObject(dc, old_font);
}

LRESULT dialog_code(HWND h)
{
    const int k = kind_of(h);
    // A group box is reported as static text, so the dialog manager does not treat it as a button.
    if (k == BS_GROUPBOX) return DLGC_STATIC;
    if (is_radio(k)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (k == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (is_push(k)) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    return DLGC_BUTTON;
}

void on_paint(HWND h)
{
    answer_paint(h, [h](HDC dc) { paint(h, dc); });
}

void on_set_font(HWND h, WPARAM font, LPARAM redraw)
{
    SetWindowWord(h, font_word, static_cast<WORD>(font));
    if (LOWORD(redraw)) repaint(h);
}

void on_enable(HWND h, bool enabled)
{
    // A disabled window gets no mouse or key input, so the release that would end the press would
    // not arrive.
    if (!enabled) cancel_presses(h);
    repaint(h);
}

void on_focus(HWND h, bool gained)
{
    if (gained) {
        set_state(h, static_cast<WORD>(state_of(h) | BST_FOCUS));
    } else {
        set_state(h, static_cast<WORD>(state_of(h) & ~BST_FOCUS));
        // The key-up goes to the window that has the focus, so a held space bar would otherwise
        // leave the button pressed.
        cancel_presses(h);
    }
    repaint_later(h);
}

void on_button_down(HWND h)
{
    if (kind_of(h) == BS_GROUPBOX) return;
    // Comes before the press bit is set, so the press starts with the focus already here.
    if (GetFocus() != h) SetFocus(h);
    if (state_of(h) & key_press) return;
    set_state(h, static_cast<WORD>(state_of(h) | mouse_press));
    // With the capture, moves and the release reach the button even when the pointer has left it.
    SetCapture(h);
    SendMessage(h, BM_SETSTATE, 1, 0);
}

void on_mouse_move(HWND h, LPARAM at)
{
    // Sent on every move, but set_pushed repaints only when the value changes.
    if (state_of(h) & mouse_press) SendMessage(h, BM_SETSTATE, point_inside(h, at) ? 1 : 0, 0);
}

void on_button_up(HWND h, LPARAM at)
{
    if (state_of(h) & mouse_press) end_press(h, mouse_press, point_inside(h, at));
}

// False when the key is not the button's (the default procedure has it).
bool on_key_down(HWND h, WPARAM key)
{
    // Key repeat sends more key-downs while the space bar is held; the key_press test keeps them
    // from starting a second press.
    if (key != VK_SPACE || kind_of(h) == BS_GROUPBOX || (state_of(h) & (mouse_press | key_press))) return false;
    set_state(h, static_cast<WORD>(state_of(h) | key_press));
    SendMessage(h, BM_SETSTATE, 1, 0);
    return true;
}

bool on_key_up(HWND h, WPARAM key)
{
    if (key != VK_SPACE || !(state_of(h) & key_press)) return false;
    // A key has no position, so its release counts as inside.
    end_press(h, key_press, true);
    return true;
}

void set_check(HWND h, WPARAM wanted)
{
    const int k = kind_of(h);
    if (!is_checkable(k)) return;
    // Values above 2 count as checked. 2 itself is kept only by the three-state kinds; a plain
    // check box turns it into 1.
    WORD check = static_cast<WORD>(wanted > 2 ? 1 : wanted);
    if (check == BST_INDETERMINATE && k != BS_3STATE && k != BS_AUTO3STATE) check = BST_CHECKED;
    const WORD s = state_of(h);
    if ((s & check_bits) != check) {
        set_state(h, static_cast<WORD>((s & ~check_bits) | check));
        repaint(h);
    }
}

void set_pushed(HWND h, bool pushed)
{
    const WORD s = state_of(h);
    const WORD want = static_cast<WORD>(pushed ? (s | BST_PUSHED) : (s & ~BST_PUSHED));
    if (want != s) {
        set_state(h, want);
        repaint(h);
    }
}

void set_style(HWND h, WPARAM kind, LPARAM redraw)
{
    const DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    // Only the type bits are replaced, so a push button can become the default one without losing
    // its other styles.
    SetWindowLong(h, GWL_STYLE, static_cast<LONG>((style & ~BS_TYPEMASK) | (kind & BS_TYPEMASK)));
    if (LOWORD(redraw)) repaint(h);
}

LRESULT button_proc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: set_state(h, 0); return 0;
    case WM_NCHITTEST:
        // Lets the mouse through to the controls that the box surrounds.
        if (kind_of(h) == BS_GROUPBOX) return HTTRANSPARENT;
        break;
    case WM_GETDLGCODE: return dialog_code(h);
    case WM_PAINT: on_paint(h); return 0;
    case WM_ERASEBKGND: return 1;  // WM_PAINT covers every pixel
    case WM_SETTEXT:
        // The default procedure stores the text first; the repaint then draws the new one.
        DefWindowProc(h, message, wParam, lParam);
        repaint(h);
        return TRUE;
    case WM_SETFONT: on_set_font(h, wParam, lParam); return 0;
    case WM_GETFONT: return GetWindowWord(h, font_word);
    case WM_ENABLE: on_enable(h, wParam != 0); return 0;
    case WM_SETFOCUS: on_focus(h, true); return 0;
    case WM_KILLFOCUS: on_focus(h, false); return 0;
    case WM_LBUTTONDOWN:
    // The class has CS_DBLCLKS, so the second of two quick presses arrives as this message.
    // Treating it as a press keeps fast clicking from losing every other click.
    case WM_LBUTTONDBLCLK: on_button_down(h); return 0;
    case WM_MOUSEMOVE: on_mouse_move(h, lParam); return 0;
    case WM_LBUTTONUP: on_button_up(h, lParam); return 0;
    case WM_KEYDOWN:
        if (on_key_down(h, wParam)) return 0;
        break;
    case WM_KEYUP:
        if (on_key_up(h, wParam)) return 0;
        break;
    case WM_CHAR:
        // The space bar has done its work in the key messages, so its character is swallowed.
        if (wParam == ' ') return 0;
        break;
    case BM_GETCHECK: return state_of(h) & check_bits;
    case BM_SETCHECK: set_check(h, wParam); return 0;
    // The mask hides the two press bits, which are private to this procedure.
    case BM_GETSTATE: return state_of(h) & (check_bits | BST_PUSHED | BST_FOCUS);
    case BM_SETSTATE: set_pushed(h, wParam != 0); return 0;
    case BM_SETSTYLE: set_style(h, wParam, lParam); return 0;
    default: break;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

}  // namespace

void register_button_class()
{
    register_control_class("button", CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, button_proc,
                           button_extra_bytes);
}

}  // namespace platform::controls
