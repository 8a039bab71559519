// Filled figures: rectangles, ellipses, rounded rectangles and polygons,
// framed by the pen and filled by the brush. Every pixel of a figure is
// mixed exactly once: the frame is the figure's boundary (pixels with a
// neighbour outside it) and the brush fills only the rest. A Rectangle
// (l, t, r, b) with a one-pixel pen covers l..r-1 and t..b-1; with a null pen
// each figure is one pixel smaller on the right and bottom.
#include <algorithm>
#include <cmath>
#include <vector>

#include "lines.h"
#include "scanlines.h"

namespace platform::gdi {

namespace {

// The state shared by one drawing call. Members are initialised in the order they are declared, so
// pen must stand before has_pen and brush before has_brush: the realise calls write into them, and
// a later default initialisation would wipe the result. `clip` is a reference to the DC's region,
// so a Figure must not be kept across a change of clip.
struct Figure {
    DcObject& dc;
    Canvas canvas;
    const Region& clip;
    LinePen pen;
    bool has_pen;
    Paint brush;
    bool has_brush;

    explicit Figure(DcObject& d)
        : dc(d), canvas(d.canvas()), clip(d.clip()), has_pen(realise_pen(d, pen)),
          has_brush(realise_brush(d, d.state.brush, brush))
    {
    }
    bool null_pen_shrink() const { return !has_pen; }
    // Takes an inclusive span and passes on a half-open one. Spans with x0 > x1 are dropped, which
    // lets callers hand over empty pieces without testing them.
    void fill(int y, int x0, int x1)
    {
        if (has_brush && x0 <= x1) fill_span(canvas, clip, y, x0, x1 + 1, brush, dc.state.rop2);
    }
    // Does not test has_pen, so callers use it only when there is a pen.
    void frame(int y, int x0, int x1)
    {
        if (x0 <= x1) fill_span(canvas, clip, y, x0, x1 + 1, pen.paint, pen.rop2);
    }
};

// A figure whose every row is one span, rows [top, bottom) in canvas
// coordinates; span_at(y) gives the span of a row.
template <typename SpanAt>
void draw_row_figure(Figure& fig, int top, int bottom, SpanAt span_at)
{
    Rect cb = fig.clip.bounds();
    // Rows outside the clip's bounds are skipped, which bounds the loop for a figure far larger
    // than the canvas.
    int y0 = std::max(top, cb.top), y1 = std::min(bottom, cb.bottom);
    if (y0 >= y1) return;
    auto row = [&](int y) { return y < top || y >= bottom ? RowSpan{} : span_at(y); };
    // The row above is asked of the figure, not of the clip. If it were taken as empty at y0, a
    // figure cut off by the clip would get a false frame line along the cut.
    RowSpan up = row(y0 - 1), here = row(y0);
    for (int y = y0; y < y1; ++y) {
        RowSpan down = row(y + 1);
        if (!here.empty()) {
            if (!fig.has_pen) {
                fig.fill(y, here.left, here.right);
            } else {
                int il = here.left + 1, ir = here.right - 1;
                if (up.empty() || down.empty()) {
                    // A first or last row has no interior; this pair makes il > ir, so the whole
                    // row is framed.
                    il = 1, ir = 0;
                } else {
                    // A pixel is interior when its left, right, upper and lower neighbours all
                    // belong to the figure. With this row 2..9, the row above 4..7 and the one
                    // below 0..11, il = 4 and ir = 7: the pen takes 2..3 and 8..9, and the brush
                    // takes 4..7.
                    il = std::max({il, up.left, down.left});
                    ir = std::min({ir, up.right, down.right});
                }
                if (il > ir) {
                    fig.frame(y, here.left, here.right);
                } else {
                    fig.frame(y, here.left, il - 1);
                    fig.fill(y, il, ir);
                    fig.frame(y, ir + 1, here.right);
                }
            }
        }
        up = here;
        here = down;
    }
}

struct Box {
    int left, top, right, bottom;
};

// Box of a figure in canvas coordinates, normalised, shrunk for a null pen.
bool figure_box(DcObject& dc, const Figure& fig, int l, int t, int r, int b, Box& box)
{
    l = dc.to_x(wrap16(l)), r = dc.to_x(wrap16(r)), t = dc.to_y(wrap16(t)), b = dc.to_y(wrap16(b));
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    // Shrinking follows the swaps, so it is always the greater edge that moves, whichever way
    // round the caller gave the corners. A box of 0 to 10 becomes 0 to 9 and covers pixels 0 to 8.
    if (fig.null_pen_shrink()) --r, --b;
    box = {l, t, r, b};
    return r > l && b > t;
}

// The frame of the figures drawn in a box: FALSE without a DC; TRUE with nothing
// drawn when the box is empty; else draw(fig, box) draws the figure.
template <typename Draw>
BOOL draw_in_box(HDC h, int l, int t, int r, int b, Draw draw)
{
    DcObject* dc = find_dc(h);
    if (!dc) return FALSE;
    // The pen has to be realised before the box is computed, since figure_box shrinks the box when
    // there is none.
    Figure fig(*dc);
    Box bx;
    if (figure_box(*dc, fig, l, t, r, b, bx)) draw(fig, bx);
    return TRUE;
}

// Goes round the box clockwise from the top left corner. `phase` carries the dash pattern across
// the corners by adding the length of each side: for a box 10 wide and 6 high the sides start at
// 0, 9, 14 and 23.
void frame_with_lines(Figure& fig, const Box& bx)
{
    Canvas& c = fig.canvas;
    int l = bx.left, t = bx.top, r = bx.right - 1, b = bx.bottom - 1;
    int phase = 0;
    draw_line(c, fig.clip, l, t, r, t, fig.pen, phase);
    phase += r - l;
    draw_line(c, fig.clip, r, t, r, b, fig.pen, phase);
    phase += b - t;
    draw_line(c, fig.clip, r, b, l, b, fig.pen, phase);
    phase += r - l;
    draw_line(c, fig.clip, l, b, l, t, fig.pen, phase);
}

}  // namespace

}  // namespace platform::gdi

