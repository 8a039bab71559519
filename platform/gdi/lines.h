// Line rasterisation: integer Bresenham lines from the start point up to, but
// not including, the end point, clipped exactly per clip rectangle (the step
// range inside a rectangle is computed, never tested pixel by pixel).
#pragma once

#include "realise.h"

namespace platform::gdi {

// Canvas coordinates. `phase` is the style position of the first pixel.
void draw_line(Canvas& c, const Region& clip, int x0, int y0, int x1, int y1, const LinePen& pen,
               int phase = 0);

// The pixels of such a line, for callers that need the set (polygon outlines).
template <typename F>
void for_each_line_pixel(int x0, int y0, int x1, int y1, F f);

// Minor-axis offset of step i: i * minor / major rounded half up.
inline int line_minor_offset(long i, long minor, long major)
{
    return static_cast<int>((2 * i * minor + major) / (2 * major));
}

template <typename F>
void for_each_line_pixel(int x0, int y0, int x1, int y1, F f)
{
    long dx = x1 - x0, dy = y1 - y0;
    long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    if (adx >= ady) {
        for (long i = 0; i < adx; ++i) f(x0 + sx * int(i), y0 + sy * line_minor_offset(i, ady, adx));
    } else {
        for (long i = 0; i < ady; ++i) f(x0 + sx * line_minor_offset(i, adx, ady), y0 + sy * int(i));
    }
}

}  // namespace platform::gdi
