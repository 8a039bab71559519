// Placing the host window on the display (see host_placement.h).
#include "backend/host_placement.h"

#include <algorithm>

namespace platform::backend {

namespace {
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
    width = std::max(minimum, std::min(width, usable.width / scale));
    height = std::max(minimum, std::min(height, usable.height / scale));
}

}  // namespace platform::backend
