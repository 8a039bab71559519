// Pen and brush objects, and their realisation for a DC.
#include "realise.h"

#include "colour.h"
#include "system_colours.h"

namespace platform::gdi {

namespace {

// Rows of the hatch patterns; bit 7 is the leftmost pixel.
const uint8_t kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal
    {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
};

}  // namespace

// Handles 1 to kSystemColourBrushes are not looked up as objects: handle 1 means system colour 0
// and handle 0x1F means system colour 30. Other handles go through find_brush, and one that is not
// found gives false just as a null brush does. On false `out` is left as it was, so the caller
// must not paint with it.
bool realise_brush(DcObject& dc, HBRUSH h, Paint& out)
{
    if (h >= 1 && h <= kSystemColourBrushes) {
        out = Paint{};
        out.pixel = dc.pixel_of(system_colour(h - 1));
        return true;
    }
    BrushObject* b = find_brush(h);
    if (!b || b->style == BS_NULL) return false;
    // Starting from a default Paint drops whatever an earlier realisation left in `out`. The
    // origin is in canvas coordinates, which ties the pattern to the DC and not to the figure
    // being filled.
    out = Paint{};
    out.org_x = dc.origin.x + dc.state.brush_org.x;
    out.org_y = dc.origin.y + dc.state.brush_org.y;
    PixelFormat f = dc.format();
    switch (b->style) {
    case BS_HATCHED: {
        uint32_t fg = dc.pixel_of(b->color), bg = dc.pixel_of(dc.state.bk_color);
        const uint8_t* rows = kHatches[b->hatch >= 0 && b->hatch < 6 ? b->hatch : 0];
        out.solid = false;
        // 0x80 >> x selects the bit of column x. Row 2 of the forward diagonal is 0x20, which
        // matches only x = 2, so that one pixel gets fg and the other seven get bg.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) out.pattern[y][x] = (rows[y] & (0x80 >> x)) ? fg : bg;
        return true;
    }
    case BS_PATTERN: {
        out.solid = false;
        // A monochrome pattern takes the DC's colours: 0 text colour, 1 background.
        uint32_t fg = dc.pixel_of(dc.state.text_color), bg = dc.pixel_of(dc.state.bk_color);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // The value is still in the format of the source bitmap. Conversion waits until
                // here because the target format is known only once there is a DC.
                uint32_t v = b->pattern[y][x];
                out.pattern[y][x] =
                    b->pattern_format == PixelFormat::mono ? (v ? bg : fg) : convert_pixel(b->pattern_format, f, v);
            }
        return true;
    }
    default:
        out.solid = true;
        out.pixel = dc.pixel_of(b->color);
        return true;
    }
}

// Like realise_brush, leaves `out` alone when it returns false.
bool realise_pen(DcObject& dc, LinePen& out)
{
    PenObject* p = find_pen(dc.state.pen);
    if (!p || p->style == PS_NULL) return false;
    out = LinePen{};
    out.paint.pixel = dc.pixel_of(p->color);
    out.rop2 = dc.state.rop2;
    out.style = p->style == PS_INSIDEFRAME ? PS_SOLID : p->style;
    out.width = p->width < 1 ? 1 : p->width;
    // This has to come before opaque_gaps is worked out: a dashed pen of width 3 turns solid here
    // and so has no gaps to fill, even when bk_mode is OPAQUE.
    if (out.width > 1) out.style = PS_SOLID;  // wide pens are always solid
    out.opaque_gaps = out.style != PS_SOLID && dc.state.bk_mode == OPAQUE;
    out.gap.pixel = dc.pixel_of(dc.state.bk_color);
    return true;
}

}  // namespace platform::gdi

using namespace platform::gdi;

// The width wraps to 16 bits before its sign is tested, so 40000 becomes -25536 and is stored as
// 0. realise_pen later raises a width of 0 to one pixel.
HPEN CreatePen(int style, int width, COLORREF color)
{
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return 0;
    auto p = std::make_unique<PenObject>();
    p->style = style;
    p->width = wrap16(width) < 0 ? 0 : wrap16(width);
    p->color = color;
    return add_object(std::move(p));
}

HPEN CreatePenIndirect(const LOGPEN* lp)
{
    return lp ? CreatePen(lp->lopnStyle, lp->lopnWidth.x, lp->lopnColor) : 0;
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    auto b = std::make_unique<BrushObject>();
    b->style = BS_SOLID;
    b->color = color;
    return add_object(std::move(b));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color)
{
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return 0;
    auto b = std::make_unique<BrushObject>();
    b->style = BS_HATCHED;
    b->hatch = hatch;
    b->color = color;
    return add_object(std::move(b));
}

// The modulo makes an 8 x 8 cell from a bitmap of another size: one 4 pixels wide repeats, column
// 5 reading column 1, and a larger one gives only its top left corner. Sizes of zero are refused
// first, as the modulo would divide by them.
HBRUSH CreatePatternBrush(HBITMAP bitmap)
{
    BitmapObject* bm = find_bitmap(bitmap);
    if (!bm || bm->width <= 0 || bm->height <= 0) return 0;
    auto b = std::make_unique<BrushObject>();
    b->style = BS_PATTERN;
    b->pattern_source = bitmap;
    b->pattern_format = bm->format;
    Canvas c = bm->canvas();
    // The brush keeps a copy, so the bitmap may be deleted afterwards.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) b->pattern[y][x] = c.get(x % bm->width, y % bm->height);
    return add_object(std::move(b));
}

// lbHatch has two meanings: a hatch index for BS_HATCHED and a bitmap handle for BS_PATTERN.
// BS_NULL hands out the stock brush and makes no new object.
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb)
{
    if (!lb) return 0;
    switch (lb->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(lb->lbColor);
    case BS_NULL: return GetStockObject(NULL_BRUSH);
    case BS_HATCHED: return CreateHatchBrush(lb->lbHatch, lb->lbColor);
    case BS_PATTERN: return CreatePatternBrush(static_cast<HBITMAP>(lb->lbHatch));
    default: return 0;
    }
}
