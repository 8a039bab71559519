// Tracking menus: the menu bar opened by the mouse or the keyboard, the system
// menu, and pop-ups a program shows itself. Each runs a modal loop until the
// user chooses an item (the command is sent once the menus are gone) or
// dismisses them.
#pragma once

#include "platform/types.h"

namespace platform::user {

// A press on the menu bar of `hwnd` at a screen point.
void track_bar_by_mouse(HWND hwnd, POINT screen_point);
// Alt (key 0: the first item is selected, nothing opens), F10, Alt+letter
// (the item with that mnemonic opens), Alt+Space (the system menu).
void track_bar_by_key(HWND hwnd, char key);
// The system menu of `hwnd` below its system-menu box.
void track_system_menu(HWND hwnd, bool by_mouse);
// TrackPopupMenu's work: a pop-up at a screen point, commands to `owner`.
bool track_popup(HMENU hmenu, UINT flags, int x, int y, HWND owner);

// Brings a system menu's item states up to date with its window.
void update_system_menu(HWND hwnd, HMENU system_menu);

}  // namespace platform::user
