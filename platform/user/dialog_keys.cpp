// The dialog keys: Tab and Shift+Tab over the tab stops, arrow keys within a group,
// Enter for the default push button, Escape for IDCANCEL, and mnemonics (Alt+letter,
// or the letter alone when the focused control takes no characters). A control
// keeps any key it claims through WM_GETDLGCODE.
#include <string>
#include <vector>

#include "controls/control_common.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/user.h"
#include "user/dialog_rules.h"
#include "user/dialog_state.h"

using namespace platform;
using namespace platform::user;

namespace {

// Decides for each message of a dialog whether it is a navigation key to act on or one to
// dispatch. IsDialogMessage is the entry: it asks the receiving window which keys it claims, then
// moves the focus, presses a button or looks for a mnemonic. The moves work on a fresh snapshot of
// the children, whose two vectors run parallel, so an index picked from the traits names the
// window to focus. Buttons are pressed by sending WM_COMMAND to the dialog or by imitating the
// space bar on the control.
struct Children {
    std::vector<HWND> windows;
    std::vector<ControlTraits> traits;

    int index_of(HWND h) const
    {
        for (size_t i = 0; i < windows.size(); ++i)
            if (windows[i] == h) return static_cast<int>(i);
        return -1;
    }
};

Children children_of(HWND dialog)
{
    Children c;
    for (HWND w = GetWindow(dialog, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        const DWORD style = static_cast<DWORD>(GetWindowLong(w, GWL_STYLE));
        ControlTraits t;
        t.tabstop = (style & WS_TABSTOP) != 0;
        t.group = (style & WS_GROUP) != 0;
        t.reachable = IsWindowVisible(w) && IsWindowEnabled(w);
        c.windows.push_back(w);
        c.traits.push_back(t);
    }
    return c;
}

LRESULT code_of(HWND h, const MSG* msg = nullptr)
{
    // With a message the control can claim this one key; without it the question is a general one.
    // No window means no claims.
    return h ? SendMessage(h, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg)) : 0;
}

bool is_auto_radio(HWND h)
{
    // The type bits mean something else in other classes' styles, so the control must first say
    // that it is a radio button.
    return (code_of(h) & DLGC_RADIOBUTTON) && (GetWindowLong(h, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

// Tabbing into a group of radio buttons lands on its checked one.
HWND checked_radio_of_group(HWND dialog, HWND radio)
{
    if (!(code_of(radio) & DLGC_RADIOBUTTON) || SendMessage(radio, BM_GETCHECK, 0, 0)) return radio;
    const Children c = children_of(dialog);
    const int i = c.index_of(radio);
    if (i < 0) return radio;
    const GroupRange g = group_of(c.traits, i);
    for (int k = g.first; k < g.end; ++k) {
        HWND w = c.windows[static_cast<size_t>(k)];
        if (c.traits[static_cast<size_t>(k)].reachable && (code_of(w) & DLGC_RADIOBUTTON) &&
            SendMessage(w, BM_GETCHECK, 0, 0))
            return w;
    }
    return radio;
}

// A click from the keyboard, through the control's own space bar handling.
void keyboard_click(HWND control)
{
    SendMessage(control, WM_KEYDOWN, VK_SPACE, 0x00390001);
    // Handling the key down may destroy the control, hence the test before the key up that
    // completes the click.
    if (IsWindow(control)) SendMessage(control, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0390001u));
}

void press_default(HWND dialog, HWND focused)
{
    const LRESULT code = code_of(focused);
    WORD id;
    HWND button;
    if (focused && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        id = static_cast<WORD>(GetDlgCtrlID(focused));
        button = focused;
    } else {
        const LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
        // DefDlgProc puts DC_HASDEFID in the high word when a default is set, so a default of 5
        // yields id 5; an answer of 0 yields IDOK.
        id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : static_cast<WORD>(IDOK);
        button = push_button_with_id(dialog, id);
        if (!button) button = GetDlgItem(dialog, id);
    }
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog, WM_COMMAND, id, MAKELPARAM(button, BN_CLICKED));
}

void press_cancel(HWND dialog)
{
    // Another control may carry the id too (a template's decoration); the button is meant.
    HWND button = push_button_with_id(dialog, IDCANCEL);
    if (!button) button = GetDlgItem(dialog, IDCANCEL);
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    // With no such control the command still goes out, with a handle of 0, so Escape also works in
    // a dialog without a Cancel button.
    SendMessage(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(button, BN_CLICKED));
}

// Acts on the control whose text carries the mnemonic `c`; false when none does.
bool act_on_mnemonic(HWND dialog, HWND focused, char c)
{
    const char wanted = fold_mnemonic(c);
    if (!wanted || wanted == ' ') return false;
    const Children all = children_of(dialog);
    const int n = static_cast<int>(all.windows.size());
    if (n == 0) return false;
    const int start = all.index_of(focused);
    for (int k = 1; k <= n; ++k) {
        // The search starts after the focused control and ends with it, so repeating a letter
        // moves on among controls that share it. With n 5 and start 2 the order is 3, 4, 0, 1, 2;
        // with start -1 it is 0 to 4.
        const int i = (start + k + n) % n;
        HWND w = all.windows[static_cast<size_t>(i)];
        if (!IsWindowVisible(w)) continue;
        const LRESULT code = code_of(w);
        // A label whose '&' is shown as written has no mnemonic.
        if ((code & DLGC_STATIC) && !(code & DLGC_BUTTON) && (GetWindowLong(w, GWL_STYLE) & SS_NOPREFIX)) continue;
        if (mnemonic_of(controls::window_text(w)) != wanted) continue;
        // A disabled match does not end the search; a later control with the same letter may still
        // act.
        if (!IsWindowEnabled(w)) continue;
        if (code & DLGC_STATIC) {
            // A label hands the focus to the control after it.
            HWND next = GetNextDlgTabItem(dialog, w, FALSE);
            if (next) focus_control(dialog, next, true);
            return true;
        }
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
            SendMessage(dialog, WM_COMMAND, static_cast<WORD>(GetDlgCtrlID(w)), MAKELPARAM(w, BN_CLICKED));
            return true;
        }
        focus_control(dialog, w, true);
        // Check boxes and radio buttons are clicked as well; an edit field just gets the focus.
        if (code & DLGC_BUTTON) keyboard_click(w);
        return true;
    }
    return false;
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    const Children c = children_of(dialog);
    // The given window may lie inside one of the dialog's children, so it is first mapped to that
    // child; -1 stands for no starting point.
    const int from = control ? c.index_of(control_holding(dialog, control)) : -1;
    const int next = next_tab_stop(c.traits, from, previous != 0);
    return next < 0 ? 0 : c.windows[static_cast<size_t>(next)];
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    const Children c = children_of(dialog);
    const int from = c.index_of(control_holding(dialog, control));
    const int next = next_in_group(c.traits, from, previous != 0);
    return next < 0 ? 0 : c.windows[static_cast<size_t>(next)];
}

BOOL IsDialogMessage(HWND dialog, LPMSG msg)
{
    if (!dialog || !msg || !IsWindow(dialog)) return FALSE;
    // FALSE leaves the message to the caller's own loop, which must then translate and dispatch
    // it.
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    const UINT m = msg->message;
    if (m == WM_KEYDOWN || m == WM_CHAR || m == WM_SYSCHAR) {
        HWND focused = control_holding(dialog, msg->hwnd);
        // The window that gets the key is asked, which may be a field inside a control; navigation
        // starts from the control around it.
        const LRESULT code = code_of(msg->hwnd, msg);
        if (!(code & DLGC_WANTMESSAGE)) {
            const WPARAM key = msg->wParam;
            if (m == WM_KEYDOWN) {
                switch (key) {
                case VK_TAB:
                    // Leaves the switch, so the message is dispatched below and the control gets
                    // its Tab.
                    if (code & DLGC_WANTTAB) break;
                    if (HWND next = GetNextDlgTabItem(dialog, focused, GetKeyState(VK_SHIFT) < 0))
                        focus_control(dialog, checked_radio_of_group(dialog, next), true);
                    return TRUE;
                case VK_LEFT:
                case VK_UP:
                case VK_RIGHT:
                case VK_DOWN: {
                    if (code & DLGC_WANTARROWS) break;
                    HWND next = GetNextDlgGroupItem(dialog, focused, key == VK_LEFT || key == VK_UP);
                    if (next && next != focused) {
                        focus_control(dialog, next, true);
                        // The selection follows the arrows among automatic radio buttons; other
                        // controls just receive the focus.
                        if (is_auto_radio(next)) keyboard_click(next);
                    }
                    return TRUE;
                }
                case VK_RETURN:
                    press_default(dialog, focused);
                    return TRUE;
                case VK_ESCAPE:
                    press_cancel(dialog);
                    return TRUE;
                default: break;
                }
            } else if (m == WM_CHAR) {
                if (key == '\t' || key == '\r' || key == 0x1B) return TRUE;  // their WM_KEYDOWN acted
                if (!(code & DLGC_WANTCHARS) && act_on_mnemonic(dialog, focused, static_cast<char>(key)))
                    return TRUE;
            } else if (act_on_mnemonic(dialog, focused, static_cast<char>(key))) {
                return TRUE;
            }
        }
    }
    // Both calls belong here because TRUE tells the caller to skip them; without TranslateMessage
    // no WM_CHAR would follow a key.
    TranslateMessage(msg);
    DispatchMessage(msg);
    if (IsWindow(dialog)) sync_default_button(dialog);
    return TRUE;
}
