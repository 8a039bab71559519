// Device context lifetime, selection of objects, the SaveDC stack, the
// attribute setters, origins and the display DCs that user/ hands out.
#include "dc.h"

#include <utility>

#include "colour.h"
#include "platform/gdi.h"
#include "surface.h"

namespace platform::gdi {

namespace {

// Manages device contexts: their lifetime, selected objects and attributes, and what they draw on.
// Each DcState, current or saved, has its own hold on the objects it names, so code that copies or
// drops a state must pair hold_state with release_state. A bitmap also records in selected_in the
// DC it is tied to, which keeps it out of other DCs. Drawing goes through canvas() and the cached
// clip(), so a new origin, visible region or own clip must be followed by clip_changed().
HBITMAP default_bitmap()
{
    static HBITMAP h = 0;
    // Made on first use and shared by the memory DCs as their initial bitmap. The stock flag
    // allows the sharing, since SelectObject leaves selected_in alone on stock bitmaps.
    if (!h) {
        h = make_bitmap(1, 1, PixelFormat::mono);
        find_object(h)->stock = true;
        find_bitmap(h)->bytes[0] = 1;  // white, like a fresh monochrome surface
    }
    return h;
}

void hold_state(const DcState& s)
{
    for (HANDLE h : {s.pen, s.brush, s.font, s.bitmap, s.palette}) hold_object(h);
}

// Undoes one hold_state. Callers look bitmaps up again by handle afterwards, as an object may be
// gone once its hold is dropped.
void release_state(const DcState& s)
{
    for (HANDLE h : {s.pen, s.brush, s.font, s.bitmap, s.palette}) release_object(h);
}

// Searches the SaveDC stack too, because a bitmap swapped out of the current state stays tied to
// the DC while a saved state names it.
bool state_holds_bitmap(const DcObject& dc, HBITMAP b)
{
    if (dc.state.bitmap == b) return true;
    for (const DcState& s : dc.saved)
        if (s.bitmap == b) return true;
    return false;
}

// Whoever takes the screen canvas may draw on it.
Canvas screen_canvas()
{
    mark_screen_changed();
    Surface& s = screen();
    Canvas c;
    c.width = s.width;
    c.height = s.height;
    if (s.depth == 8) {
        c.format = PixelFormat::index8;
        c.bytes = s.pixels8.empty() ? nullptr : s.pixels8.data();
    } else {
        c.format = PixelFormat::rgb32;
        c.words = s.pixels32.empty() ? nullptr : s.pixels32.data();
    }
    // Without pixel storage the canvas becomes 0 by 0, so the effective clip is empty and clipped
    // drawing stays away from the null pointers.
    if (!c.bytes && !c.words) c.width = c.height = 0;
    return c;
}

}  // namespace

Canvas DcObject::canvas() const
{
    if (display) return screen_canvas();
    BitmapObject* b = find_bitmap(state.bitmap);
    return b ? b->canvas() : Canvas{};
}

// Rebuilds the region only when it was invalidated or the canvas size differs from the cached one,
// which catches a resized screen without a clip_changed() call. The reference leads to the cache,
// so a later call can change the region behind it.
const Region& DcObject::clip()
{
    Canvas c = canvas();
    if (!clip_valid_ || clip_width_ != c.width || clip_height_ != c.height) {
        clip_ = Region(Rect{0, 0, c.width, c.height});
        if (display) clip_.intersect(visible);
        if (state.has_clip) {
            // Works on a copy, since state.clip must stay relative to the DC origin. With origin
            // (100, 50), a clip starting at (10, 10) starts at (110, 60) on the canvas.
            Region own = state.clip;
            own.offset(origin.x, origin.y);
            clip_.intersect(own);
        }
        clip_valid_ = true;
        clip_width_ = c.width;
        clip_height_ = c.height;
    }
    return clip_;
}

// The top byte picks the route: 1 is an index into the selected palette, 2 asks for that palette's
// nearest entry, the rest are plain colours. So 0x01000003 means entry 3. With no palette entries
// to use, the low 24 bits are taken as a plain colour.
uint32_t DcObject::pixel_of(COLORREF c) const
{
    PixelFormat f = format();
    uint32_t kind = c >> 24;
    PaletteObject* pal = find_palette(state.palette);
    if (kind == 1 || kind == 2) {
        if (!pal || pal->entries.empty()) return rgb_to_pixel(f, colorref_to_rgb(c & 0xFFFFFF));
        size_t i = 0;
        if (kind == 1) {
            i = c & 0xFFFF;
            if (i >= pal->entries.size()) i = 0;
        } else {
            i = GetNearestPaletteIndex(state.palette, c & 0xFFFFFF);
        }
        const PALETTEENTRY& e = pal->entries[i];
        // A realized palette has device indices for its entries, so no search is needed; otherwise
        // the entry's colour is converted like a plain one.
        if (f == PixelFormat::index8 && pal->realized && i < pal->device_index.size())
            return pal->device_index[i];
        return rgb_to_pixel(f, pack_rgb(e.peRed, e.peGreen, e.peBlue));
    }
    // Plain colours take the nearest entry of the whole device palette
    // (static colours win ties, being first).
    return rgb_to_pixel(f, colorref_to_rgb(c & 0xFFFFFF));
}

COLORREF DcObject::colorref_of(uint32_t pixel) const
{
    return rgb_to_colorref(pixel_to_rgb(format(), pixel));
}

// Expects a fresh DC with its display flag already set: the old state is overwritten without
// releasing its holds, and the flag decides whether the default bitmap goes in.
void init_dc_defaults(DcObject& dc)
{
    dc.state = DcState{};
    dc.state.pen = stock_object(BLACK_PEN);
    dc.state.brush = stock_object(WHITE_BRUSH);
    dc.state.font = stock_object(SYSTEM_FONT);
    dc.state.palette = stock_object(DEFAULT_PALETTE);
    if (!dc.display) dc.state.bitmap = default_bitmap();
    hold_state(dc.state);
}

// Drops the holds of each state, then unties the bitmaps that still exist so other DCs can select
// them. The current state keeps its handles, so the caller must free the DC next.
void release_dc_objects(DcObject& dc)
{
    for (const DcState& s : dc.saved) release_state(s);
    release_state(dc.state);
    for (const DcState& s : dc.saved)
        if (BitmapObject* b = find_bitmap(s.bitmap); b && b->selected_in) b->selected_in = 0;
    if (BitmapObject* b = find_bitmap(dc.state.bitmap); b && b->selected_in) b->selected_in = 0;
    dc.saved.clear();
}

HDC create_display_dc(HWND owner, Point origin, const Region& visible)
{
    auto dc = std::make_unique<DcObject>();
    dc->display = true;
    dc->owner = owner;
    dc->origin = origin;
    dc->visible = visible;
    // Ownership moves to the handle table on the next line, but the object stays at its address,
    // so this pointer still reaches it.
    DcObject* raw = dc.get();
    HDC h = add_object(std::move(dc));
    if (h) init_dc_defaults(*raw);
    return h;
}

void set_display_dc_geometry(HDC h, Point origin, const Region& visible)
{
    DcObject* dc = find_dc(h);
    if (!dc || !dc->display) return;
    dc->origin = origin;
    dc->visible = visible;
    // clip() notices a changed canvas size by itself, but not a new origin or visible region.
    dc->clip_changed();
}

bool release_display_dc(HDC h)
{
    DcObject* dc = find_dc(h);
    if (!dc || !dc->display) return false;
    release_dc_objects(*dc);
    free_object(h);
    return true;
}

HWND display_dc_owner(HDC h)
{
    DcObject* dc = find_dc(h);
    return dc && dc->display ? dc->owner : 0;
}

}  // namespace platform::gdi

