// The frame copy every presenting backend does (see frame_copy.h).
#include "backend/frame_copy.h"

#include <cstring>

namespace platform::backend {

// Copies the screen surface into a 32-bit frame, looking up 8-bit pixels in the palette and
// copying deeper ones as they are. `pitch` is in bytes and may exceed the row's width; the padding
// is left untouched.
void copy_screen_to_xrgb(const gdi::Surface& s, uint32_t* destination, size_t pitch)
{
    size_t row_bytes = static_cast<size_t>(s.width) * 4;
    if (s.depth != 8 && pitch == row_bytes) {  // one block when the rows are contiguous
        std::memcpy(destination, s.pixels32.data(), row_bytes * static_cast<size_t>(s.height));
        return;
    }
    auto* base = reinterpret_cast<uint8_t*>(destination);
    for (int y = 0; y < s.height; ++y) {
        // The row is found from a byte pointer because pitch counts bytes, not pixels.
        auto* row = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * pitch);
        if (s.depth == 8) {
            const uint8_t* src = s.pixels8.data() + static_cast<size_t>(y) * s.width;
            for (int x = 0; x < s.width; ++x) row[x] = s.palette[src[x]];
        } else {
            std::memcpy(row, s.pixels32.data() + static_cast<size_t>(y) * s.width, static_cast<size_t>(s.width) * 4);
        }
    }
}

}  // namespace platform::backend
