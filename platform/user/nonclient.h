// The non-client area behind DefWindowProc: frames, captions, the menu bar strip,
// window scroll bars and the system commands.
//
// The window core asks this interface two things: how large the client area of a
// window rectangle is (creation, every move or size, AdjustWindowRect), and what
// to do with a message DefWindowProc does not handle itself. Everything drawn or
// tracked outside the client area lives behind these functions, so that the
// frames can grow (menus, scroll bars, move and size by mouse) without touching
// the window core.
#pragma once

#include "platform/types.h"

namespace platform::user {

// The client rectangle for a window rectangle, both in the same coordinates,
// for the window's current style, menu and scroll bars (WM_NCCALCSIZE's default).
RECT client_rect_for(HWND hwnd, const RECT& window_rect);

// AdjustWindowRectEx: grows a client rectangle into the window rectangle of a
// window with this style, extended style and (for top-level windows) menu bar.
void adjust_window_rect(RECT& rect, DWORD style, bool has_menu, DWORD ex_style);

// The thickness of the frame bands of a window with this style, across and down.
void frame_thickness(DWORD style, DWORD ex_style, int& fx, int& fy);

// DefWindowProc offers every message here first. Answers true and sets `result`
// when it handled the message: WM_NCCALCSIZE, WM_NCHITTEST, WM_NCPAINT,
// WM_NCACTIVATE, the WM_NC* mouse messages, WM_SYSCOMMAND, WM_SYSKEYDOWN /
// WM_SYSKEYUP / WM_SYSCHAR (Alt and F10 reach the menu bar here) and whatever
// menus, scroll bars and frames add later.
bool default_message(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace platform::user