using namespace platform::gdi;

// The argument is ignored. The new DC has the mono format of the default bitmap until another
// bitmap is selected.
HDC CreateCompatibleDC(HDC)
{
    auto dc = std::make_unique<DcObject>();
    DcObject* raw = dc.get();
    HDC h = add_object(std::move(dc));
    if (h) init_dc_defaults(*raw);
    return h;
}

BOOL DeleteDC(HDC h)
{
    DcObject* dc = find_dc(h);
    if (!dc) return FALSE;
    if (dc->display) return release_display_dc(h) ? TRUE : FALSE;
    release_dc_objects(*dc);
    free_object(h);
    return TRUE;
}

// The stacked copy names the same objects as the current state and so needs holds of its own. The
// result is the level that brings RestoreDC back to this state.
int SaveDC(HDC h)
{
    DcObject* dc = find_dc(h);
    if (!dc) return 0;
    dc->saved.push_back(dc->state);
    hold_state(dc->state);
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC h, int level)
{
    DcObject* dc = find_dc(h);
    if (!dc) return FALSE;
    int depth = static_cast<int>(dc->saved.size());
    // Negative levels count from the top of the stack: with three saved states, -1 becomes 3 and
    // pops one, while level 1 pops all three.
    if (level < 0) level = depth + 1 + level;
    if (level < 1 || level > depth) return FALSE;
    HBITMAP before = dc->state.bitmap;
    // A popped state brings along the holds SaveDC took for it, so only the state it replaces is
    // released.
    while (static_cast<int>(dc->saved.size()) >= level) {
        release_state(dc->state);
        dc->state = dc->saved.back();
        dc->saved.pop_back();
    }
    if (before != dc->state.bitmap) {
        if (BitmapObject* b = find_bitmap(before); b && !state_holds_bitmap(*dc, before) && !b->stock)
            b->selected_in = 0;
        if (BitmapObject* b = find_bitmap(dc->state.bitmap); b && !b->stock) b->selected_in = h;
    }
    dc->clip_changed();
    return TRUE;
}

