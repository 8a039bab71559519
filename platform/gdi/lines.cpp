// Lines, polylines and the current position.
#include "lines.h"

#include <algorithm>

namespace platform::gdi {

namespace {

// On/off runs of the pen styles, in pixels, repeating.
bool style_on(int style, int step)
{
    // The step must not be negative, since the remainder would be negative too and count as part
    // of the first dash.
    switch (style) {
    case PS_DASH: return step % 8 < 6;                  // ------  ------
    case PS_DOT: return step % 2 == 0;                  // - - - -
    case PS_DASHDOT: {                                  // ------  -  ------
        // Six on, two off, one on, two off: a period of 11 in which step 8 is the dot.
        int s = step % 11;
        return s < 6 || s == 8;
    }
    case PS_DASHDOTDOT: {                               // ------  - -  ------
        int s = step % 13;
        return s < 6 || s == 8 || s == 10;
    }
    default: return true;
    }
}

// First i in [lo, hi) with minor offset >= k (hi when none).
long first_step_reaching(long lo, long hi, long k, long minor, long major)
{
    // Bisection works only because the minor offset never falls as the step grows.
    while (lo < hi) {
        long mid = lo + (hi - lo) / 2;
        if (line_minor_offset(mid, minor, major) >= k)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// Step range [lo, hi) whose major coordinate a0 + s * i lies in [a, b).
void major_range(int a0, int s, int a, int b, long& lo, long& hi)
{
    if (s > 0) {
        lo = a - a0;
        hi = b - a0;
    } else {
        // Walking backwards swaps the ends: from 10 towards [4, 8) the steps are [3, 7), since
        // step 3 reaches 7 and step 6 reaches 4.
        lo = a0 - b + 1;
        hi = a0 - a + 1;
    }
}

void plot_step(Canvas& c, int x, int y, long i, const LinePen& pen, int phase)
{
    // There is no bounds check here; draw_line passes only points inside a clip rectangle, which
    // must itself lie within the canvas.
    size_t at = static_cast<size_t>(y) * c.width + x;
    bool on = pen.style == PS_SOLID || style_on(pen.style, phase + int(i));
    // Gaps leave the destination untouched unless the pen fills them with its gap colour.
    if (!on && !pen.opaque_gaps) return;
    uint32_t p = on ? pen.paint.pixel : pen.gap.pixel;
    if (c.wide())
        c.words[at] = mix_pixel(pen.rop2, p, c.words[at], 0xFFFFFF);
    else
        c.bytes[at] = static_cast<uint8_t>(mix_pixel(pen.rop2, p, c.bytes[at], c.mask()));
}

// Wide pens: a run of `width` pixels across the line at each step.
void draw_wide_line(Canvas& c, const Region& clip, int x0, int y0, int x1, int y1, const LinePen& pen)
{
    // An even width cannot be centred, so the extra pixel goes to the higher coordinate: width 3
    // covers -1 to +1, width 4 covers -1 to +2.
    int w = pen.width, before = (w - 1) / 2;
    bool x_major = std::abs(x1 - x0) >= std::abs(y1 - y0);
    for_each_line_pixel(x0, y0, x1, y1, [&](int x, int y) {
        if (x_major) {
            for (int k = 0; k < w; ++k) fill_span(c, clip, y - before + k, x, x + 1, pen.paint, pen.rop2);
        } else {
            fill_span(c, clip, y, x - before, x - before + w, pen.paint, pen.rop2);
        }
    });
}

}  // namespace

// For one-pixel pens each clip rectangle is turned into a range of steps along the longer axis,
// and only those are plotted. Steps are counted from the start of the line, so clipping shifts
// neither its slope nor its dashes. Wide pens take another path that ignores style and phase.
void draw_line(Canvas& c, const Region& clip, int x0, int y0, int x1, int y1, const LinePen& pen, int phase)
{
    if (pen.width > 1) {
        draw_wide_line(c, clip, x0, y0, x1, y1, pen);
        return;
    }
    long dx = x1 - x0, dy = y1 - y0;
    long adx = std::abs(dx), ady = std::abs(dy);
    long major = std::max(adx, ady), minor = std::min(adx, ady);
    // A line without length paints nothing, in keeping with the end point being left out.
    if (major == 0) return;
    bool x_major = adx >= ady;
    int smaj = (x_major ? dx : dy) < 0 ? -1 : 1;
    int smin = (x_major ? dy : dx) < 0 ? -1 : 1;
    int maj0 = x_major ? x0 : y0, min0 = x_major ? y0 : x0;

    // A pixel lying in two rectangles would be mixed twice, which shows with inverting modes, so
    // the rectangles must not overlap.
    for (const Rect& q : clip.rects()) {
        int a_lo = x_major ? q.left : q.top, a_hi = x_major ? q.right : q.bottom;
        int b_lo = x_major ? q.top : q.left, b_hi = x_major ? q.bottom : q.right;
        long lo, hi;
        major_range(maj0, smaj, a_lo, a_hi, lo, hi);
        // Steps run from 0 to major - 1. For x from 0 to 10 and a rectangle [4, 20), the range [4,
        // 20) shrinks to [4, 10), leaving out the end point.
        lo = std::max(lo, 0L);
        hi = std::min(hi, major);
        if (lo >= hi) continue;
        // Minor offsets allowed by the rectangle, as [klo, khi).
        long klo, khi;
        major_range(min0, smin, b_lo, b_hi, klo, khi);
        long first = first_step_reaching(lo, hi, klo, minor, major);
        // The search can start at `first` because offsets do not fall; if the rectangle is never
        // reached, both ends equal `hi` and nothing is plotted.
        long last = first_step_reaching(first, hi, khi, minor, major);
        for (long i = first; i < last; ++i) {
            int maj = maj0 + smaj * int(i);
            int mn = min0 + smin * line_minor_offset(i, minor, major);
            plot_step(c, x_major ? maj : mn, x_major ? mn : maj, i, pen, phase);
        }
    }
}

}  // namespace platform::gdi

using namespace platform::gdi;

namespace {

// The 16-bit casts keep a negative x from spilling its sign into the upper half: (-1, 2) packs to
// 0x0002FFFF.
DWORD pack(int x, int y)
{
    return static_cast<DWORD>(static_cast<uint16_t>(x)) | (static_cast<DWORD>(static_cast<uint16_t>(y)) << 16);
}

void line_from_position(DcObject& dc, int x, int y)
{
    LinePen pen;
    // Without a usable pen nothing is drawn, but the position still moves to the end point.
    if (realise_pen(dc, pen)) {
        Canvas c = dc.canvas();
        draw_line(c, dc.clip(), dc.to_x(dc.state.position.x), dc.to_y(dc.state.position.y), dc.to_x(x),
                  dc.to_y(y), pen);
    }
    dc.state.position = Point{x, y};
}

}  // namespace

DWORD MoveTo(HDC h, int x, int y)
{
    DcObject* dc = find_dc(h);
    if (!dc) return 0;
    // Read before it is overwritten. The result 0 is ambiguous: it stands for a bad handle as well
    // as for position (0, 0).
    DWORD old = pack(dc->state.position.x, dc->state.position.y);
    dc->state.position = Point{wrap16(x), wrap16(y)};
    return old;
}

BOOL MoveToEx(HDC h, int x, int y, POINT* previous)
{
    DcObject* dc = find_dc(h);
    if (!dc) return FALSE;
    if (previous) *previous = POINT{int16_t(dc->state.position.x), int16_t(dc->state.position.y)};
    dc->state.position = Point{wrap16(x), wrap16(y)};
    return TRUE;
}

DWORD GetCurrentPosition(HDC h)
{
    DcObject* dc = find_dc(h);
    return dc ? pack(dc->state.position.x, dc->state.position.y) : 0;
}

BOOL LineTo(HDC h, int x, int y)
{
    DcObject* dc = find_dc(h);
    if (!dc) return FALSE;
    line_from_position(*dc, wrap16(x), wrap16(y));
    return TRUE;
}

BOOL Polyline(HDC h, const POINT* points, int count)
{
    DcObject* dc = find_dc(h);
    if (!dc || !points || count < 2) return FALSE;
    // The current position is neither used nor changed.
    Point saved = dc->state.position;
    dc->state.position = Point{points[0].x, points[0].y};
    // Each call leaves the position at its end point, where the next segment starts. One-pixel
    // segments omit their end, so a joint is painted by the segment that follows it, and the last
    // point stays unpainted. No phase is handed on, so dashes start afresh at each corner.
    for (int i = 1; i < count; ++i) line_from_position(*dc, points[i].x, points[i].y);
    dc->state.position = saved;
    return TRUE;
}
