// Turning the screen surface into the 32-bit xRGB rows a display wants: a
// straight copy at depth 24, a lookup through the device palette at depth 8.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gdi/surface.h"

namespace platform::backend {

// Writes screen rows into `destination`, `pitch` bytes apart.
void copy_screen_to_xrgb(const gdi::Surface& screen, uint32_t* destination, size_t pitch);

}  // namespace platform::backend