// Returns the replaced object, or 0 with the DC unchanged when the selection is refused. A region
// goes to SelectClipRgn instead, and that call's result is returned.
HGDIOBJ SelectObject(HDC h, HGDIOBJ object)
{
    DcObject* dc = find_dc(h);
    GdiObject* o = find_object(object);
    if (!dc || !o || o->delete_pending) return 0;
    HANDLE* slot = nullptr;
    switch (o->kind) {
    case ObjectKind::pen: slot = &dc->state.pen; break;
    case ObjectKind::brush: slot = &dc->state.brush; break;
    case ObjectKind::font: slot = &dc->state.font; break;
    case ObjectKind::region: return static_cast<HGDIOBJ>(SelectClipRgn(h, object));
    case ObjectKind::bitmap: {
        if (dc->display) return 0;
        auto* b = static_cast<BitmapObject*>(o);
        // A bitmap tied to another DC is refused; stock bitmaps carry no tie.
        if (!b->stock && b->selected_in && b->selected_in != h) return 0;
        HBITMAP old = dc->state.bitmap;
        if (old == object) return old;
        dc->state.bitmap = object;
        hold_object(object);
        if (!b->stock) b->selected_in = h;
        // The state already names the new bitmap here, so only a saved state can keep the old one
        // tied to this DC.
        if (BitmapObject* ob = find_bitmap(old); ob && !ob->stock && !state_holds_bitmap(*dc, old))
            ob->selected_in = 0;
        release_object(old);
        dc->clip_changed();
        return old;
    }
    default: return 0;
    }
    HANDLE old = *slot;
    if (old == object) return old;
    *slot = object;
    hold_object(object);
    release_object(old);
    return old;
}

// Answers for the screen whatever DC is passed, memory DCs included.
int GetDeviceCaps(HDC, int index)
{
    const Surface& s = screen();
    bool palette = s.depth == 8;
    switch (index) {
    case DRIVERVERSION: return 0x030A;
    case TECHNOLOGY: return DT_RASDISPLAY;
    // Millimetres at 96 pixels per inch: a width of 640 gives 640 * 254 / 960 = 169.
    case HORZSIZE: return s.width * 254 / 960;
    case VERTSIZE: return s.height * 254 / 960;
    case HORZRES: return s.width;
    case VERTRES: return s.height;
    case BITSPIXEL: return palette ? 8 : 24;
    case PLANES: return 1;
    case NUMBRUSHES: return -1;
    case NUMPENS: return -1;
    case NUMMARKERS: return 0;
    case NUMFONTS: return 0;
    case NUMCOLORS: return palette ? 20 : -1;
    case PDEVICESIZE: return 0;
    case CURVECAPS: return 0x00FF;
    case LINECAPS: return 0x00FE;
    case POLYGONALCAPS: return 0x00FF;
    case TEXTCAPS: return 0x0004;
    case CLIPCAPS: return 1;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT |
               RC_STRETCHBLT | RC_STRETCHDIB | (palette ? RC_PALETTE : 0);
    case ASPECTX: return 36;
    case ASPECTY: return 36;
    // Diagonal of the 36 by 36 aspect, about 50.9, rounded up.
    case ASPECTXY: return 51;
    case LOGPIXELSX: return 96;
    case LOGPIXELSY: return 96;
    case SIZEPALETTE: return palette ? 256 : 0;
    case NUMRESERVED: return palette ? 20 : 0;
    case COLORRES: return palette ? 18 : 24;
    default: return 0;
    }
}

