// BitBlt, PatBlt and StretchBlt between screen and memory DCs.
#include "blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "colour.h"
#include "stretch.h"
#include "surface.h"

namespace platform::gdi {

// Transfers reduce a 32-bit raster code to its one-byte truth table and combine pattern, source
// and destination a row at a time. The entry points turn logical coordinates into canvas
// rectangles; codes that ignore the source end in pattern_blt, the others in copy_blt or the
// stretching path. When both DCs share pixel storage, the source is read from a Snapshot taken
// before the first write. Differing formats pass through a SourceConversion first. scroll_screen
// works on the screen surface directly and needs no DC.
uint32_t rop3_pixel(int rop3, uint32_t p, uint32_t s, uint32_t d)
{
    uint32_t r = 0;
    // Bit k of the code is the result where pattern, source and destination have the bits of k (4,
    // 2 and 1). 0xCC has bits 2, 3, 6 and 7 set, the ones with source 1, so it copies the source.
    // The complements also set bits above the pixel's width, which the caller must mask off.
    for (int k = 0; k < 8; ++k) {
        if (!(rop3 & (1 << k))) continue;
        r |= ((k & 4) ? p : ~p) & ((k & 2) ? s : ~s) & ((k & 1) ? d : ~d);
    }
    return r;
}

uint32_t SourceConversion::convert(uint32_t v) const
{
    // Monochrome expands to two colours; in the other direction only an exact match with the
    // source's background becomes 1, and every other colour 0.
    if (from == PixelFormat::mono && to != PixelFormat::mono) return v ? mono_one : mono_zero;
    if (from != PixelFormat::mono && to == PixelFormat::mono) return v == source_bk ? 1u : 0u;
    return convert_pixel(from, to, v);
}

namespace {

template <typename P, typename S, typename Op>
void row_loop(P* d, int n, const S* s, Op op)
{
    for (int i = 0; i < n; ++i) d[i] = static_cast<P>(op(uint32_t(s[i]), uint32_t(d[i])));
}

// One destination row against a source row of pixel type S (already in
// the destination's format): the common operations as plain loops, the
// rest through the truth table.
template <typename P, typename S>
void rop3_row_typed(P* d, int n, const S* s, const Paint* pat, int x, int y, int rop3, uint32_t mask)
{
    // The shortcuts ignore the pattern and need a non-null source row. Those that negate a value
    // apply the mask, since ~ would set bits outside the pixel format.
    switch (rop3) {
    case 0xCC:
        for (int i = 0; i < n; ++i) d[i] = static_cast<P>(s[i]);
        return;
    case 0xEE: row_loop(d, n, s, [](uint32_t a, uint32_t b) { return a | b; }); return;
    case 0x88: row_loop(d, n, s, [](uint32_t a, uint32_t b) { return a & b; }); return;
    case 0x66: row_loop(d, n, s, [](uint32_t a, uint32_t b) { return a ^ b; }); return;
    case 0x33: row_loop(d, n, s, [mask](uint32_t a, uint32_t) { return ~a & mask; }); return;
    case 0x44: row_loop(d, n, s, [mask](uint32_t a, uint32_t b) { return a & ~b & mask; }); return;
    case 0x11: row_loop(d, n, s, [mask](uint32_t a, uint32_t b) { return ~(a | b) & mask; }); return;
    case 0xBB: row_loop(d, n, s, [mask](uint32_t a, uint32_t b) { return (~a | b) & mask; }); return;
    default: break;
    }
    for (int i = 0; i < n; ++i) {
        uint32_t p = 0;
        // The & 7 repeats the 8 x 8 pattern from its origin and also works left of or above it: an
        // offset of -1 gives 7.
        if (pat) p = pat->solid ? pat->pixel : pat->pattern[(y - pat->org_y) & 7][(x + i - pat->org_x) & 7];
        d[i] = static_cast<P>(rop3_pixel(rop3, p, s ? uint32_t(s[i]) : 0u, d[i]) & mask);
    }
}

// The part of dst rectangle r whose source pixels lie inside the source
// canvas (source rectangle at (sx, sy)); the source offset follows.
Rect inside_source(Rect r, int& sx, int& sy, const Canvas& src)
{
    // Moving the source start to 0 moves the destination edge equally: left 10 with sx -3 becomes
    // left 13 with sx 0. The result may be empty, which the caller has to check; destination
    // pixels without a source pixel stay untouched.
    if (sx < 0) r.left -= sx, sx = 0;
    if (sy < 0) r.top -= sy, sy = 0;
    r.right = std::min(r.right, r.left + (src.width - sx));
    r.bottom = std::min(r.bottom, r.top + (src.height - sy));
    return r;
}

SourceConversion conversion_for(DcObject& dst, DcObject& src, const Canvas& sc, const Canvas& dc)
{
    SourceConversion conv;
    conv.from = sc.format;
    conv.to = dc.format;
    if (sc.format == PixelFormat::mono && dc.format != PixelFormat::mono) {
        // Zero bits take the destination DC's text colour and one bits its background colour,
        // while the reverse direction below uses the source DC's background.
        conv.mono_zero = dst.pixel_of(dst.state.text_color);
        conv.mono_one = dst.pixel_of(dst.state.bk_color);
    }
    if (sc.format != PixelFormat::mono && dc.format == PixelFormat::mono) conv.source_bk = src.pixel_of(src.state.bk_color);
    return conv;
}

// Copies one row. Fixed-size block copies inline into vector moves; the
// library's large-copy path can slow down badly for some relative
// alignments of screen and bitmap rows, and rows are short anyway.
void copy_row(void* dst, const void* src, size_t bytes)
{
    auto* d = static_cast<uint8_t*>(dst);
    const auto* s = static_cast<const uint8_t*>(src);
    size_t i = 0;
    for (; i + 64 <= bytes; i += 64) {
        uint8_t block[64];
        std::memcpy(block, s + i, 64);
        std::memcpy(d + i, block, 64);
    }
    // The tail goes in words, then bytes: 71 bytes are copied as 64 + 4 + 3.
    for (; i + 4 <= bytes; i += 4) std::memcpy(d + i, s + i, 4);
    for (; i < bytes; ++i) d[i] = s[i];
}

bool same_pixels(const Canvas& a, const Canvas& b)
{
    // The null tests keep two canvases from matching merely because both lack the same kind of
    // storage.
    return (a.bytes && a.bytes == b.bytes) || (a.words && a.words == b.words);
}

// Copies a w x h block of the source into a private canvas, so a transfer
// within one canvas reads the pixels as they were before it started.
struct Snapshot {
    // Just one of the vectors is filled, depending on the format, and the canvas points into it.
    // The Snapshot must therefore outlive every canvas copied from it.
    std::vector<uint8_t> bytes;
    std::vector<uint32_t> words;
    Canvas canvas;
    // The block must lie wholly inside the source canvas, as nothing is clipped here. The copy's
    // rows are w pixels apart, so its coordinates start at 0, not at (sx, sy).
    Snapshot(const Canvas& c, int sx, int sy, int w, int h)
    {
        canvas = Canvas{w, h, c.format, nullptr, nullptr};
        if (c.wide()) {
            words.resize(static_cast<size_t>(w) * h);
            for (int y = 0; y < h; ++y)
                std::memcpy(&words[size_t(y) * w], c.words + size_t(sy + y) * c.width + sx, size_t(w) * 4);
            canvas.words = words.data();
        } else {
            bytes.resize(static_cast<size_t>(w) * h);
            for (int y = 0; y < h; ++y) std::memcpy(&bytes[size_t(y) * w], c.bytes + size_t(sy + y) * c.width + sx, size_t(w));
            canvas.bytes = bytes.data();
        }
    }
};

}  // namespace

// The source pixels must already be in the destination's format and the span inside its canvas.
// Wide pixels keep 24 bits; narrow ones use the canvas's own mask.
void rop3_row(Canvas& dst, int y, int x, int n, const uint32_t* src, const Paint* pattern, int rop3)
{
    size_t at = static_cast<size_t>(y) * dst.width + x;
    if (dst.wide())
        rop3_row_typed(dst.words + at, n, src, pattern, x, y, rop3, 0xFFFFFF);
    else
        rop3_row_typed(dst.bytes + at, n, src, pattern, x, y, rop3, dst.mask());
}

// Source and destination of one format: rows combined in place, no copy.
void rop3_row_same(Canvas& dst, int y, int x, int n, const Canvas& src, int sx, int sy, const Paint* pattern,
                   int rop3)
{
    size_t at = static_cast<size_t>(y) * dst.width + x;
    size_t s_at = static_cast<size_t>(sy) * src.width + sx;
    if (dst.wide())
        rop3_row_typed(dst.words + at, n, src.words + s_at, pattern, x, y, rop3, 0xFFFFFF);
    else
        rop3_row_typed(dst.bytes + at, n, src.bytes + s_at, pattern, x, y, rop3, dst.mask());
}

// The ROP2 mix equal to a raster operation that ignores the source.
int rop2_of_rop3(int rop3)
{
    // Reads the table only where the source bit is 0, which suffices because the operation ignores
    // it. For 0xF0, bits 4 and 5 are set, so t = 4 + 8 = 12 and the result is 13, R2_COPYPEN.
    int t = 0;
    for (int p = 0; p < 2; ++p)
        for (int d = 0; d < 2; ++d)
            if (rop3 & (1 << ((p << 2) | d))) t |= 1 << (2 * p + d);
    return t + 1;
}

bool pattern_blt(DcObject& dc, const Rect& r, int rop3)
{
    Paint paint;
    bool needs_brush = rop3_uses_pattern(rop3);
    // A brush that cannot be realised draws nothing yet counts as success. Codes without a pattern
    // skip this step, and the default Paint then has no effect on the mix.
    if (needs_brush && !realise_brush(dc, dc.state.brush, paint)) return true;
    Canvas c = dc.canvas();
    fill_rect(c, dc.clip(), r, paint, rop2_of_rop3(rop3));
    return true;
}

// Transfers the source block to the destination rectangle (canvas
// coordinates), one source pixel per destination pixel.
bool copy_blt(DcObject& dst, Rect r, DcObject& src, int sx, int sy, int rop3)
{
    Canvas dc = dst.canvas();
    Canvas sc = src.canvas();
    // Clipping comes before the snapshot, which relies on the block being inside the source.
    r = inside_source(r, sx, sy, sc);
    if (r.empty()) return true;
    std::unique_ptr<Snapshot> snap;
    // Without the copy, an overlapping move such as one pixel to the right would read pixels it
    // had just written.
    if (same_pixels(dc, sc)) {
        snap = std::make_unique<Snapshot>(sc, sx, sy, r.right - r.left, r.bottom - r.top);
        sc = snap->canvas;
        sx = sy = 0;
    }
    SourceConversion conv = conversion_for(dst, src, sc, dc);
    Paint paint;
    bool has_pattern = rop3_uses_pattern(rop3) && realise_brush(dst, dst.state.brush, paint);
    bool direct = rop3 == 0xCC && sc.format == dc.format;
    std::vector<uint32_t> row;
    for_each_clipped_rect(dst.clip(), r, [&](const Rect& p) {
        int n = p.right - p.left;
        // Each clipped piece begins at its own distance into the source block.
        int ox = sx + (p.left - r.left), oy = sy + (p.top - r.top);
        if (direct) {
            for (int y = p.top; y < p.bottom; ++y) {
                size_t s_at = size_t(oy + y - p.top) * sc.width + ox, d_at = size_t(y) * dc.width + p.left;
                if (dc.wide())
                    copy_row(dc.words + d_at, sc.words + s_at, size_t(n) * 4);
                else
                    copy_row(dc.bytes + d_at, sc.bytes + s_at, size_t(n));
            }
            return;
        }
        const Paint* pat = has_pattern ? &paint : nullptr;
        if (sc.format == dc.format) {
            for (int y = p.top; y < p.bottom; ++y) rop3_row_same(dc, y, p.left, n, sc, ox, oy + y - p.top, pat, rop3);
            return;
        }
        // The buffer is shared by all pieces, so it seldom needs to allocate again.
        row.resize(size_t(n));
        for (int y = p.top; y < p.bottom; ++y) {
            int syy = oy + y - p.top;
            for (int i = 0; i < n; ++i) row[size_t(i)] = conv.convert(sc.get(ox + i, syy));
            rop3_row(dc, y, p.left, n, row.data(), pat, rop3);
        }
    });
    return true;
}

}  // namespace platform::gdi

