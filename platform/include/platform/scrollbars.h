// Scroll bars: the bars a window gets with WS_HSCROLL / WS_VSCROLL and the bar
// of a scroll bar control, with their ranges, positions and the codes they send
// in WM_HSCROLL / WM_VSCROLL (wParam = code, LOWORD(lParam) = position for the
// thumb codes, HIWORD(lParam) = the control's handle for a control, else 0).
#pragma once

#include "platform/messages.h"
#include "platform/types.h"

// Which bar a call addresses.
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3

// The scroll codes SB_LINEUP ... SB_ENDSCROLL are in messages.h.

// EnableScrollBar: which arrows to disable.
#define ESB_ENABLE_BOTH 0x0000
#define ESB_DISABLE_LTUP 0x0001
#define ESB_DISABLE_LEFT 0x0001
#define ESB_DISABLE_UP 0x0001
#define ESB_DISABLE_RTDN 0x0002
#define ESB_DISABLE_RIGHT 0x0002
#define ESB_DISABLE_DOWN 0x0002
#define ESB_DISABLE_BOTH 0x0003

// Positions and range ends are 16-bit signed values. A window bar whose range
// is 0..0 is hidden; showing or hiding a window bar changes the client area and
// sends WM_SIZE. SetScrollPos returns the previous position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
void SetScrollRange(HWND hwnd, int bar, int min_pos, int max_pos, BOOL redraw);
void GetScrollRange(HWND hwnd, int bar, LPINT min_pos, LPINT max_pos);
void ShowScrollBar(HWND hwnd, int bar, BOOL show);
BOOL EnableScrollBar(HWND hwnd, int bar, UINT arrows);
