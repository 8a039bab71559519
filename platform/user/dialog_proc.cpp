// The dialog class: its window procedure hands every message to the dialog
// procedure first and falls back on DefDlgProc, the default dialog behaviour
// (background from WM_CTLCOLOR, Escape and the close box as IDCANCEL, focus kept
// on a control across activation, the default push button). Mouse messages that
// reach the dialog over a transparent control (a panel or group box answering
// HTTRANSPARENT) are passed on to the control beneath, since the window core hands
// such a point to the parent rather than to the siblings below.
#include "controls/control_common.h"
#include "controls/system_classes.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/user.h"
#include "user/dialog_state.h"

namespace platform::user {

namespace {

// Messages whose answer is the dialog procedure's own return value rather than
// DWL_MSGRESULT.
bool answers_directly(UINT message)
{
    switch (message) {
    case WM_CTLCOLOR:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG:
    case WM_ERASEBKGND: return true;
    default: return false;
    }
}

HWND first_focus_target(HWND dialog)
{
    HWND first = GetNextDlgTabItem(dialog, 0, FALSE);
    if (!first) {
        // No tab stop: the first control that can take the focus at all.
        for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            if (IsWindowVisible(c) && IsWindowEnabled(c) && !(SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_STATIC))
                return c;
        }
    }
    return first;
}

void restore_focus(HWND dialog)
{
    DialogState* s = dialog_state_of(dialog);
    if (!s) return;
    HWND target = s->saved_focus;
    if (!target || !IsWindow(target) || !IsChild(dialog, target) || !IsWindowEnabled(target)) {
        target = first_focus_target(dialog);
        if (target) {
            focus_control(dialog, target, true);
            return;
        }
    }
    if (target) focus_control(dialog, target, false);
}

// The control that takes the mouse at a point of the dialog: statics and group boxes
// answer HTTRANSPARENT and let the point through to the controls they lie over; a
// control with children of its own (a combo box's field) hands it down to them.
HWND control_taking_mouse(HWND dialog, POINT screen, LRESULT& hit)
{
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (!IsWindowVisible(c)) continue;
        RECT r;
        GetWindowRect(c, &r);
        if (!PtInRect(&r, screen)) continue;
        if (!IsWindowEnabled(c)) return 0;
        hit = SendMessage(c, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        if (hit == HTTRANSPARENT) continue;
        for (;;) {
            POINT inside = screen;
            ScreenToClient(c, &inside);
            HWND deeper = ChildWindowFromPoint(c, inside);
            if (!deeper || deeper == c || !IsWindowVisible(deeper) || !IsWindowEnabled(deeper)) break;
            const LRESULT deeper_hit = SendMessage(deeper, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
            if (deeper_hit == HTTRANSPARENT) break;
            c = deeper;
            hit = deeper_hit;
        }
        return c;
    }
    return 0;
}

// A mouse message that reached the dialog through a transparent control goes on to
// the control beneath it, as if it had been aimed there.
bool pass_mouse_on(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    POINT screen = MAKEPOINT(lParam);
    ClientToScreen(dialog, &screen);
    LRESULT hit = HTNOWHERE;
    HWND target = control_taking_mouse(dialog, screen, hit);
    if (!target) return false;
    if (message == WM_LBUTTONDBLCLK && !(GetClassWord(target, GCW_STYLE) & CS_DBLCLKS)) message = WM_LBUTTONDOWN;
    if (hit == HTCLIENT) {
        POINT inside = screen;
        ScreenToClient(target, &inside);
        SendMessage(target, message, wParam, MAKELPARAM(inside.x, inside.y));
    } else {
        SendMessage(target, message - WM_MOUSEMOVE + WM_NCMOUSEMOVE, static_cast<WPARAM>(hit),
                    MAKELPARAM(screen.x, screen.y));
    }
    return true;
}

bool pass_cursor_on(HWND dialog, LPARAM lParam, LRESULT& answer)
{
    if (static_cast<int16_t>(LOWORD(lParam)) != HTCLIENT) return false;
    POINT screen;
    GetCursorPos(&screen);
    LRESULT hit = HTNOWHERE;
    HWND target = control_taking_mouse(dialog, screen, hit);
    if (!target) return false;
    answer = SendMessage(target, WM_SETCURSOR, static_cast<WPARAM>(target),
                         MAKELPARAM(static_cast<WORD>(static_cast<int16_t>(hit)), HIWORD(lParam)));
    return answer != 0;
}

void erase_background(HWND dialog, HDC dc)
{
    LRESULT brush = SendMessage(dialog, WM_CTLCOLOR, static_cast<WPARAM>(dc), MAKELPARAM(dialog, CTLCOLOR_DLG));
    if (!brush) brush = controls::default_control_colours(dc, CTLCOLOR_DLG);
    RECT r;
    GetClientRect(dialog, &r);
    FillRect(dc, &r, static_cast<HBRUSH>(brush));
}

}  // namespace

LRESULT dialog_window_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtr(dialog, DWL_DLGPROC));
    if (proc) {
        SetWindowLongPtr(dialog, DWL_MSGRESULT, 0);
        const BOOL handled = proc(dialog, message, wParam, lParam);
        if (!IsWindow(dialog)) return handled;
        if (handled) {
            if (answers_directly(message)) return static_cast<LRESULT>(static_cast<WORD>(handled));
            return GetWindowLongPtr(dialog, DWL_MSGRESULT);
        }
    }
    return DefDlgProc(dialog, message, wParam, lParam);
}

}  // namespace platform::user