using namespace platform::gdi;

BOOL PatBlt(HDC h, int x, int y, int w, int ht, DWORD rop)
{
    DcObject* dc = find_dc(h);
    if (!dc) return FALSE;
    x = wrap16(x), y = wrap16(y), w = wrap16(w), ht = wrap16(ht);
    // A negative extent is turned round: x 10 with width -4 covers 6 to 10.
    if (w < 0) x += w, w = -w;
    if (ht < 0) y += ht, ht = -ht;
    Rect r{dc->to_x(x), dc->to_y(y), dc->to_x(x) + w, dc->to_y(y) + ht};
    // The truth table is the third byte of the code: PATCOPY, 0x00F00021, gives 0xF0.
    return pattern_blt(*dc, r, int((rop >> 16) & 0xFF)) ? TRUE : FALSE;
}

BOOL BitBlt(HDC dest, int x, int y, int w, int ht, HDC src, int xs, int ys, DWORD rop)
{
    DcObject* dc = find_dc(dest);
    if (!dc) return FALSE;
    int rop3 = int((rop >> 16) & 0xFF);
    x = wrap16(x), y = wrap16(y), w = wrap16(w), ht = wrap16(ht);
    Rect r{dc->to_x(x), dc->to_y(y), dc->to_x(x) + w, dc->to_y(y) + ht};
    // Handled before the source lookup, so such codes work with a source DC of 0.
    if (!rop3_uses_source(rop3)) return pattern_blt(*dc, r, rop3) ? TRUE : FALSE;
    DcObject* sdc = find_dc(src);
    // An unknown source fails, but a zero or negative size succeeds without drawing.
    if (!sdc || w <= 0 || ht <= 0) return sdc ? TRUE : FALSE;
    return copy_blt(*dc, r, *sdc, sdc->to_x(wrap16(xs)), sdc->to_y(wrap16(ys)), rop3) ? TRUE : FALSE;
}

