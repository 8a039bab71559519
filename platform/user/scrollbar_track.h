// Scroll bars inside the platform: the state of every bar (a window's two bars
// and the bar of a scroll bar control), drawing one, and tracking a press on
// it. The "scrollbar" control class is a thin window procedure over this:
//
//   WM_PAINT        BeginPaint, user::paint_control(hwnd, dc), EndPaint
//   WM_LBUTTONDOWN  user::track_control(hwnd, client point from lParam)
//   (also WM_LBUTTONDBLCLK, which repeats a press)
//   WM_ENABLE       InvalidateRect(hwnd, NULL, FALSE)
//
// The control's range starts as 0..0 (arrows work, no thumb); SetScrollRange /
// SetScrollPos / GetScrollPos with SB_CTL act on it. Its orientation is the
// SBS_VERT bit of its style. While tracking, it sends WM_HSCROLL / WM_VSCROLL to
// its parent with HIWORD(lParam) = the control; window bars send to the window
// itself with HIWORD(lParam) = 0. Arrows and page areas repeat while held
// (SB_LINE* / SB_PAGE*), the thumb sends SB_THUMBTRACK as it moves and
// SB_THUMBPOSITION on release; every press ends with SB_ENDSCROLL.
#pragma once

#include "gdi/region.h"
#include "platform/types.h"
#include "user/nonclient_state.h"

namespace platform::user {

// The state of bar SB_HORZ, SB_VERT or SB_CTL of a window.
user::BarState& state_of_bar(HWND hwnd, int bar);

// Scroll bar control.
void paint_control(HWND control, HDC dc);
void track_control(HWND control, POINT client_point);

// Window bars (the non-client code): draw into a window DC at `rect`, and track a
// press at a screen point.
void paint_scroll_bar(HWND hwnd, int bar, HDC dc, const gdi::Rect& rect);
void track_window_bar(HWND hwnd, int bar, POINT screen_point);

// Redraws one bar where it is (after a position or range change).
void redraw_bar(HWND hwnd, int bar);

}  // namespace platform::user