using namespace platform::gdi;

BOOL Rectangle(HDC h, int l, int t, int r, int b)
{
    return draw_in_box(h, l, t, r, b, [](Figure& fig, const Box& bx) {
        // A styled pen may leave gaps, so its frame is drawn as lines and not as spans. The copy
        // without a pen fills only the inside, one pixel in from each edge; a box of 2 pixels or
        // less either way has no inside.
        if (fig.has_pen && fig.pen.style != PS_SOLID) {
            Figure inner = fig;
            inner.has_pen = false;
            if (bx.right - bx.left > 2 && bx.bottom - bx.top > 2)
                draw_row_figure(inner, bx.top + 1, bx.bottom - 1,
                                [&](int) { return RowSpan{bx.left + 1, bx.right - 2}; });
            frame_with_lines(fig, bx);
            return;
        }
        draw_row_figure(fig, bx.top, bx.bottom, [&](int) { return RowSpan{bx.left, bx.right - 1}; });
    });
}

BOOL Ellipse(HDC h, int l, int t, int r, int b)
{
    return draw_in_box(h, l, t, r, b, [](Figure& fig, const Box& bx) {
        int w = bx.right - bx.left, ht = bx.bottom - bx.top;
        draw_row_figure(fig, bx.top, bx.bottom, [&](int y) {
            // ellipse_row works from a corner at (0, 0), so the row and the span are shifted to
            // the box. An empty span stays empty, as both ends move by the same amount.
            RowSpan s = ellipse_row(y - bx.top, w, ht);
            return RowSpan{s.left + bx.left, s.right + bx.left};
        });
    });
}

