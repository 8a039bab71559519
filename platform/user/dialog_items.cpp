// Reading and writing a dialog's controls by id, and dialog units.
#include <cstdio>
#include <string>

#include "controls/control_common.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/user.h"
#include "user/dialog_rules.h"
#include "user/dialog_state.h"

using namespace platform;
using namespace platform::user;

// Addresses a dialog's controls by 16-bit id: GetDlgItem finds the window among the direct
// children, and the text, number and button functions build on it. An id that matches nothing is
// no error; setters do nothing and getters return 0. CheckRadioButton walks the children itself
// because it deals with a range of ids. The unit functions at the end use the base units of a font
// instead of a control.
HWND GetDlgItem(HWND dialog, int id)
{
    if (!dialog) return 0;
    // Ids are compared as 16 bits, so -1 finds a control whose id reads as 65535. With duplicates
    // the first in child order wins.
    const WORD wanted = static_cast<WORD>(id);
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (static_cast<WORD>(GetDlgCtrlID(c)) == wanted) return c;
    return 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND c = GetDlgItem(dialog, id);
    return c ? SendMessage(c, message, wParam, lParam) : 0;
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text)
{
    if (HWND c = GetDlgItem(dialog, id)) SetWindowText(c, text ? text : "");
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    // Emptied before the lookup, so a missing control leaves a valid empty string behind.
    buffer[0] = '\0';
    HWND c = GetDlgItem(dialog, id);
    if (!c) return 0;
    // The message carries the size in 16 bits; a larger buffer is used up to that.
    const WPARAM room = static_cast<WPARAM>(size > 0xFFFF ? 0xFFFF : size);
    return static_cast<int>(SendMessage(c, WM_GETTEXT, room, reinterpret_cast<LPARAM>(buffer)));
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned)
{
    char text[8];
    // The value is read as signed 16 bits: 65535 is written as -1.
    if (isSigned) std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<int16_t>(value)));
    else std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned)
{
    // Cleared first and set only after a successful parse, which tells a real 0 from a failure.
    if (translated) *translated = FALSE;
    HWND c = GetDlgItem(dialog, id);
    if (!c) return 0;
    const auto value = parse_dialog_int(controls::window_text(c), isSigned != 0);
    if (!value) return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(*value);
}

void CheckDlgButton(HWND dialog, int id, UINT check) { SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0); }

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    HWND c = GetDlgItem(dialog, id);
    if (!c || !(SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)) return 0;
    return static_cast<UINT>(SendMessage(c, BM_GETCHECK, 0, 0));
}

void CheckRadioButton(HWND dialog, int firstId, int lastId, int check)
{
    const int lo = static_cast<int16_t>(firstId), hi = static_cast<int16_t>(lastId);
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        const int id = static_cast<int16_t>(GetDlgCtrlID(c));
        if (id < lo || id > hi) continue;
        // With ids 101 to 103 and check 102, the three get 0, 1 and 0; a check outside the range
        // clears them all.
        SendMessage(c, BM_SETCHECK, id == static_cast<int16_t>(check) ? 1 : 0, 0);
    }
}

LONG GetDialogBaseUnits(void)
{
    const BaseUnits u = base_units_of(0);
    return MAKELONG(u.x, u.y);
}

void MapDialogRect(HWND dialog, LPRECT rect)
{
    if (!rect) return;
    const DialogState* s = dialog_state_of(dialog);
    // A window without dialog state is measured with the units for no font.
    const BaseUnits u = s ? s->units : base_units_of(0);
    rect->left = static_cast<int16_t>(dialog_x_to_pixels(rect->left, u));
    rect->right = static_cast<int16_t>(dialog_x_to_pixels(rect->right, u));
    rect->top = static_cast<int16_t>(dialog_y_to_pixels(rect->top, u));
    rect->bottom = static_cast<int16_t>(dialog_y_to_pixels(rect->bottom, u));
}
