// The dialog record of each dialog window, focus moves with their side effects, and the
// measuring of dialog base units.
#include "user/dialog_state.h"

#include <memory>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/user.h"
#include "user/window.h"

namespace platform::user {

namespace {

// Keeps one record per dialog inside its window, and moves the focus together with the effects
// that follow from it. focus_control sets the focus, reads it back, records the direct child that
// holds it and then has sync_default_button restyle the push buttons. Buttons are recognised by
// their answer to WM_GETDLGCODE, and this mask matches them with or without the default frame.
constexpr LRESULT push_codes = DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON;

}  // namespace

DialogState* dialog_state_of(HWND dialog)
{
    Window* w = find_window(dialog);
    return w ? w->dialog.get() : nullptr;
}

DialogState& make_dialog_state(HWND dialog)
{
    Window* w = find_window(dialog);
    if (!w) return blank_record<DialogState>();
    // Replaces any earlier record, so pointers obtained from dialog_state_of before this call go
    // stale.
    w->dialog = std::make_unique<DialogState>();
    return *w->dialog;
}

void forget_dialog_state(HWND dialog)
{
    if (Window* w = find_window(dialog)) w->dialog.reset();
}

HWND control_holding(HWND dialog, HWND hwnd)
{
    if (!dialog || !hwnd || hwnd == dialog) return 0;
    HWND w = hwnd;
    while (w) {
        // GetParent returns the owner of a window that is no child, so without this test a popup
        // owned by the dialog would count as inside it.
        if (!(GetWindowLong(w, GWL_STYLE) & WS_CHILD)) return 0;
        HWND parent = GetParent(w);
        if (parent == dialog) return w;
        w = parent;
    }
    return 0;
}

HWND push_button_with_id(HWND dialog, WORD id)
{
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (static_cast<WORD>(GetDlgCtrlID(c)) != id) continue;
        if (SendMessage(c, WM_GETDLGCODE, 0, 0) & push_codes) return c;
    }
    return 0;
}

void sync_default_button(HWND dialog)
{
    DialogState* s = dialog_state_of(dialog);
    if (!s) return;
    HWND focused = control_holding(dialog, GetFocus());
    const bool focus_on_push = focused && (SendMessage(focused, WM_GETDLGCODE, 0, 0) & push_codes);
    // A focused push button wins over default_id; with neither, `wanted` is 0 and the loop strips
    // the default frame wherever it finds one.
    HWND wanted = focus_on_push ? focused : (s->default_id ? push_button_with_id(dialog, s->default_id) : 0);
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        const LRESULT code = SendMessage(c, WM_GETDLGCODE, 0, 0);
        if (!(code & push_codes)) continue;
        // A button is restyled only when its present state differs from the wanted one, so
        // repeated calls cause no needless redraw.
        const bool is_default = (code & DLGC_DEFPUSHBUTTON) != 0;
        if (c == wanted && !is_default) SendMessage(c, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        else if (c != wanted && is_default) SendMessage(c, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
}

void focus_control(HWND dialog, HWND control, bool select_text)
{
    if (!control) return;
    SetFocus(control);
    // SetFocus sends messages whose handlers may move the focus on, so the later steps use where
    // it ended up, not `control`.
    HWND now = GetFocus();
    if (select_text && now && (SendMessage(now, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
        SendMessage(now, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    // Looked up only now, because those handlers may also have destroyed the dialog. For an edit
    // field inside a combo box, the combo box is what gets saved.
    if (DialogState* s = dialog_state_of(dialog)) s->saved_focus = control_holding(dialog, now);
    sync_default_button(dialog);
}

BaseUnits base_units_of(HFONT font)
{
    HDC dc = GetDC(0);
    HGDIOBJ old = SelectObject(dc, font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE size{};
    // The count must stay at 52, since base_units_from_letters divides by 26 and then by 2.
    GetTextExtentPoint(dc, letters, 52, &size);
    // The old font goes back in before the release, so the DC does not keep hold of the caller's
    // font.
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    return base_units_from_letters(size.cx, tm.tmHeight);
}

}  // namespace platform::user
