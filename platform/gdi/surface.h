// The screen: one framebuffer that every window draws on, clipped to its visible
// region, as on the original system. Owned by gdi/; the backends only read it to
// present it, and user/ moves pixels in it for ScrollWindowEx.
//
// Depth 24: `pixels32` holds 0x00RRGGBB per pixel. Depth 8: `pixels8` holds device
// palette indices and `palette` the 256 device colours (entries 0..9 and 246..255
// are the 20 static colours). Rows are `width` pixels, top row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::gdi {

struct Surface {
    int width = 0;
    int height = 0;
    int depth = 24;                 // 24 or 8
    std::vector<uint32_t> pixels32; // depth 24
    std::vector<uint8_t> pixels8;   // depth 8
    uint32_t palette[256] = {};     // depth 8: device palette as 0x00RRGGBB

    // The colour shown at (x, y) as 0x00RRGGBB, whatever the depth.
    uint32_t rgb_at(int x, int y) const
    {
        if (depth == 8) return palette[pixels8[static_cast<size_t>(y) * width + x]];
        return pixels32[static_cast<size_t>(y) * width + x];
    }
};

// The one screen of the process; (re)made by init_screen when a backend starts.
Surface& screen();
void init_screen(int width, int height, int depth);

// Whether the screen may have changed since the host last showed it: set by
// every drawing that lands on the screen (and by palette changes), cleared by
// the platform when it presents the screen.
void mark_screen_changed();
bool screen_changed();
void clear_screen_changed();

}  // namespace platform::gdi