// ---------------------------------------------------------------- attributes

namespace {

// Runs f on the DC, or answers `fail` without running it. T is deduced from `fail`, hence the
// explicit DWORD(0) and COLORREF(CLR_INVALID) at the calls.
template <typename T, typename F>
T update(HDC h, T fail, F f)
{
    DcObject* dc = find_dc(h);
    return dc ? f(*dc) : fail;
}

// Sets one attribute of the DC's state and answers its old value (`fail` for no DC).
template <typename T>
T exchange_attribute(HDC h, T fail, T DcState::*attribute, T value)
{
    return update(h, fail, [=](DcObject& dc) { return std::exchange(dc.state.*attribute, value); });
}

// x takes the low word and y the high word. The uint16_t casts keep the sign bits of a negative x
// out of y: (-1, 2) packs to 0x0002FFFF.
DWORD pack_point(int x, int y)
{
    return static_cast<DWORD>(static_cast<uint16_t>(x)) | (static_cast<DWORD>(static_cast<uint16_t>(y)) << 16);
}

}  // namespace

int SetROP2(HDC h, int mode)
{
    if (mode < R2_BLACK || mode > R2_WHITE) return 0;
    return exchange_attribute(h, 0, &DcState::rop2, mode);
}
int GetROP2(HDC h) { return update(h, 0, [](DcObject& dc) { return dc.state.rop2; }); }

// Failure is CLR_INVALID because 0 is black, a valid old colour.
COLORREF SetTextColor(HDC h, COLORREF c)
{
    return exchange_attribute(h, COLORREF(CLR_INVALID), &DcState::text_color, c);
}
COLORREF GetTextColor(HDC h) { return update(h, COLORREF(CLR_INVALID), [](DcObject& dc) { return dc.state.text_color; }); }

COLORREF SetBkColor(HDC h, COLORREF c)
{
    return exchange_attribute(h, COLORREF(CLR_INVALID), &DcState::bk_color, c);
}
COLORREF GetBkColor(HDC h) { return update(h, COLORREF(CLR_INVALID), [](DcObject& dc) { return dc.state.bk_color; }); }

int SetBkMode(HDC h, int mode)
{
    if (mode != OPAQUE && mode != TRANSPARENT) return 0;
    return exchange_attribute(h, 0, &DcState::bk_mode, mode);
}
int GetBkMode(HDC h) { return update(h, 0, [](DcObject& dc) { return dc.state.bk_mode; }); }

UINT SetTextAlign(HDC h, UINT align)
{
    return exchange_attribute(h, UINT(0), &DcState::text_align, align);
}
UINT GetTextAlign(HDC h) { return update(h, UINT(0), [](DcObject& dc) { return dc.state.text_align; }); }

int SetPolyFillMode(HDC h, int mode)
{
    if (mode != ALTERNATE && mode != WINDING) return 0;
    return exchange_attribute(h, 0, &DcState::poly_fill_mode, mode);
}
int GetPolyFillMode(HDC h) { return update(h, 0, [](DcObject& dc) { return dc.state.poly_fill_mode; }); }

int SetStretchBltMode(HDC h, int mode)
{
    return exchange_attribute(h, 0, &DcState::stretch_mode, mode);
}
int GetStretchBltMode(HDC h) { return update(h, 0, [](DcObject& dc) { return dc.state.stretch_mode; }); }

