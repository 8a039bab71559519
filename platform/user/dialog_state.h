// The dialog manager's record of each dialog: its font and base units, how a
// modal run ends, the default push button and the control that had the focus.
// Internal to the dialog manager (dialog_*.cpp).
#pragma once

#include "platform/types.h"
#include "user/dialog_rules.h"

namespace platform::user {

struct DialogState {
    HFONT font = 0;          // the template's font, owned by the dialog; 0: system font
    BaseUnits units;
    bool modal = false;
    bool ended = false;
    int result = 0;
    WORD default_id = 0;     // 0: no default push button
    HWND saved_focus = 0;    // the control to give the focus back to on activation
};

// Null for a window that is no dialog (or no longer one).
DialogState* dialog_state_of(HWND dialog);
DialogState& make_dialog_state(HWND dialog);
void forget_dialog_state(HWND dialog);

// The direct child of `dialog` that holds `hwnd` (itself, or an ancestor below the
// dialog, e.g. a combo box for its edit field); 0 when it is not inside.
HWND control_holding(HWND dialog, HWND hwnd);

// Gives `control` the focus as the dialog keys do: an edit field gets its whole
// text selected, and the default push button follows the focus.
void focus_control(HWND dialog, HWND control, bool select_text);
// Push buttons look as the focus says: a focused push button shows the default
// frame; elsewhere the dialog's default push button does.
void sync_default_button(HWND dialog);
// The push button with `id` (other controls may share the id, e.g. a group box).
HWND push_button_with_id(HWND dialog, WORD id);

// Base units of a font (0: the system font), measured on the screen.
BaseUnits base_units_of(HFONT font);

// The dialog window procedure of the standard dialog class.
LRESULT dialog_window_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::user
