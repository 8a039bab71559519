// The X connection under SDL's X11 video driver. Xlib's answer to a broken
// connection is to print a line and exit() from deep inside whichever library
// call noticed it; the static destructors that exit() runs then wait on the dead
// connection for ever. Here a broken connection only marks the display lost: the
// backend stops using it and the program ends its own way.
#pragma once

struct SDL_Window;

namespace platform::backend {

// Takes over Xlib's fatal-error handling for the window's display and answers the
// connection's file descriptor (to wait on for input); -1 when the window is not
// on X11.
int watch_x11_connection(SDL_Window* window);
// True once Xlib found the connection broken.
bool x11_connection_lost();

// True when a window manager runs that moves and sizes windows for their
// programs (it announces _NET_WM_MOVERESIZE): a borderless host window can then
// be dragged by its program's caption. False without one or off X11.
bool x11_manager_moves_windows(SDL_Window* window);

// Asks the window manager to move (or size) the window by keyboard, as its own
// window menu does; false when it cannot be asked.
bool x11_begin_keyboard_move(SDL_Window* window, bool size);
// Asks the window manager to move the window with the mouse, from where the
// pointer is, until the left button held now is released.
bool x11_begin_mouse_move(SDL_Window* window);

}  // namespace platform::backend
