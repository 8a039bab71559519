// The filter dialogs' shared pieces.
#include "filter_dialog_common.h"

#include <cstdio>

#include "planespec/resource_ids.h"

namespace planespec {

// Holds the values the filter dialogs remember between openings, and gives those dialogs common
// ways to read, refuse and update fields. A dialog finds its window through filter_target, changes
// that record's data and ends with finish_filter.
filter_memory remembered;

void reset_filter_memory() { remembered = filter_memory{}; }

windowextra* filter_target() { return program.activeimage ? record_of(program.activeimage) : nullptr; }

int32_t field_number(HWND dialog, int id)
{
    BOOL translated = FALSE;
    const UINT value = GetDlgItemInt(dialog, id, &translated, FALSE);
    return translated ? static_cast<int32_t>(value) : 0;
}

bool field_signed(HWND dialog, int id, int16_t& value)
{
    BOOL translated = FALSE;
    // Narrowing can change the sign: 40000 comes back as -25536 with a true result, so callers
    // must check the range themselves.
    value = static_cast<int16_t>(GetDlgItemInt(dialog, id, &translated, FALSE));
    return translated != FALSE;
}

void field_text(HWND dialog, int id, char* text, int size)
{
    // The size includes the terminating zero.
    if (size > 255) size = 255;
    GetDlgItemText(dialog, id, text, size);
}

void refuse_entry(HWND dialog, const char* text)
{
    MessageBox(dialog, text, "Invalid Parameter", MB_OK | MB_ICONEXCLAMATION);
}

void show_spun_value(HWND dialog, HWND bar, int field, int32_t v)
{
    SetScrollPos(bar, SB_CTL, static_cast<int>(v), TRUE);
    SetDlgItemInt(dialog, field, static_cast<UINT>(v), TRUE);
    HWND edit = GetDlgItem(dialog, field);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

void finish_filter(HWND dialog, windowextra& record)
{
    // The old picture is freed before the new one is built, so both are never held together.
    record.image.reset();
    record.image = frequency::toimage(*record.freqdata);
    // Without a picture the window shows its background (the failure was reported).
    InvalidateRect(program.activeimage, nullptr, FALSE);
    UpdateScrollBars(program.activeimage);
    EndDialog(dialog, 1);
}

}  // namespace planespec