using namespace platform;
using namespace platform::user;

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogState* s = dialog_state_of(dialog);
    switch (message) {
    case WM_ERASEBKGND:
        erase_background(dialog, static_cast<HDC>(wParam));
        return 1;
    case WM_CTLCOLOR: return controls::default_control_colours(static_cast<HDC>(wParam), HIWORD(lParam));
    case WM_CLOSE: {
        HWND cancel = push_button_with_id(dialog, IDCANCEL);
        if (!cancel) cancel = GetDlgItem(dialog, IDCANCEL);
        if (cancel && !IsWindowEnabled(cancel)) {
            MessageBeep(0);
            return 0;
        }
        PostMessage(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
        return 0;
    }
    case WM_ACTIVATE:
        if (!s) break;
        if (LOWORD(wParam) != WA_INACTIVE) restore_focus(dialog);
        else if (HWND held = control_holding(dialog, GetFocus())) s->saved_focus = held;
        return 0;
    case WM_SETFOCUS:
        if (!s) break;
        restore_focus(dialog);
        return 0;
    case WM_NEXTDLGCTL: {
        if (!s) break;
        HWND target;
        if (LOWORD(lParam)) target = static_cast<HWND>(wParam);
        else target = GetNextDlgTabItem(dialog, control_holding(dialog, GetFocus()), wParam != 0);
        if (target) focus_control(dialog, target, !LOWORD(lParam));
        return 0;
    }
    case DM_GETDEFID:
        if (s && s->default_id) return static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(s->default_id, DC_HASDEFID)));
        return 0;
    case DM_SETDEFID:
        if (!s) break;
        s->default_id = wParam;
        sync_default_button(dialog);
        return TRUE;
    case WM_GETFONT: return s ? s->font : 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        if (s && GetCapture() != dialog && pass_mouse_on(dialog, message, wParam, lParam)) return 0;
        break;
    case WM_SETCURSOR: {
        LRESULT answer = 0;
        if (s && static_cast<HWND>(wParam) == dialog && pass_cursor_on(dialog, lParam, answer)) return answer;
        break;
    }
    case WM_NCDESTROY: {
        const LRESULT r = DefWindowProc(dialog, message, wParam, lParam);
        if (s) {
            if (s->font) DeleteObject(s->font);
            forget_dialog_state(dialog);
        }
        return r;
    }
    default: break;
    }
    return DefWindowProc(dialog, message, wParam, lParam);
}

namespace platform::user {

void register_dialog_class()
{
    WNDCLASS wc{};
    wc.style = CS_GLOBALCLASS | CS_SAVEBITS | CS_DBLCLKS;
    wc.lpfnWndProc = dialog_window_proc;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.lpszClassName = DIALOG_CLASS_NAME;
    RegisterClass(&wc);
}

}  // namespace platform::user
