// Region objects and the DC's own clip region. Region handles hold logical
// coordinates; the clip region of a DC is kept relative to the DC origin.
#include <algorithm>

#include "dc.h"
#include "scanlines.h"

using namespace platform::gdi;

namespace {

// Wraps first and sorts afterwards, because wrapping can change the order: l = 40000 and r = 10
// become -25536 and 10. The result never has reversed edges, though it may still be empty.
Rect rect_of(int l, int t, int r, int b)
{
    l = wrap16(l), t = wrap16(t), r = wrap16(r), b = wrap16(b);
    return Rect{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

// Counting rectangles is enough because Region keeps its list canonical: a plain rectangle is held
// as one entry and not as several stacked bands.
int kind_of(const Region& r)
{
    if (r.empty()) return NULLREGION;
    return r.rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HRGN make_region(Region r)
{
    auto o = std::make_unique<RegionObject>();
    o->region = std::move(r);
    return add_object(std::move(o));
}

// Narrows to 16 bits without clamping, so a coordinate outside that range wraps.
RECT to_RECT(const Rect& r)
{
    return RECT{int16_t(r.left), int16_t(r.top), int16_t(r.right), int16_t(r.bottom)};
}

// A figure's rows as rectangles of one row each.
Region ellipse_region(const Rect& box)
{
    std::vector<Rect> rows;
    int w = box.right - box.left, h = box.bottom - box.top;
    if (w <= 0 || h <= 0) return Region();
    for (int ey = 0; ey < h; ++ey) {
        RowSpan s = ellipse_row(ey, w, h);
        // RowSpan's right is inclusive and Rect's is exclusive, hence the + 1. Rows are added from
        // top to bottom with one span each, which is the order from_bands requires; it then joins
        // neighbouring rows of equal width into one rectangle.
        if (!s.empty()) rows.push_back(Rect{box.left + s.left, box.top + ey, box.left + s.right + 1, box.top + ey + 1});
    }
    return Region::from_bands(rows);
}

}  // namespace

// The corners may come in any order. A box with no area still makes a region object, one that
// holds no rectangles.
HRGN CreateRectRgn(int l, int t, int r, int b)
{
    return make_region(Region(rect_of(l, t, r, b)));
}

HRGN CreateRectRgnIndirect(const RECT* r)
{
    return r ? CreateRectRgn(r->left, r->top, r->right, r->bottom) : 0;
}

HRGN CreateEllipticRgn(int l, int t, int r, int b)
{
    return make_region(ellipse_region(rect_of(l, t, r, b)));
}

HRGN CreateEllipticRgnIndirect(const RECT* r)
{
    return r ? CreateEllipticRgn(r->left, r->top, r->right, r->bottom) : 0;
}

// Builds the region from the same row spans that Polygon fills. Fewer than three points give 0,
// and a fill_mode other than WINDING means even-odd.
HRGN CreatePolygonRgn(const POINT* points, int count, int fill_mode)
{
    if (!points || count < 3) return 0;
    std::vector<Point> pts;
    int top = points[0].y, bottom = points[0].y;
    for (int i = 0; i < count; ++i) {
        pts.push_back(Point{points[i].x, points[i].y});
        top = std::min<int>(top, points[i].y), bottom = std::max<int>(bottom, points[i].y);
    }
    std::vector<Rect> rows;
    std::vector<std::pair<double, int>> xs;
    std::vector<RowSpan> spans;
    // The lowest vertex row is left out: rows are tested at y + 0.5, and at y = bottom that lies
    // below every vertex. Vertices from y = 0 to y = 10 give rows 0 to 9.
    for (int y = top; y < bottom; ++y) {
        polygon_row(pts, y, fill_mode == WINDING, xs, spans);
        for (const RowSpan& s : spans) rows.push_back(Rect{s.left, y, s.right + 1, y + 1});
    }
    return make_region(Region::from_bands(rows));
}

// The work is done on a copy of a, so dest may be the same region as a or b, and an unknown mode
// returns ERROR with dest unchanged. Handle b is needed for every mode except RGN_COPY, but dest
// must already exist.
int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode)
{
    RegionObject* d = find_region(dest);
    RegionObject* ra = find_region(a);
    RegionObject* rb = find_region(b);
    if (!d || !ra || (mode != RGN_COPY && !rb)) return ERROR;
    Region r = ra->region;
    switch (mode) {
    case RGN_AND: r.intersect(rb->region); break;
    case RGN_OR: r.unite(rb->region); break;
    case RGN_XOR: r.exclusive_or(rb->region); break;
    case RGN_DIFF: r.subtract(rb->region); break;
    case RGN_COPY: break;
    default: return ERROR;
    }
    d->region = std::move(r);
    return kind_of(d->region);
}

void SetRectRgn(HRGN h, int l, int t, int r, int b)
{
    if (RegionObject* o = find_region(h)) o->region = Region(rect_of(l, t, r, b));
}

// Only the distances are wrapped to 16 bits; the moved coordinates stay plain ints.
int OffsetRgn(HRGN h, int dx, int dy)
{
    RegionObject* o = find_region(h);
    if (!o) return ERROR;
    o->region.offset(wrap16(dx), wrap16(dy));
    return kind_of(o->region);
}

BOOL PtInRegion(HRGN h, int x, int y)
{
    RegionObject* o = find_region(h);
    return o && o->region.contains(wrap16(x), wrap16(y)) ? TRUE : FALSE;
}

// One shared pixel is enough for TRUE. The rectangle's edges are sorted first, so a reversed one
// is tested as the area between its corners.
BOOL RectInRegion(HRGN h, const RECT* r)
{
    RegionObject* o = find_region(h);
    return o && r && o->region.intersects(rect_of(r->left, r->top, r->right, r->bottom)) ? TRUE : FALSE;
}

// An empty region gives a box of zeros together with NULLREGION.
int GetRgnBox(HRGN h, RECT* box)
{
    RegionObject* o = find_region(h);
    if (!o || !box) return ERROR;
    *box = to_RECT(o->region.bounds());
    return kind_of(o->region);
}

BOOL EqualRgn(HRGN a, HRGN b)
{
    RegionObject* ra = find_region(a);
    RegionObject* rb = find_region(b);
    return ra && rb && ra->region == rb->region ? TRUE : FALSE;
}

// ---------------------------------------------------------------- clipping

namespace {

// The DC's own clip, or everything the DC can reach when it has none.
Region& own_clip(DcObject& dc)
{
    // Gives ExcludeClipRect something to subtract from and IntersectClipRect something to cut down
    // when the DC has no clip of its own.
    if (!dc.state.has_clip) {
        // Wider than any device coordinate, so a later move of the window
        // does not cut the DC's reach.
        dc.state.clip = Region(Rect{-65536, -65536, 65536, 65536});
        dc.state.has_clip = true;
    }
    return dc.state.clip;
}

// Reports the DC's effective clip, not state.clip alone, so the kind can differ from that of the
// region just selected.
int clip_kind(DcObject& dc)
{
    return kind_of(dc.clip());
}

// Sorts the edges while they are still logical, then moves them with dev_x and dev_y into the
// units of state.clip. The visibility tests further down use to_x and to_y instead, as they
// compare with the clip in canvas coordinates.
Rect device_rect(DcObject& dc, int l, int t, int r, int b)
{
    Rect q = rect_of(l, t, r, b);
    return Rect{dc.dev_x(q.left), dc.dev_y(q.top), dc.dev_x(q.right), dc.dev_y(q.bottom)};
}

// Applies change(dc) to the DC's clip: ERROR without a DC, else the kind of clip after.
template <typename Change>
int change_clip(HDC h, Change change)
{
    DcObject* dc = find_dc(h);
    if (!dc) return ERROR;
    change(*dc);
    // Has to stand between the edit and clip_kind, so that the DC knows of the change before its
    // effective clip is read.
    dc->clip_changed();
    return clip_kind(*dc);
}

}  // namespace

// Handle 0 removes the DC's own clip. A handle that is not found returns ERROR before anything is
// changed, so the old clip stays in force.
int SelectClipRgn(HDC h, HRGN region)
{
    DcObject* dc = find_dc(h);
    if (!dc) return ERROR;
    if (region == 0) {
        dc->state.has_clip = false;
        dc->state.clip.clear();
    } else {
        RegionObject* r = find_region(region);
        if (!r) return ERROR;
        // The region is a copy in device units; later changes to it do not count.
        dc->state.clip = r->region;
        dc->state.has_clip = true;
    }
    dc->clip_changed();
    return clip_kind(*dc);
}

int IntersectClipRect(HDC h, int l, int t, int r, int b)
{
    return change_clip(h, [&](DcObject& dc) { own_clip(dc).intersect(device_rect(dc, l, t, r, b)); });
}

int ExcludeClipRect(HDC h, int l, int t, int r, int b)
{
    return change_clip(h, [&](DcObject& dc) { own_clip(dc).subtract(device_rect(dc, l, t, r, b)); });
}

int OffsetClipRgn(HDC h, int dx, int dy)
{
    return change_clip(h, [&](DcObject& dc) {
        // Without a clip of its own the DC has nothing to move, and has_clip stays false; the call
        // then only reports the current kind.
        if (dc.state.has_clip) dc.state.clip.offset(wrap16(dx), wrap16(dy));
    });
}

int GetClipBox(HDC h, RECT* box)
{
    DcObject* dc = find_dc(h);
    if (!dc || !box) return ERROR;
    Rect b = dc->clip().bounds();
    // Canvas back to logical coordinates.
    int dx = dc->to_x(0), dy = dc->to_y(0);
    // An empty clip is placed at the DC's origin so that the subtraction below yields a box of
    // zeros. Otherwise, with dx = 100, bounds from 100 to 300 come back as 0 to 200.
    if (b.empty()) b = Rect{dx, dy, dx, dy};
    *box = to_RECT(Rect{b.left - dx, b.top - dy, b.right - dx, b.bottom - dy});
    return clip_kind(*dc);
}

BOOL PtVisible(HDC h, int x, int y)
{
    DcObject* dc = find_dc(h);
    return dc && dc->clip().contains(dc->to_x(wrap16(x)), dc->to_y(wrap16(y))) ? TRUE : FALSE;
}

BOOL RectVisible(HDC h, const RECT* r)
{
    DcObject* dc = find_dc(h);
    if (!dc || !r) return FALSE;
    Rect q = rect_of(r->left, r->top, r->right, r->bottom);
    return dc->clip().intersects(Rect{dc->to_x(q.left), dc->to_y(q.top), dc->to_x(q.right), dc->to_y(q.bottom)})
               ? TRUE
               : FALSE;
}
