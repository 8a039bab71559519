// Colours of the device: the static colours of the 8-bit display, the
// conversions between the three pixel formats, and nearest-colour search in
// the device palette (cached, since images map the same few colours often).
#pragma once

#include <cstdint>

#include "canvas.h"

namespace platform::gdi {

// The 20 colours every 8-bit display keeps at indices 0..9 and 246..255,
// arranged so that index 255 - i shows roughly the inverse colour of index i.
extern const uint32_t kStaticColours[20];  // 0x00RRGGBB, first ten then last ten
inline bool is_static_index(int i) { return i < 10 || i >= 246; }

// Bumped whenever an entry of the device palette changes.
uint32_t device_palette_version();
void device_palette_changed();

uint32_t pixel_to_rgb(PixelFormat f, uint32_t pixel);
// Index of the nearest device palette entry; `static_only` limits the search
// to the 20 static colours. Ties go to the lowest index.
uint8_t nearest_device_index(uint32_t rgb, bool static_only);
// A colour as a pixel of a format: nearest device entry on index8, the
// brighter half white on mono.
uint32_t rgb_to_pixel(PixelFormat f, uint32_t rgb);
// Pixel of one format as a pixel of another (colour to colour; mono maps
// black/white both ways).
inline uint32_t convert_pixel(PixelFormat from, PixelFormat to, uint32_t pixel)
{
    return from == to ? pixel : rgb_to_pixel(to, pixel_to_rgb(from, pixel));
}

}  // namespace platform::gdi