BOOL StretchBlt(HDC dest, int x, int y, int w, int ht, HDC src, int xs, int ys, int ws, int hs, DWORD rop)
{
    DcObject* dc = find_dc(dest);
    if (!dc) return FALSE;
    int rop3 = int((rop >> 16) & 0xFF);
    x = wrap16(x), y = wrap16(y), w = wrap16(w), ht = wrap16(ht), xs = wrap16(xs), ys = wrap16(ys), ws = wrap16(ws), hs = wrap16(hs);
    if (!rop3_uses_source(rop3)) return PatBlt(dest, x, y, w, ht, rop);
    DcObject* sdc = find_dc(src);
    if (!sdc) return FALSE;
    // Equal positive sizes need no scaling and take the plain copy.
    if (w == ws && ht == hs && w > 0 && ht > 0) return BitBlt(dest, x, y, w, ht, src, xs, ys, rop);
    if (w == 0 || ht == 0 || ws == 0 || hs == 0) return TRUE;
    // Extents are made positive in place, and the flags remember which axes must be mirrored.
    const bool flip_x = make_positive(x, w, xs, ws), flip_y = make_positive(y, ht, ys, hs);

    Canvas dcv = dc->canvas();
    Canvas scv = sdc->canvas();
    std::unique_ptr<Snapshot> snap;
    int sx0 = sdc->to_x(xs), sy0 = sdc->to_y(ys);
    if (same_pixels(dcv, scv)) {
        // Clamp the snapshot to the canvas; columns outside it are skipped below.
        int a = std::max(sx0, 0), b = std::max(sy0, 0);
        int e = std::min(sx0 + ws, scv.width), f = std::min(sy0 + hs, scv.height);
        if (e <= a || f <= b) return TRUE;
        snap = std::make_unique<Snapshot>(scv, a, b, e - a, f - b);
        scv = snap->canvas;
        // The origin becomes relative to the snapshot. It stays negative when the source began off
        // the canvas: with sx0 -5, a is 0 and sx0 remains -5.
        sx0 -= a, sy0 -= b;
    }
    SourceConversion conv = conversion_for(*dc, *sdc, scv, dcv);
    const Rect r{dc->to_x(x), dc->to_y(y), dc->to_x(x) + w, dc->to_y(y) + ht};
    const StretchGeometry g{r, sx0, sy0, ws, hs, flip_x, flip_y, scv.width, scv.height};
    // The outer function fixes a source row and returns the one that reads and converts its
    // pixels.
    stretch_nearest(*dc, dcv, g, rop3, [&](int sy) {
        return [&, sy](int sx) { return conv.from == conv.to ? scv.get(sx, sy) : conv.convert(scv.get(sx, sy)); };
    });
    return TRUE;
}

