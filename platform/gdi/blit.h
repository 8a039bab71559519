// Block transfers with the ternary raster operations: source pixels fetched
// and converted to the destination's format row by row, then combined with
// the brush pattern and the destination by the operation.
#pragma once

#include <cstdint>

#include "realise.h"

namespace platform::gdi {

// Raster operation code (the byte of a ROP3) on three pixel values.
uint32_t rop3_pixel(int rop3, uint32_t p, uint32_t s, uint32_t d);
inline bool rop3_uses_source(int rop3) { return (((rop3 >> 2) ^ rop3) & 0x33) != 0; }
inline bool rop3_uses_pattern(int rop3) { return (((rop3 >> 4) ^ rop3) & 0x0F) != 0; }

// Combines n source pixels (already in dst's format) into dst row y from x.
// The piece must lie inside the canvas. `pattern` may be null when unused.
void rop3_row(Canvas& dst, int y, int x, int n, const uint32_t* src, const Paint* pattern, int rop3);

// How pixels of a source canvas become pixels of the destination's format.
struct SourceConversion {
    PixelFormat from = PixelFormat::rgb32, to = PixelFormat::rgb32;
    uint32_t mono_zero = 0, mono_one = 0;  // mono source: destination text / background colours
    uint32_t source_bk = 0;                // colour source to mono: this colour becomes 1
    uint32_t convert(uint32_t v) const;
};

}  // namespace platform::gdi
