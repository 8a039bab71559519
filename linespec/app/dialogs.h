// The dialog procedures of linespec and its entry.
#pragma once

#include "platform/types.h"

namespace linespec {

BOOL main_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL about_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The whole program: loads the control library, runs dialog 500, frees the library.
// 1 after a normal run, 0 when the library could not be loaded.
int run_program(HINSTANCE instance);

}  // namespace linespec