// The failure value 0x8000 is 32768, one above the largest value wrap16 yields, so it cannot be
// mistaken for an old setting.
int SetTextCharacterExtra(HDC h, int extra)
{
    return exchange_attribute(h, 0x8000, &DcState::char_extra, wrap16(extra));
}
int GetTextCharacterExtra(HDC h) { return update(h, 0x8000, [](DcObject& dc) { return dc.state.char_extra; }); }

// Converts to a canvas pixel and back, so a mono canvas answers black or white.
COLORREF GetNearestColor(HDC h, COLORREF c)
{
    return update(h, COLORREF(CLR_INVALID), [c](DcObject& dc) { return dc.colorref_of(dc.pixel_of(c)); });
}

DWORD SetBrushOrg(HDC h, int x, int y)
{
    return update(h, DWORD(0), [x, y](DcObject& dc) {
        DWORD old = pack_point(dc.state.brush_org.x, dc.state.brush_org.y);
        dc.state.brush_org = Point{wrap16(x), wrap16(y)};
        return old;
    });
}
DWORD GetBrushOrg(HDC h)
{
    return update(h, DWORD(0), [](DcObject& dc) { return pack_point(dc.state.brush_org.x, dc.state.brush_org.y); });
}

// ---------------------------------------------------------------- coordinates

int SetMapMode(HDC h, int) { return update(h, 0, [](DcObject&) { return MM_TEXT; }); }
int GetMapMode(HDC h) { return update(h, 0, [](DcObject&) { return MM_TEXT; }); }

namespace {

// Relative moves wrap at 16 bits too: 32767 moved by 1 becomes -32768. A result of 0 can mean
// either no DC or an old origin of (0, 0).
DWORD set_origin(HDC h, bool window, int x, int y, bool relative)
{
    return update(h, DWORD(0), [=](DcObject& dc) {
        Point& p = window ? dc.state.window_org : dc.state.viewport_org;
        DWORD old = pack_point(p.x, p.y);
        p = relative ? Point{wrap16(p.x + x), wrap16(p.y + y)} : Point{wrap16(x), wrap16(y)};
        return old;
    });
}

}  // namespace

DWORD SetWindowOrg(HDC h, int x, int y) { return set_origin(h, true, x, y, false); }
DWORD SetViewportOrg(HDC h, int x, int y) { return set_origin(h, false, x, y, false); }
DWORD OffsetWindowOrg(HDC h, int dx, int dy) { return set_origin(h, true, dx, dy, true); }
DWORD OffsetViewportOrg(HDC h, int dx, int dy) { return set_origin(h, false, dx, dy, true); }
DWORD GetWindowOrg(HDC h)
{
    return update(h, DWORD(0), [](DcObject& dc) { return pack_point(dc.state.window_org.x, dc.state.window_org.y); });
}
DWORD GetViewportOrg(HDC h)
{
    return update(h, DWORD(0), [](DcObject& dc) { return pack_point(dc.state.viewport_org.x, dc.state.viewport_org.y); });
}

// Results are relative to the DC origin, so dc->origin is left out. With window origin 10 and
// viewport origin 3, logical 15 becomes 8. A null array passes when count is not positive.
BOOL LPtoDP(HDC h, POINT* points, int count)
{
    DcObject* dc = find_dc(h);
    if (!dc || (!points && count > 0)) return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = POINT{int16_t(dc->dev_x(points[i].x)), int16_t(dc->dev_y(points[i].y))};
    return TRUE;
}

BOOL DPtoLP(HDC h, POINT* points, int count)
{
    DcObject* dc = find_dc(h);
    if (!dc || (!points && count > 0)) return FALSE;
    // The offset LPtoDP adds, subtracted here: 3 - 10 = -7 takes device 8 back to 15.
    int dx = dc->state.viewport_org.x - dc->state.window_org.x;
    int dy = dc->state.viewport_org.y - dc->state.window_org.y;
    for (int i = 0; i < count; ++i)
        points[i] = POINT{int16_t(points[i].x - dx), int16_t(points[i].y - dy)};
    return TRUE;
}
