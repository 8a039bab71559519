// Where the host window goes on the display, how large a default screen may be
// and how much it is magnified: the whole window on the usable area of the
// display that holds the mouse (without a window manager nobody else moves it
// there), centred when it fits, at the area's top left corner when it does not.
#pragma once

#include <vector>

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

// The display whose bounds hold the point, as an index into `bounds`; the first
// display when none does (the mouse position may be unknown).
int display_holding(const std::vector<DisplayArea>& bounds, int x, int y);

// The whole-number magnification for a screen of `width` x `height` on a display:
// the larger of what its density asks for (96 dots per inch is 1, about 192 is 2,
// and so on) and how many times the screen fits the usable area in both
// directions; never so large that the magnified screen leaves the usable area,
// never above `largest`. `dpi` 0: unknown; an empty area: unknown (1).
int choose_scale(float dpi, const DisplayArea& usable, int width, int height, int largest);

}  // namespace platform::backend
