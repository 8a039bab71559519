// The program's main window as the host window's title bar and frame: when the
// backend's host window has no decorations of its own, a top-level window that
// fills the desktop answers the window manager's hit tests and hands its
// minimise, maximise, restore, move and size to the host window. With a
// decorated host (headless, the test driver, LUMIRA_HOST_FRAME=1) nothing here
// acts and the window does all of it inside the host, as before.
#pragma once

#include "backend/backend.h"
#include "platform/types.h"

namespace platform::user {

struct Window;

// What a press at this screen point starts: the edges and corners of a
// host-filling window's sizing frame size the host window through the window
// manager; every other point (its caption, buttons, system menu box, menu bar,
// client area, other windows) stays the program's. A press on the caption moves
// the host window once the mouse moves with the button held (SC_MOVE below),
// so that a double click on it still reaches the program.
backend::HostArea host_area_at(int x, int y);

// True when the window's frame is the host window's: the window is top-level,
// fills the desktop and the host window is undecorated.
bool frame_is_host_frame(const Window& w);

// WM_SYSCOMMAND for such a window: minimise, maximise, restore, a caption drag
// and the keyboard move and size go to the host window. False when the command
// is left to the window's own handling.
bool host_system_command(const Window& w, WPARAM command, LPARAM position);

// The host window was maximised or restored (by the program or by the window
// manager): the filling windows show it in their caption buttons and frames.
void follow_host_state(bool maximised);

}  // namespace platform::user
