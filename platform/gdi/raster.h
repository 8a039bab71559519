// The raw rasteriser and its one clipping path. Every primitive translates
// its shape to canvas coordinates and hands spans (or rectangles, or single
// pixels) to the functions here, which intersect them with the effective
// clip and only then run the raw loops. The raw loops do no clip tests:
// callers must pass pieces that lie inside the canvas.
//
// Mixes (ROP2) are a table of span functions, one per mode and pixel width,
// so no mode switch runs inside a loop.
#pragma once

#include <cstddef>
#include <cstdint>

#include "canvas.h"
#include "region.h"

namespace platform::gdi {

// What a pen or brush puts down, already in the canvas's pixel format.
struct Paint {
    bool solid = true;
    uint32_t pixel = 0;
    uint32_t pattern[8][8] = {};  // when !solid; row y, column x
    int org_x = 0, org_y = 0;     // canvas position of pattern cell (0, 0)
};

// Raw span [x0, x1) of row y; inside the canvas, x0 < x1.
void raw_fill_span(Canvas& c, int y, int x0, int x1, const Paint& paint, int rop2);

// Calls f(x0, x1) for each piece of [x0, x1) on row y inside the clip.
template <typename F>
void for_each_clipped_span(const Region& clip, int y, int x0, int x1, F f);
// Calls f(rect) for each non-empty piece of r inside the clip.
template <typename F>
void for_each_clipped_rect(const Region& clip, const Rect& r, F f);

void fill_span(Canvas& c, const Region& clip, int y, int x0, int x1, const Paint& paint, int rop2);
void fill_rect(Canvas& c, const Region& clip, const Rect& r, const Paint& paint, int rop2);
void fill_region(Canvas& c, const Region& clip, const Region& area, const Paint& paint, int rop2);

// Mix of pen (or brush) pixel p with destination pixel d, for the mode.
uint32_t mix_pixel(int rop2, uint32_t p, uint32_t d, uint32_t mask);

// ---------------------------------------------------------------- templates

template <typename F>
void for_each_clipped_span(const Region& clip, int y, int x0, int x1, F f)
{
    const auto& rs = clip.rects();
    size_t lo = 0, hi = rs.size();
    while (lo < hi) {  // first rectangle whose band ends below row y
        size_t mid = (lo + hi) / 2;
        if (rs[mid].bottom <= y)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (size_t i = lo; i < rs.size() && rs[i].top <= y; ++i) {
        if (rs[i].left >= x1) break;
        int a = x0 > rs[i].left ? x0 : rs[i].left;
        int b = x1 < rs[i].right ? x1 : rs[i].right;
        if (a < b) f(a, b);
    }
}

template <typename F>
void for_each_clipped_rect(const Region& clip, const Rect& r, F f)
{
    if (r.empty()) return;
    for (const Rect& q : clip.rects()) {
        if (q.top >= r.bottom) break;
        Rect p{q.left > r.left ? q.left : r.left, q.top > r.top ? q.top : r.top,
               q.right < r.right ? q.right : r.right, q.bottom < r.bottom ? q.bottom : r.bottom};
        if (!p.empty()) f(p);
    }
}

}  // namespace platform::gdi
