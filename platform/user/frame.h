// The frames' parts as the rest of the non-client code reaches them: the
// current geometry of a window, painting the frame, the move / size loop and
// the caption buttons. Internal to user/.
#pragma once

#include "gdi/display_dc.h"
#include "gdi/region.h"
#include "platform/types.h"
#include "user/nonclient_layout.h"

namespace platform::user {

struct Geometry {
    Look look;
    Layout layout;
    gdi::Point origin;  // the window's top-left corner on the screen
};

// The window's look and layout for its present rectangle, style and menu.
Geometry geometry_of(HWND hwnd);
// Look and layout for a rectangle of that size.
Geometry geometry_for(HWND hwnd, int width, int height);

// Draws the whole non-client area.
void paint_frame(HWND hwnd);
// Draws only the caption (activation changes, a pressed button).
void paint_caption(HWND hwnd);

// SC_MOVE / SC_SIZE: follows the mouse (or the arrow keys) until the button is
// released, Enter or Escape; the window moves and sizes live.
void move_or_size(HWND hwnd, UINT command, POINT screen_point);
// A press on the minimise or maximise button: pressed while the mouse stays on
// it; a release on it sends the system command.
void track_caption_button(HWND hwnd, int hit);

// The screen point a mouse message carries (client messages in client
// coordinates, non-client ones in screen coordinates).
POINT screen_point_of(const MSG& msg);
bool is_mouse_message(UINT message);

}  // namespace platform::user