BOOL RoundRect(HDC h, int l, int t, int r, int b, int ew, int eh)
{
    return draw_in_box(h, l, t, r, b, [&](Figure& fig, const Box& bx) {
        int w = bx.right - bx.left, ht = bx.bottom - bx.top;
        // Limits the corner ellipse to the box, so opposite corners cannot overlap. At the full
        // width and height the figure becomes the same ellipse that Ellipse draws.
        ew = std::clamp(std::abs(wrap16(ew)), 0, w);
        eh = std::clamp(std::abs(wrap16(eh)), 0, ht);
        draw_row_figure(fig, bx.top, bx.bottom, [&](int y) {
            int ry = y - bx.top;
            int ey;
            if (eh < 2 || ew < 2) return RowSpan{bx.left, bx.right - 1};
            // The top eh / 2 rows use the upper half of the corner ellipse and the bottom eh / 2
            // rows its lower half; rows between are full width. With ht = 20 and eh = 6, rows 0 to
            // 2 map to ey 0 to 2 and rows 17 to 19 to ey 3 to 5.
            if (ry < eh / 2)
                ey = ry;
            else if (ht - 1 - ry < eh / 2)
                ey = eh - (ht - ry);
            else
                return RowSpan{bx.left, bx.right - 1};
            RowSpan s = ellipse_row(ey, ew, eh);
            // The right end is measured from the right edge, which pulls the two halves of the
            // ellipse apart. For a box 20 wide at 0 and ew = 6, the ellipse row 1..4 becomes
            // 1..18.
            return RowSpan{bx.left + s.left, bx.right - ew + s.right};
        });
    });
}

BOOL Polygon(HDC h, const POINT* points, int count)
{
    DcObject* dc = find_dc(h);
    if (!dc || !points || count < 2) return FALSE;
    Figure fig(*dc);
    std::vector<Point> pts;
    pts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) pts.push_back(Point{dc->to_x(points[i].x), dc->to_y(points[i].y)});

    Rect cb = fig.clip.bounds();
    int top = INT32_MAX, bottom = INT32_MIN;
    // The + 1 keeps the row of the lowest vertex, which the outline touches although the fill does
    // not reach it.
    for (const Point& p : pts) top = std::min(top, p.y), bottom = std::max(bottom, p.y + 1);
    top = std::max(top, cb.top);
    bottom = std::min(bottom, cb.bottom);
    if (top >= bottom) return TRUE;

    // Outline pixels per row (solid pens), so the brush leaves them out.
    bool solid_outline = fig.has_pen && fig.pen.style == PS_SOLID && fig.pen.width == 1;
    std::vector<std::vector<int>> outline(solid_outline ? static_cast<size_t>(bottom - top) : 0);
    if (solid_outline) {
        for (size_t i = 0; i < pts.size(); ++i) {
            const Point& a = pts[i];
            const Point& b = pts[(i + 1) % pts.size()];
            // Pixels are collected and not drawn at once, because neighbouring edges can yield the
            // same pixel where they meet. Under a mix such as XOR a second write would undo the
            // first.
            for_each_line_pixel(a.x, a.y, b.x, b.y, [&](int x, int y) {
                if (y >= top && y < bottom && x >= cb.left && x < cb.right) outline[size_t(y - top)].push_back(x);
            });
        }
    }
    bool winding = dc->state.poly_fill_mode == WINDING;
    std::vector<std::pair<double, int>> xs;
    std::vector<RowSpan> spans;
    for (int y = top; y < bottom; ++y) {
        polygon_row(pts, y, winding, xs, spans);
        if (!solid_outline) {
            for (const RowSpan& s : spans) fig.fill(y, s.left, s.right);
            continue;
        }
        std::vector<int>& xo = outline[size_t(y - top)];
        std::sort(xo.begin(), xo.end());
        // Sorting and removing duplicates gives each outline pixel once and in the left to right
        // order the cutting below relies on.
        xo.erase(std::unique(xo.begin(), xo.end()), xo.end());
        // Brush spans with the outline pixels cut out.
        size_t k = 0;
        // Spans are sorted, so k only moves forward. For span 2..9 and outline pixels 2, 3 and 9,
        // the brush gets 4..8; the pieces before 2, between 2 and 3 and after 9 come out with x0 >
        // x1 and are dropped by fill.
        for (const RowSpan& s : spans) {
            int x = s.left;
            while (k < xo.size() && xo[k] < x) ++k;
            for (size_t j = k; j < xo.size() && xo[j] <= s.right; ++j) {
                fig.fill(y, x, xo[j] - 1);
                x = xo[j] + 1;
            }
            fig.fill(y, x, s.right);
        }
        // Joins neighbouring columns into runs to save calls: 2, 3 and 9 become 2..3 and 9..9.
        for (size_t j = 0; j < xo.size();) {
            size_t e = j;
            while (e + 1 < xo.size() && xo[e + 1] == xo[e] + 1) ++e;
            fig.frame(y, xo[j], xo[e]);
            j = e + 1;
        }
    }
    // Styled and wide pens are drawn after all rows have been filled, so their lines lie over the
    // brush. The modulo also closes the figure from the last point to the first.
    if (fig.has_pen && !solid_outline) {
        for (size_t i = 0; i < pts.size(); ++i) {
            const Point& a = pts[i];
            const Point& b = pts[(i + 1) % pts.size()];
            draw_line(fig.canvas, fig.clip, a.x, a.y, b.x, b.y, fig.pen);
        }
    }
    return TRUE;
}

