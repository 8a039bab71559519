// What a message dispatched from the queue must leave as it found it: its
// window not inside BeginPaint, every DC it got released, each released DC's
// SaveDC states restored, and no capture held by a window that is gone. Debug
// builds check after each DispatchMessage and stop the program with a line
// that names the message, the window class and what was left.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::user {

struct DispatchBalance {
    std::vector<HDC> live_dcs;  // DCs handed out before the message
    int unrestored = 0;         // DCs released with SaveDC states left, so far
    std::string window_class;
};

DispatchBalance balance_before(const MSG& msg);
// Empty when nothing was left unbalanced.
std::string unbalanced_after(const DispatchBalance& before, const MSG& msg);

// ReleaseDC and EndPaint tell of each DC they let go, before it goes.
void note_dc_released(HDC dc);

}  // namespace platform::user
