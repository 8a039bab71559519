// How the parts of the window core reach each other: painting state, exposure,
// live DCs, activation and focus bookkeeping, the queue's clean-up on destroy.
// Internal to user/; programs see only user.h.
#pragma once

#include "gdi/region.h"
#include "platform/types.h"
#include "user/window.h"

namespace platform::user {

// ---- painting (update_regions.cpp) ----
// Adds a client-coordinate area to the update region; children that the parent
// draws over (no WS_CLIPCHILDREN) get their part too.
void invalidate_client(Window& w, const gdi::Region& client_area, bool erase);
// The whole window with its frame and all its descendants need repainting.
void invalidate_whole(Window& w);
// A screen area became uncovered: every window shown there, except the subtree
// of `except`, gets the part it shows in its update region.
void expose(const gdi::Region& screen_area, HWND except);
// Brings the origin and visible region of every live DC up to date.
void refresh_live_dcs();
// Frees the DCs a dying window still holds.
void release_window_dcs(HWND hwnd);
bool needs_paint(const Window& w);

// ---- geometry (window_pos.cpp) ----
// Applies a new window rectangle (parent coordinates), recomputing the client
// rectangle and sending WM_SIZE / WM_MOVE as they change.
void place_window(Window& w, const gdi::Rect& rect, bool send_size_messages);
// Where a window goes when maximised, in its parent's coordinates.
gdi::Rect maximised_rect(const Window& w);

// ---- activation and focus (focus.cpp) ----
// A window is about to disappear (hidden or destroyed): give up capture, focus
// and activation held by it or its descendants.
void window_going_away(Window& w, bool destroying);
void activate(HWND top_level, int how);  // how: WA_ACTIVE or WA_CLICKACTIVE
bool is_or_descends_from(HWND hwnd, HWND ancestor);

// ---- queue (queue.cpp, timers.cpp) ----
void forget_window_messages(HWND hwnd);
void kill_window_timers(HWND hwnd);

// ---- desktop (desktop.cpp) ----
void ensure_desktop();
void set_desktop_size(int width, int height);

}  // namespace platform::user
