// Placing the host window on the display (see host_placement.h).
#include "backend/host_placement.h"

#include <algorithm>

namespace platform::backend {

namespace {
// Computes window position, screen size and magnification from plain numbers, with no state of its
// own. Each axis is placed separately: size 600 in a room of 1000 starting at 100 begins at 300.
int place_along(int start, int room, int size)
{
    return size >= room ? start : start + (room - size) / 2;
}
}  // namespace

HostPosition place_host_window(const DisplayArea& usable, int width, int height)
{
    return HostPosition{place_along(usable.x, usable.width, width), place_along(usable.y, usable.height, height)};
}

void fit_screen_to(const DisplayArea& usable, int scale, int minimum, int& width, int& height)
{
    if (usable.width <= 0 || usable.height <= 0 || scale < 1) return;  // nothing known: keep the size
    // The area is divided by the scale to compare in unmagnified pixels. The minimum is applied
    // last, so it wins even over a smaller area.
    width = std::max(minimum, std::min(width, usable.width / scale));
    height = std::max(minimum, std::min(height, usable.height / scale));
}

int display_holding(const std::vector<DisplayArea>& bounds, int x, int y)
{
    for (size_t i = 0; i < bounds.size(); ++i) {
        const DisplayArea& b = bounds[i];
        // Right and bottom edges are exclusive, so x = 1920 belongs to the second of two 1920-wide
        // displays side by side.
        if (x >= b.x && y >= b.y && x - b.x < b.width && y - b.y < b.height) return static_cast<int>(i);
    }
    return 0;
}

int choose_scale(float dpi, const DisplayArea& usable, int width, int height, int largest)
{
    if (usable.width <= 0 || usable.height <= 0 || width <= 0 || height <= 0) return 1;
    // "About" 192: a display reported a little under a multiple of 96 still counts.
    const int by_density = dpi > 0 ? static_cast<int>((dpi + 16.0f) / 96.0f) : 1;
    const int by_room = std::min(usable.width / width, usable.height / height);
    // Density may ask for more than fits: 192 dpi gives 2, but 1024x768 on 1920x1080 drops back to
    // 1 in the loop below.
    int scale = std::clamp(std::max(by_density, by_room), 1, std::max(1, largest));
    while (scale > 1 && (width * scale > usable.width || height * scale > usable.height)) --scale;
    return scale;
}

}  // namespace platform::backend
