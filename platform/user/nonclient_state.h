// What the frames, scroll bars and menus remember per window beyond the window
// record: the bars' ranges and positions, the system menu, and which caption
// button, scroll bar part or menu bar item is drawn pressed at the moment.
//
// A window's state is made on first use, reset when the window is created
// (WM_NCCREATE) and dropped when it is destroyed (WM_NCDESTROY); it lives in
// the window record, so it goes with the window in any case.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "user/scrollbar_geometry.h"

namespace platform::user {

struct BarState {
    int16_t min = 0, max = 100, pos = 0;
    UINT disabled = 0;  // ESB_DISABLE_* bits
};

struct NonclientState {
    BarState bars[2];                 // SB_HORZ, SB_VERT of the window
    BarState control{0, 0, 0, 0};     // the bar of a scroll bar control
    HMENU system_menu = 0;
    int pressed_button = 0;           // HT code of a caption button held down, 0 for none
    int bar_highlight = -1;           // menu bar item shown selected, -1 for none
    int tracked_bar = -1;             // SB_HORZ / SB_VERT / SB_CTL being tracked, -1 for none
    user::ScrollPart pressed_part = user::ScrollPart::none;
    int drag_thumb = -1;              // thumb start while dragged, -1 otherwise
    bool alt_alone = false;           // Alt went down and nothing else happened since
};

NonclientState& nonclient_state_of(HWND hwnd);
NonclientState* find_nonclient_state(HWND hwnd);
void reset_nonclient_state(HWND hwnd);
void forget_nonclient_state(HWND hwnd);

}  // namespace platform::user