// ---------------------------------------------------------------- rectangles

namespace {

// The corners are not sorted here, unlike in figure_box. A reversed RECT therefore stays empty,
// and FrameRect and DrawFocusRect return early on it.
Rect canvas_rect(DcObject& dc, const RECT& r)
{
    return Rect{dc.to_x(r.left), dc.to_y(r.top), dc.to_x(r.right), dc.to_y(r.bottom)};
}

// With R2_XORPEN a pixel of all mask bits flips each bit of the destination: under a mask of 0xFF,
// 0x35 becomes 0xCA. Doing it twice restores the picture.
Paint invert_paint(const Canvas& c)
{
    Paint p;
    p.pixel = c.mask();
    return p;
}

}  // namespace

// Paints with R2_COPYPEN whatever mix the DC has selected. A null brush counts as success with
// nothing drawn; 0 is kept for a missing DC or rectangle.
int FillRect(HDC h, const RECT* rect, HBRUSH brush)
{
    DcObject* dc = find_dc(h);
    if (!dc || !rect) return 0;
    Paint paint;
    if (!realise_brush(*dc, brush, paint)) return 1;
    Canvas c = dc->canvas();
    fill_rect(c, dc->clip(), canvas_rect(*dc, *rect), paint, R2_COPYPEN);
    return 1;
}

int FrameRect(HDC h, const RECT* rect, HBRUSH brush)
{
    DcObject* dc = find_dc(h);
    if (!dc || !rect) return 0;
    Paint paint;
    if (!realise_brush(*dc, brush, paint)) return 1;
    Rect r = canvas_rect(*dc, *rect);
    if (r.empty()) return 1;
    Canvas c = dc->canvas();
    const Region& clip = dc->clip();
    fill_rect(c, clip, Rect{r.left, r.top, r.right, r.top + 1}, paint, R2_COPYPEN);
    if (r.bottom - r.top > 1) fill_rect(c, clip, Rect{r.left, r.bottom - 1, r.right, r.bottom}, paint, R2_COPYPEN);
    // The sides leave out the top and bottom rows already painted. For a rectangle one or two
    // pixels high this piece has no rows left.
    fill_rect(c, clip, Rect{r.left, r.top + 1, r.left + 1, r.bottom - 1}, paint, R2_COPYPEN);
    if (r.right - r.left > 1) fill_rect(c, clip, Rect{r.right - 1, r.top + 1, r.right, r.bottom - 1}, paint, R2_COPYPEN);
    return 1;
}

void InvertRect(HDC h, const RECT* rect)
{
    DcObject* dc = find_dc(h);
    if (!dc || !rect) return;
    Canvas c = dc->canvas();
    fill_rect(c, dc->clip(), canvas_rect(*dc, *rect), invert_paint(c), R2_XORPEN);
}

// The dots are XORed in, so a second call with the same rectangle and clip removes them. That
// works only if each pixel is touched once per call, hence the tests for a height or width of one
// pixel and the side loop that skips the corners.
void DrawFocusRect(HDC h, const RECT* rect)
{
    DcObject* dc = find_dc(h);
    if (!dc || !rect) return;
    Rect r = canvas_rect(*dc, *rect);
    if (r.empty()) return;
    Canvas c = dc->canvas();
    const Region& clip = dc->clip();
    // Every other pixel of the frame, on a checkerboard fixed to the canvas.
    Paint dots;
    dots.solid = false;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) dots.pattern[y][x] = ((x + y) & 1) == 0 ? c.mask() : 0;
    fill_span(c, clip, r.top, r.left, r.right, dots, R2_XORPEN);
    if (r.bottom - r.top > 1) fill_span(c, clip, r.bottom - 1, r.left, r.right, dots, R2_XORPEN);
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        fill_span(c, clip, y, r.left, r.left + 1, dots, R2_XORPEN);
        if (r.right - r.left > 1) fill_span(c, clip, y, r.right - 1, r.right, dots, R2_XORPEN);
    }
}

