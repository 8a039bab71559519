// The dialog's own items on its system menu: "&Play Signal\tCtrl+P" (greyed,
// as the menu opens or Ctrl+P is pressed, when there is no audio device), "&Export Data..." and "Export &Plots...". They come
// as WM_SYSCOMMAND, not WM_COMMAND, so that choosing them leaves a running
// animation alone: the tone follows the animation. Ctrl+P reaches the dialog
// through a message filter, as a dialog has no accelerator table.
#pragma once

#include "platform/types.h"

namespace linespec {

// WM_INITDIALOG: the items, their states and the key.
void add_system_menu_items(HWND dialog);
// WM_INITMENUPOPUP: Play Signal greyed when there is no audio device.
void system_menu_opening(HWND dialog, bool system);
// WM_SYSCOMMAND: true when it was one of ours.
bool system_menu_command(HWND dialog, WPARAM command);
// WM_DESTROY: the key goes with the dialog, and the sound.
void remove_system_menu_items(HWND dialog);

}  // namespace linespec
