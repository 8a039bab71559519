// Where the host window goes on the display and how large a default screen may
// be: the whole window on the display's usable area (without a window manager
// nobody else moves it there), centred when it fits, at the area's top left
// corner when it does not.
#pragma once

namespace platform::backend {

struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0;
};

struct HostPosition {
    int x = 0, y = 0;
};

// The top left corner for a host window of this size (in display pixels).
HostPosition place_host_window(const DisplayArea& usable, int width, int height);

// A screen of `width` x `height` shown `scale` times, made smaller where needed so
// that it fits the usable area; no smaller than `minimum` in either direction.
void fit_screen_to(const DisplayArea& usable, int scale, int minimum, int& width, int& height);

}  // namespace platform::backend
