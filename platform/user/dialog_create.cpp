// Making a dialog from its template: the font and base units, the dialog window
// (owned, placed relative to its owner unless DS_ABSALIGN), its controls in
// template order (which is the Tab order), WM_SETFONT to each, WM_INITDIALOG and
// the first focus. DialogBox* run it modally (dialog_box.cpp), CreateDialog* leave
// it to the program's loop.
#include <algorithm>

#include "controls/system_classes.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/resources.h"
#include "platform/user.h"
#include "user/desktop.h"
#include "user/dialog_create.h"
#include "user/dialog_state.h"

namespace platform::user {

namespace {

// Turns a template into live windows in one pass. The font comes first, because positions and
// sizes are computed from its base units; then follow the hidden dialog window, its state, its
// controls, WM_INITDIALOG, and last the focus and showing. create_from_template serves modal and
// modeless callers alike, and the CreateDialog* functions at the end fill in defaults and pass
// modal as false. Messages sent on the way can run program code, so the dialog's existence is
// tested again after WM_INITDIALOG and after showing.
HFONT make_template_font(const DialogResource& t)
{
    if (!t.font_name || !*t.font_name || t.point_size == 0) return 0;
    HDC screen = GetDC(0);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(0, screen);
    // A negative height asks for the character height without internal leading, and the 36 rounds
    // to the nearest pixel: 8 points at 96 dpi give (768 + 36) / 72 = 11, so -11.
    const int height = -((t.point_size * (dpi > 0 ? dpi : 96) + 36) / 72);
    return CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, t.font_name);
}

RECT pixels_of(const BaseUnits& u, int x, int y, int cx, int cy)
{
    RECT r;
    // Both corners are converted and the size is their difference, so a control that ends at unit
    // 50 and one that starts there share a pixel edge whatever the rounding.
    SetRect(&r, dialog_x_to_pixels(x, u), dialog_y_to_pixels(y, u), dialog_x_to_pixels(x + cx, u),
            dialog_y_to_pixels(y + cy, u));
    return r;
}

// Whether no other program window is shown: then this dialog is the program's
// whole interface and the host window takes its size.
bool is_program_main_window(HWND dialog)
{
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == dialog) continue;
        if (IsWindowVisible(w)) return false;
    }
    return true;
}

bool control_class_ok(const char* name) { return name && *name; }

}  // namespace

