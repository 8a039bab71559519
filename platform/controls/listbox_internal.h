// What the combo box needs of its drop-down list beyond the LB_ messages: which row
// a point is on, and the list's record of which combo box it belongs to.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// The entry under a client point of the list (clamped into the shown rows when the
// point lies above or below them and `clamp` is set); -1 over no entry.
int list_entry_at(HWND list, int y, bool clamp);
// Scrolls the list so that `index` is shown.
void list_show_entry(HWND list, int index);

// Mouse messages of a drop-down list go to its combo box (combobox.cpp).
void combo_list_mouse(HWND combo, HWND list, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::controls
