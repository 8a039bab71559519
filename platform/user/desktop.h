// Services of the desktop for the rest of the platform.
#pragma once

#include "backend/backend.h"

namespace platform::user {

// A dialog program's host window takes its dialog's size: the dialog manager
// calls this with the dialog's window size when it runs a dialog without owner
// as the program's whole interface.
void resize_host_to(int width, int height);

// The desktop follows a new screen size (host window resized).
void set_desktop_size(int width, int height);

// Destroys every window, forgets the programs' classes, starts the window
// manager's state afresh (user_state.h) and frees every GDI object but the stock
// ones: a clean platform for the next program the test driver starts.
void reset_user_state_for_tests();

}  // namespace platform::user