namespace platform::gdi {

void scroll_screen(const Rect& area, int dx, int dy, const Region& clip)
{
    mark_screen_changed();
    Canvas c;
    Surface& s = screen();
    c.width = s.width;
    c.height = s.height;
    c.format = s.depth == 8 ? PixelFormat::index8 : PixelFormat::rgb32;
    c.bytes = s.pixels8.empty() ? nullptr : s.pixels8.data();
    c.words = s.pixels32.empty() ? nullptr : s.pixels32.data();
    if (!c.bytes && !c.words) return;
    Rect src = area;
    src.left = std::max(src.left, 0), src.top = std::max(src.top, 0);
    src.right = std::min(src.right, c.width), src.bottom = std::min(src.bottom, c.height);
    if (src.empty()) return;
    // Source and target overlap in most scrolls, so the old pixels are saved first.
    Snapshot snap(c, src.left, src.top, src.right - src.left, src.bottom - src.top);
    Region target(Rect{src.left + dx, src.top + dy, src.right + dx, src.bottom + dy});
    // Only the moved area within both the clip and the screen is written; the strip it uncovers
    // keeps its old pixels.
    target.intersect(clip);
    target.intersect(Rect{0, 0, c.width, c.height});
    for (const Rect& p : target.rects())
        for (int y = p.top; y < p.bottom; ++y) {
            // Maps back into the snapshot: with the area's left at 20 and dx 5, target column 25
            // reads column 0.
            int sy = y - dy - src.top, sx = p.left - dx - src.left;
            size_t d_at = size_t(y) * c.width + p.left, s_at = size_t(sy) * snap.canvas.width + sx;
            if (c.wide())
                std::memcpy(c.words + d_at, snap.canvas.words + s_at, size_t(p.right - p.left) * 4);
            else
                std::memcpy(c.bytes + d_at, snap.canvas.bytes + s_at, size_t(p.right - p.left));
        }
}

}  // namespace platform::gdi
