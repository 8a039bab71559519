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
#include "dc.h"
#include "raster.h"

namespace platform::gdi {

struct StretchGeometry {
    Rect dest;               // canvas coordinates, positive size
    int source_x = 0, source_y = 0;  // top-left of the source rectangle
    int source_w = 0, source_h = 0;  // positive
    bool flip_x = false, flip_y = false;
    int image_w = 0, image_h = 0;    // the source image: pixels outside it are skipped
};

// Mirroring is in the signs of the sizes: a destination and a source size of
// opposite signs flip that axis. Makes both sizes positive, each origin moved
// to the lower edge, and says whether the axis flips.
inline bool make_positive(int& dest_origin, int& dest_size, int& source_origin, int& source_size)
{
    const bool flip = (dest_size < 0) != (source_size < 0);
    if (dest_size < 0) dest_origin += dest_size, dest_size = -dest_size;
    if (source_size < 0) source_origin += source_size, source_size = -source_size;
    return flip;
}

// `source_row(sy)` returns a callable that gives the pixel at (sx, sy) in the
// destination's format; it is asked once per destination row.
// The destination DC gives its clip, and its brush to operations with a pattern.
template <class SourceRow>
void stretch_nearest(DcObject& dc, Canvas& dst, const StretchGeometry& g, int rop3, SourceRow&& source_row)
{
    Paint paint;
    const Paint* pattern = rop3_uses_pattern(rop3) && realise_brush(dc, dc.state.brush, paint) ? &paint : nullptr;
    const Region& clip = dc.clip();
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
