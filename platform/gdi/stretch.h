// The nearest-neighbour stretch shared by StretchBlt and StretchDIBits:
// destination pixel (x, y) of the rectangle takes the source pixel at
// i = (x - left) * source_width / width (and j likewise, truncated), mirrored
// where the signs of the two sizes differ. Destination pixels whose source lies
// outside the source image are left alone; the rest go through the raster
// operation in runs.
#pragma once

#include <cstdint>
#include <vector>

#include "blit.h"
#include "raster.h"

namespace platform::gdi {

struct StretchGeometry {
    Rect dest;               // canvas coordinates, positive size
    int source_x = 0, source_y = 0;  // top-left of the source rectangle
    int source_w = 0, source_h = 0;  // positive
    bool flip_x = false, flip_y = false;
    int image_w = 0, image_h = 0;    // the source image: pixels outside it are skipped
};

// `source_row(sy)` returns a callable that gives the pixel at (sx, sy) in the
// destination's format; it is asked once per destination row.
template <class SourceRow>
void stretch_nearest(Canvas& dst, const Region& clip, const StretchGeometry& g, const Paint* pattern, int rop3,
                     SourceRow&& source_row)
{
    const Rect& r = g.dest;
    const int w = r.right - r.left, h = r.bottom - r.top;
    std::vector<uint32_t> row;
    for_each_clipped_rect(clip, r, [&](const Rect& p) {
        for (int y = p.top; y < p.bottom; ++y) {
            const int j = int((long(y - r.top) * g.source_h) / h);
            const int sy = g.source_y + (g.flip_y ? g.source_h - 1 - j : j);
            if (sy < 0 || sy >= g.image_h) continue;
            auto pixel = source_row(sy);
            int run = -1;
            row.clear();
            auto flush = [&](int end) {
                if (run >= 0) rop3_row(dst, y, run, end - run, row.data(), pattern, rop3);
                run = -1;
                row.clear();
            };
            for (int x = p.left; x < p.right; ++x) {
                const int i = int((long(x - r.left) * g.source_w) / w);
                const int sx = g.source_x + (g.flip_x ? g.source_w - 1 - i : i);
                if (sx < 0 || sx >= g.image_w) {
                    flush(x);
                    continue;
                }
                if (run < 0) run = x;
                row.push_back(pixel(sx));
            }
            flush(p.right);
        }
    });
}

}  // namespace platform::gdi