// Returns the colour that the stored pixel stands for, which can differ from `color` when the
// canvas format cannot hold it exactly. A point outside the clip gives CLR_INVALID and writes
// nothing.
COLORREF SetPixel(HDC h, int x, int y, COLORREF color)
{
    DcObject* dc = find_dc(h);
    if (!dc) return CLR_INVALID;
    int cx = dc->to_x(wrap16(x)), cy = dc->to_y(wrap16(y));
    if (!dc->clip().contains(cx, cy)) return CLR_INVALID;
    Canvas c = dc->canvas();
    uint32_t p = dc->pixel_of(color);
    c.put(cx, cy, p);
    return dc->colorref_of(p);
}

// The clip applies to reading as well, so a pixel that exists but is clipped away gives
// CLR_INVALID.
COLORREF GetPixel(HDC h, int x, int y)
{
    DcObject* dc = find_dc(h);
    if (!dc) return CLR_INVALID;
    int cx = dc->to_x(wrap16(x)), cy = dc->to_y(wrap16(y));
    if (!dc->clip().contains(cx, cy)) return CLR_INVALID;
    return dc->colorref_of(dc->canvas().get(cx, cy));
}

// ---------------------------------------------------------------- regions

namespace {

// Moves a copy from logical to canvas coordinates, so the region object itself is unchanged and
// the caller may modify `out`, as FrameRgn does.
bool canvas_region(DcObject& dc, HRGN h, Region& out)
{
    RegionObject* r = find_region(h);
    if (!r) return false;
    out = r->region;
    out.offset(dc.to_x(0), dc.to_y(0));
    return true;
}

}  // namespace

BOOL FillRgn(HDC h, HRGN region, HBRUSH brush)
{
    DcObject* dc = find_dc(h);
    Region area;
    if (!dc || !canvas_region(*dc, region, area)) return FALSE;
    Paint paint;
    if (!realise_brush(*dc, brush, paint)) return TRUE;
    Canvas c = dc->canvas();
    fill_region(c, dc->clip(), area, paint, R2_COPYPEN);
    return TRUE;
}

// Differs from FillRgn in using the DC's own brush and its selected mix.
BOOL PaintRgn(HDC h, HRGN region)
{
    DcObject* dc = find_dc(h);
    Region area;
    if (!dc || !canvas_region(*dc, region, area)) return FALSE;
    Paint paint;
    if (!realise_brush(*dc, dc->state.brush, paint)) return TRUE;
    Canvas c = dc->canvas();
    fill_region(c, dc->clip(), area, paint, dc->state.rop2);
    return TRUE;
}

BOOL InvertRgn(HDC h, HRGN region)
{
    DcObject* dc = find_dc(h);
    Region area;
    if (!dc || !canvas_region(*dc, region, area)) return FALSE;
    Canvas c = dc->canvas();
    fill_region(c, dc->clip(), area, invert_paint(c), R2_XORPEN);
    return TRUE;
}

BOOL FrameRgn(HDC h, HRGN region, HBRUSH brush, int w, int ht)
{
    DcObject* dc = find_dc(h);
    Region area;
    if (!dc || !canvas_region(*dc, region, area) || w < 1 || ht < 1) return FALSE;
    // The frame is what the region loses when shrunk by w across and ht down.
    Region inner = area;
    // A pixel stays in `inner` only if the pixels w to its left and right and ht above and below
    // it are in the region too. For a 10 x 10 square with w = 2 and ht = 1, inner is columns 2 to
    // 7 and rows 1 to 8. Each copy is made from `area`, so the moves do not add up.
    for (auto [dx, dy] : {std::pair{w, 0}, std::pair{-w, 0}, std::pair{0, ht}, std::pair{0, -ht}}) {
        Region moved = area;
        moved.offset(dx, dy);
        inner.intersect(moved);
    }
    area.subtract(inner);
    Paint paint;
    if (!realise_brush(*dc, brush, paint)) return TRUE;
    Canvas c = dc->canvas();
    fill_region(c, dc->clip(), area, paint, R2_COPYPEN);
    return TRUE;
}