HWND create_from_template(HINSTANCE instance, const DialogResource* t, HWND owner, DLGPROC proc, LPARAM param,
                          bool modal)
{
    register_dialog_and_control_classes();
    if (!t) return 0;
    const DWORD style = t->style;
    const bool child = (style & WS_CHILD) != 0;
    HFONT font = make_template_font(*t);
    const BaseUnits units = base_units_of(font);

    RECT client = pixels_of(units, t->x, t->y, t->cx, t->cy);
    RECT frame;
    // The frame is measured around a client area at 0,0, so its left and top shift the window
    // outwards. With a frame left of -4 and a client position of 100, x is 96 and the client area
    // still starts at 100.
    SetRect(&frame, 0, 0, client.right - client.left, client.bottom - client.top);
    DWORD ex_style = (style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
    HMENU menu = 0;
    // A child window has no menu bar; CreateWindowEx takes the same argument as its control id,
    // and a child dialog gets 0 there.
    if (t->menu && !child) menu = LoadMenu(instance, t->menu);
    AdjustWindowRectEx(&frame, style & ~WS_VISIBLE, menu != 0, ex_style);
    POINT at{client.left, client.top};
    if (!child && owner && !(style & DS_ABSALIGN)) ClientToScreen(owner, &at);
    int width = frame.right - frame.left, height = frame.bottom - frame.top;
    int x = at.x + frame.left, y = at.y + frame.top;

    const char* class_name = t->class_name && *t->class_name ? t->class_name : DIALOG_CLASS_NAME;
    HWND dialog = CreateWindowEx(ex_style, class_name, t->caption ? t->caption : "", style & ~WS_VISIBLE, x, y, width,
                                 height, owner, child ? 0 : menu, instance, nullptr);
    // The font has no owner yet, so it is freed by hand. Once it is in the dialog's state,
    // DefDlgProc deletes it at WM_NCDESTROY, and the failure exits further down just destroy the
    // window.
    if (!dialog) {
        if (font) DeleteObject(font);
        if (menu) DestroyMenu(menu);
        return 0;
    }
    DialogState& s = make_dialog_state(dialog);
    s.font = font;
    s.units = units;
    s.modal = modal;
    WNDCLASS wc{};
    // A class of the program's own may lack the extra bytes for DWL_DLGPROC, and then the
    // procedure is not stored. Storing it after CreateWindowEx also keeps the creation messages
    // away from it.
    const bool has_words = GetClassInfo(instance, class_name, &wc) && wc.cbWndExtra >= DLGWINDOWEXTRA;
    if (has_words) SetWindowLongPtr(dialog, DWL_DLGPROC, reinterpret_cast<LONG_PTR>(proc));

    const bool main_window = !child && !owner && is_program_main_window(dialog);
    if (main_window) {
        // The program's whole interface: the host window becomes the dialog.
        user::resize_host_to(width, height);
        SetWindowPos(dialog, 0, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (!child) {
        // Keep the dialog on the screen.
        const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
        // The minimum is taken first so that zero wins for an oversized dialog: with sw 640, width
        // 700 and x 50, min gives -60 and max gives 0, which keeps the left edge in view.
        const int nx = std::max(0, std::min(x, sw - width)), ny = std::max(0, std::min(y, sh - height));
        if (nx != x || ny != y) SetWindowPos(dialog, 0, nx, ny, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    if (font) SendMessage(dialog, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
    for (const DialogControlResource& c : t->controls) {
        if (!control_class_ok(c.class_name)) {
            DestroyWindow(dialog);
            return 0;
        }
        const RECT r = pixels_of(units, c.x, c.y, c.cx, c.cy);
        HWND control = CreateWindowEx(0, c.class_name, c.text ? c.text : "", (c.style | WS_CHILD) & ~WS_POPUP, r.left,
                                      r.top, r.right - r.left, r.bottom - r.top, dialog,
                                      static_cast<HMENU>(static_cast<WORD>(c.id)), instance, nullptr);
        if (!control) {
            DestroyWindow(dialog);
            return 0;
        }
        // Template order is the Tab order: each control goes below the ones before it.
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        if (font) SendMessage(control, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
        // The first control that reports itself as default button wins; an id of 0 reads as none
        // found yet.
        if (!s.default_id && (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
            s.default_id = static_cast<WORD>(c.id);
    }

    HWND first = GetNextDlgTabItem(dialog, 0, FALSE);
    const LRESULT wants_focus = SendMessage(dialog, WM_INITDIALOG, static_cast<WPARAM>(first), param);
    if (!IsWindow(dialog)) return 0;
    DialogState* after = dialog_state_of(dialog);
    if (!after) return dialog;
    // A nonzero answer to WM_INITDIALOG leaves the focus to this function, which aims at the first
    // tab stop. Zero means the procedure chose, so the control that now holds the focus is noted
    // instead.
    if (wants_focus && first) after->saved_focus = first;
    else if (HWND held = control_holding(dialog, GetFocus())) after->saved_focus = held;

    // A modal dialog is shown even without WS_VISIBLE, since its loop would otherwise wait on a
    // window nobody can see.
    if ((style & WS_VISIBLE) || modal) {
        ShowWindow(dialog, SW_SHOWNORMAL);
        if (!IsWindow(dialog)) return 0;
        after = dialog_state_of(dialog);
        if (after && !child) {
            HWND target = after->saved_focus ? after->saved_focus : first;
            if (target && control_holding(dialog, GetFocus()) != target) focus_control(dialog, target, true);
            else if (target) focus_control(dialog, target, wants_focus != 0);
        }
        // The host window shows the title of the program's main window.
        if (main_window && IsWindow(dialog)) SetWindowText(dialog, t->caption ? t->caption : "");
        if (IsWindow(dialog)) UpdateWindow(dialog);
    }
    return dialog;
}

}  // namespace platform::user

using namespace platform;

HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogResource* dialog, HWND owner, DLGPROC proc,
                               LPARAM initParam)
{
    return user::create_from_template(instance, dialog, owner, proc, initParam, false);
}

HWND CreateDialogIndirect(HINSTANCE instance, const DialogResource* dialog, HWND owner, DLGPROC proc)
{
    return CreateDialogIndirectParam(instance, dialog, owner, proc, 0);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM initParam)
{
    // A template that is not found arrives as null, for which create_from_template returns 0.
    return CreateDialogIndirectParam(instance, find_dialog_resource(instance, templateName), owner, proc, initParam);
}

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc)
{
    return CreateDialogParam(instance, templateName, owner, proc, 0);
}
