// The program's message queue inside the platform: posted messages, raw input
// from the backend turned into messages when they are taken, and the messages
// that are made only when nothing else waits (WM_PAINT, then WM_TIMER, then WM_QUIT).
#pragma once

#include <cstdint>

#include "backend/backend.h"
#include "platform/types.h"

namespace platform::user {

// Milliseconds of the platform clock (the backend's; virtual under the test driver).
uint32_t now_ms();
// A DC that drew on the screen was released: the host shows it now (see queue.cpp),
// so that a program drawing inside one long message is seen while it works.
void present_drawing();

// ---- input.cpp ----
// Turns one raw input event into the message it becomes (mouse messages after
// hit testing, WM_SETCURSOR and activation; key messages with the key state).
// False when the event makes no message.
bool input_to_message(const backend::InputEvent& event, MSG& out);
// Host events (resize, close) and driver calls, handled as they arrive.
void handle_host_event(const backend::InputEvent& event);

// ---- timers.cpp ----
// The first due timer matching the filter; with `remove` it is rescheduled.
bool take_due_timer(HWND filter, MSG& out, bool remove);
// Milliseconds until the next timer is due (-1 for none, 0 for one due now).
int ms_to_next_timer();

// ---- cursors.cpp ----
void show_cursor_on_backend();


}  // namespace platform::user
