// Raw span loops for the 16 mixes, solid and patterned, on byte and word
// canvases, and the clipped fills built on them.
#include "raster.h"

#include <array>
#include <utility>

namespace platform::gdi {

namespace {

// Truth table of a mix: bit (2 * p + d) of (mode - 1) is the result bit.
template <int R2>
constexpr uint32_t mix(uint32_t p, uint32_t d)
{
    // Mode 13 gives t = 12, so (p & d) | (p & ~d), which is p. Mode 7 gives t = 6, so (p & ~d) |
    // (~p & d), an exclusive or.
    constexpr int t = R2 - 1;
    uint32_t r = 0;
    if constexpr ((t & 8) != 0) r |= p & d;
    if constexpr ((t & 4) != 0) r |= p & ~d;
    if constexpr ((t & 2) != 0) r |= ~p & d;
    if constexpr ((t & 1) != 0) r |= ~p & ~d;
    return r;
}

// The mode is a template argument, so it is resolved at compile time and the loop carries no test
// per pixel. The copy case stores p without applying the mask, so p must already be a valid pixel
// of the canvas.
template <int R2, typename P>
void solid_span(P* dst, int n, uint32_t p, uint32_t mask)
{
    if constexpr (R2 == 13) {  // copy
        for (int i = 0; i < n; ++i) dst[i] = static_cast<P>(p);
    } else if constexpr (R2 == 11) {  // no operation
        (void)dst, (void)n, (void)p, (void)mask;
    } else {
        // The complements in mix set bits above the pixel's own, so the result is masked before it
        // is stored.
        for (int i = 0; i < n; ++i) dst[i] = static_cast<P>(mix<R2>(p, dst[i]) & mask);
    }
}

template <int R2, typename P>
void pattern_span(P* dst, int n, const uint32_t* row, int phase, uint32_t mask)
{
    // The column wraps every eight pixels: a phase of 6 reads columns 6, 7, 0, 1 and so on.
    for (int i = 0; i < n; ++i) dst[i] = static_cast<P>(mix<R2>(row[(phase + i) & 7], dst[i]) & mask);
}

template <int R2>
uint32_t mix_one(uint32_t p, uint32_t d, uint32_t mask)
{
    return mix<R2>(p, d) & mask;
}

template <typename P>
using SolidFn = void (*)(P*, int, uint32_t, uint32_t);
template <typename P>
using PatternFn = void (*)(P*, int, const uint32_t*, int, uint32_t);

template <typename P, int... R>
constexpr auto solid_table(std::integer_sequence<int, R...>)
{
    // Modes count from 1 and array elements from 0, so element R holds mode R + 1; mode_index
    // makes the same shift.
    return std::array<SolidFn<P>, sizeof...(R)>{&solid_span<R + 1, P>...};
}
template <typename P, int... R>
constexpr auto pattern_table(std::integer_sequence<int, R...>)
{
    return std::array<PatternFn<P>, sizeof...(R)>{&pattern_span<R + 1, P>...};
}
template <int... R>
constexpr auto mix_table(std::integer_sequence<int, R...>)
{
    return std::array<uint32_t (*)(uint32_t, uint32_t, uint32_t), sizeof...(R)>{&mix_one<R + 1>...};
}

constexpr auto kModes = std::make_integer_sequence<int, 16>{};
constexpr auto kSolid8 = solid_table<uint8_t>(kModes);
constexpr auto kSolid32 = solid_table<uint32_t>(kModes);
constexpr auto kPattern8 = pattern_table<uint8_t>(kModes);
constexpr auto kPattern32 = pattern_table<uint32_t>(kModes);
constexpr auto kMix = mix_table(kModes);

// An unknown mode falls back to 13, plain copy, so the result is a valid index into the 16-element
// tables.
int mode_index(int rop2)
{
    return (rop2 >= 1 && rop2 <= 16 ? rop2 : 13) - 1;
}

}  // namespace

uint32_t mix_pixel(int rop2, uint32_t p, uint32_t d, uint32_t mask)
{
    return kMix[mode_index(rop2)](p, d, mask);
}

// Does no clipping: y and [x0, x1) must lie inside the canvas, which the fills below leave to the
// clip region. The mode and pixel width are chosen once per span, then a single loop runs.
void raw_fill_span(Canvas& c, int y, int x0, int x1, const Paint& paint, int rop2)
{
    int m = mode_index(rop2);
    size_t at = static_cast<size_t>(y) * c.width + x0;
    int n = x1 - x0;
    uint32_t mask = c.mask();
    if (paint.solid) {
        if (c.wide())
            kSolid32[m](c.words + at, n, paint.pixel, mask);
        else
            kSolid8[m](c.bytes + at, n, paint.pixel, mask);
        return;
    }
    // The & 7 also wraps positions before the origin: y = 2 with org_y = 5 gives -3 & 7 = 5, so
    // the pattern continues evenly on both sides.
    const uint32_t* row = paint.pattern[(y - paint.org_y) & 7];
    int phase = (x0 - paint.org_x) & 7;
    if (c.wide())
        kPattern32[m](c.words + at, n, row, phase, mask);
    else
        kPattern8[m](c.bytes + at, n, row, phase, mask);
}

void fill_span(Canvas& c, const Region& clip, int y, int x0, int x1, const Paint& paint, int rop2)
{
    if (x0 >= x1) return;
    for_each_clipped_span(clip, y, x0, x1, [&](int a, int b) { raw_fill_span(c, y, a, b, paint, rop2); });
}

// Right and bottom edges are exclusive, so adjoining rectangles do not paint a shared pixel twice,
// which matters for modes such as exclusive or.
void fill_rect(Canvas& c, const Region& clip, const Rect& r, const Paint& paint, int rop2)
{
    for_each_clipped_rect(clip, r, [&](const Rect& p) {
        for (int y = p.top; y < p.bottom; ++y) raw_fill_span(c, y, p.left, p.right, paint, rop2);
    });
}

void fill_region(Canvas& c, const Region& clip, const Region& area, const Paint& paint, int rop2)
{
    // Works on a copy because intersect changes the region in place, and the caller's area must
    // stay as it was.
    Region r = area;
    r.intersect(clip);
    for (const Rect& p : r.rects())
        for (int y = p.top; y < p.bottom; ++y) raw_fill_span(c, y, p.left, p.right, paint, rop2);
}

}  // namespace platform::gdi
