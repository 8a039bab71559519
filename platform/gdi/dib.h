// Reading and writing device-independent bitmaps: the header checked once,
// rows addressed through a view that knows their padding (each row a
// multiple of 4 bytes) and order (bottom-up for a positive height).
#pragma once

#include <cstdint>

#include "dc.h"

namespace platform::gdi {

struct DibFormat {
    int width = 0;
    int height = 0;  // rows, always positive
    int bpp = 0;     // 1, 4, 8 or 24
    bool top_down = false;
    size_t stride = 0;  // bytes per row
    int colours = 0;    // entries in the colour table
    const uint8_t* table = nullptr;  // RGBQUADs, or WORD indices for DIB_PAL_COLORS
};

// Checks the header of `info`; false for anything this reader does not take
// (compressed, planes != 1, odd depths, sizes beyond 16 bits).
bool read_dib_format(const BITMAPINFO* info, DibFormat& out);

// Destination pixel for each colour-table index (bpp <= 8).
void dib_lookup(DcObject* dc, const DibFormat& f, UINT usage, PixelFormat to, uint32_t lut[256]);

// Converts n pixels of a DIB row from column x0 into destination pixels.
void convert_dib_pixels(const DibFormat& f, const uint8_t* row, int x0, int n, const uint32_t* lut,
                        PixelFormat to, uint32_t* out);

inline uint32_t dib_index(const DibFormat& f, const uint8_t* row, int x)
{
    switch (f.bpp) {
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15u;
    default: return row[x];
    }
}

}  // namespace platform::gdi
