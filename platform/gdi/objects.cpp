// The handle table and the stock objects. Handles are handed out round-robin
// so that a freed handle is not reused at once (a stale handle is refused,
// not mistaken for a new object).
#include "objects.h"

#include <cstring>
#include <new>

#include "colour.h"
#include "dc.h"

namespace platform::gdi {

namespace {

// One slot for each 16-bit value, so a HANDLE indexes the table directly without a range check.
constexpr size_t kSlots = 0x10000;
// Handle values below this are never objects: like the original's class
// backgrounds, a brush argument of COLOR_* + 1 names a system colour.
constexpr size_t kFirstHandle = 0x20;

// next is where the search for a free slot resumes, and used counts the occupied slots. Both must
// change together with slots, which add_object and free_object see to.
struct Table {
    std::vector<std::unique_ptr<GdiObject>> slots = std::vector<std::unique_ptr<GdiObject>>(kSlots);
    size_t next = kFirstHandle;
    size_t used = 0;
};

Table& table()
{
    static Table t;
    return t;
}

// All zero until stock_object is first called; the WHITE_BRUSH element doubles as the mark that
// the whole set has been made.
HANDLE stock_handles[DEFAULT_GUI_FONT + 1] = {};

// A stock pen or brush (PenObject, BrushObject) of one style and colour.
template <typename Object>
HANDLE make_stock_stroke(int style, COLORREF c)
{
    auto o = std::make_unique<Object>();
    o->style = style;
    o->color = c;
    o->stock = true;
    return add_object(std::move(o));
}

HPEN make_stock_pen(int style, COLORREF c) { return make_stock_stroke<PenObject>(style, c); }
HBRUSH make_stock_brush(int style, COLORREF c) { return make_stock_stroke<BrushObject>(style, c); }

HFONT make_stock_font(int height, int weight, const char* face, BYTE pitch_family)
{
    auto f = std::make_unique<FontObject>();
    f->log.lfHeight = static_cast<int16_t>(height);
    f->log.lfWeight = static_cast<int16_t>(weight);
    f->log.lfCharSet = ANSI_CHARSET;
    f->log.lfPitchAndFamily = pitch_family;
    // The log of a new FontObject is zeroed, so copying at most LF_FACESIZE - 1 characters leaves
    // a terminator in place.
    std::strncpy(f->log.lfFaceName, face, LF_FACESIZE - 1);
    f->stock = true;
    return add_object(std::move(f));
}

// The palette of the 20 static colours. Its device indices are known in advance, so it starts out
// realized and RealizePalette leaves stock palettes alone.
HPALETTE make_default_palette()
{
    auto p = std::make_unique<PaletteObject>();
    for (int i = 0; i < 20; ++i) {
        uint32_t c = kStaticColours[i];
        p->entries.push_back(PALETTEENTRY{BYTE(c >> 16), BYTE(c >> 8), BYTE(c), 0});
        // The first ten sit at the bottom of the device palette and the rest at the top: 9 stays
        // 9, 10 becomes 246 and 19 becomes 255.
        p->device_index.push_back(static_cast<uint8_t>(i < 10 ? i : 236 + i));
    }
    p->realized = true;
    p->stock = true;
    return add_object(std::move(p));
}

void make_stock_objects()
{
    HANDLE* s = stock_handles;
    s[WHITE_BRUSH] = make_stock_brush(BS_SOLID, RGB(255, 255, 255));
    s[LTGRAY_BRUSH] = make_stock_brush(BS_SOLID, RGB(192, 192, 192));
    s[GRAY_BRUSH] = make_stock_brush(BS_SOLID, RGB(128, 128, 128));
    s[DKGRAY_BRUSH] = make_stock_brush(BS_SOLID, RGB(64, 64, 64));
    s[BLACK_BRUSH] = make_stock_brush(BS_SOLID, RGB(0, 0, 0));
    s[NULL_BRUSH] = make_stock_brush(BS_NULL, 0);
    s[WHITE_PEN] = make_stock_pen(PS_SOLID, RGB(255, 255, 255));
    s[BLACK_PEN] = make_stock_pen(PS_SOLID, RGB(0, 0, 0));
    s[NULL_PEN] = make_stock_pen(PS_NULL, 0);
    s[OEM_FIXED_FONT] = make_stock_font(-13, FW_NORMAL, "Courier", FIXED_PITCH | FF_MODERN);
    s[ANSI_FIXED_FONT] = make_stock_font(-13, FW_NORMAL, "Courier", FIXED_PITCH | FF_MODERN);
    s[ANSI_VAR_FONT] = make_stock_font(-11, FW_NORMAL, "MS Sans Serif", VARIABLE_PITCH | FF_SWISS);
    s[SYSTEM_FONT] = make_stock_font(16, FW_BOLD, "System", VARIABLE_PITCH | FF_SWISS);
    s[DEVICE_DEFAULT_FONT] = make_stock_font(16, FW_BOLD, "System", VARIABLE_PITCH | FF_SWISS);
    s[DEFAULT_PALETTE] = make_default_palette();
    s[SYSTEM_FIXED_FONT] = make_stock_font(-13, FW_NORMAL, "Courier", FIXED_PITCH | FF_MODERN);
    s[DEFAULT_GUI_FONT] = make_stock_font(-11, FW_NORMAL, "MS Sans Serif", VARIABLE_PITCH | FF_SWISS);
}

}  // namespace

HANDLE add_object(std::unique_ptr<GdiObject> object)
{
    Table& t = table();
    // Handles below kFirstHandle are not given out, so they count as taken here. Passing this test
    // means a free slot exists, without which the search below would not end. When the table is
    // full the object is destroyed with the parameter.
    if (t.used + kFirstHandle >= kSlots) return 0;
    while (t.slots[t.next]) t.next = t.next + 1 < kSlots ? t.next + 1 : kFirstHandle;
    HANDLE h = static_cast<HANDLE>(t.next);
    t.slots[t.next] = std::move(object);
    ++t.used;
    // Moving past the slot just filled is what delays reuse; after 0xFFFF the search wraps to
    // 0x20.
    t.next = t.next + 1 < kSlots ? t.next + 1 : kFirstHandle;
    return h;
}

// The pointer is borrowed from the table and dangles once the slot is freed. An empty slot gives
// null, as does handle 0.
GdiObject* find_object(HANDLE h)
{
    if (h == 0) return nullptr;
    return table().slots[h].get();
}

DcObject* find_dc(HANDLE h)
{
    return find_as<DcObject, ObjectKind::dc>(h);
}

// Looks at neither the stock flag nor the selection count; callers decide whether the object may
// go. An empty slot is ignored, so used is not lowered twice for one object.
void free_object(HANDLE h)
{
    Table& t = table();
    if (h == 0 || !t.slots[h]) return;
    t.slots[h].reset();
    --t.used;
}

void free_all_but_stock_objects()
{
    Table& t = table();
    for (size_t h = kFirstHandle; h < kSlots; ++h)
        if (t.slots[h] && !t.slots[h]->stock) free_object(static_cast<HANDLE>(h));
    // Stock objects may have counted selections into DCs that are gone now.
    for (auto& slot : t.slots)
        if (slot) slot->selections = 0;
}

void hold_object(HANDLE h)
{
    if (GdiObject* o = find_object(h)) ++o->selections;
}

// The second half of a deferred deletion: DeleteObject on an object held twice only sets
// delete_pending, the first release lowers the count to 1, and the second reaches 0 and frees the
// slot. A count already at 0 is left there rather than going negative.
void release_object(HANDLE h)
{
    GdiObject* o = find_object(h);
    if (!o || o->selections == 0) return;
    if (--o->selections == 0 && o->delete_pending) free_object(h);
}

size_t live_gdi_objects()
{
    return table().used;
}

HGDIOBJ stock_object(int index)
{
    // An index within the range that make_stock_objects does not fill also yields 0, from the
    // zeroed array.
    if (index < 0 || index > DEFAULT_GUI_FONT) return 0;
    if (stock_handles[WHITE_BRUSH] == 0) make_stock_objects();
    return stock_handles[index];
}

HBITMAP make_bitmap(int width, int height, PixelFormat format)
{
    // Sizes are 16-bit; the pixel count is capped so a wild request fails
    // instead of exhausting memory.
    constexpr size_t kMaxPixels = size_t(1) << 26;
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return 0;
    size_t n = static_cast<size_t>(width) * height;
    // 8192 x 8192 is exactly the cap and passes; 32767 x 2049 is within the side limits but
    // exceeds it and fails.
    if (n > kMaxPixels) return 0;
    auto b = std::make_unique<BitmapObject>();
    b->width = width;
    b->height = height;
    b->format = format;
    try {
        // Only one of the two vectors is filled. The byte formats, mono included, take a whole
        // byte per pixel, and canvas() passes null for the empty vector.
        if (format == PixelFormat::rgb32)
            b->words.assign(n, 0);
        else
            b->bytes.assign(n, 0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return add_object(std::move(b));
}

}  // namespace platform::gdi

using namespace platform::gdi;

HGDIOBJ GetStockObject(int index)
{
    return stock_object(index);
}

// Device contexts are refused here. Stock objects report success but stay, so a program may delete
// whatever it selected without checking. The stock test comes before the selection test so that a
// stock object is not marked for deletion.
BOOL DeleteObject(HGDIOBJ h)
{
    GdiObject* o = find_object(h);
    if (!o || o->kind == ObjectKind::dc) return FALSE;
    if (o->stock) return TRUE;
    if (o->selections > 0) {
        o->delete_pending = true;
        return TRUE;
    }
    free_object(h);
    return TRUE;
}

BOOL UnrealizeObject(HGDIOBJ h)
{
    // Brushes are realised afresh at every use and palettes at every
    // RealizePalette, so there is nothing cached to drop.
    GdiObject* o = find_object(h);
    return o && (o->kind == ObjectKind::brush || o->kind == ObjectKind::palette) ? TRUE : FALSE;
}

int GetObject(HGDIOBJ h, int size, void* buffer)
{
    GdiObject* o = find_object(h);
    if (!o || size < 0) return 0;
    // Without a buffer the result is the full size needed, whatever size says; otherwise the data
    // is cut to size bytes and the number copied is returned.
    auto copy_out = [&](const void* data, int n) {
        if (!buffer) return n;
        int m = size < n ? size : n;
        std::memcpy(buffer, data, static_cast<size_t>(m));
        return m;
    };
    switch (o->kind) {
    case ObjectKind::pen: {
        auto* p = static_cast<PenObject*>(o);
        LOGPEN lp{UINT(p->style), POINT{int16_t(p->width), 0}, p->color};
        return copy_out(&lp, sizeof lp);
    }
    case ObjectKind::brush: {
        auto* b = static_cast<BrushObject*>(o);
        LOGBRUSH lb{UINT(b->style), b->color,
                    int16_t(b->style == BS_PATTERN ? b->pattern_source : b->hatch)};
        return copy_out(&lb, sizeof lb);
    }
    case ObjectKind::font: return copy_out(&static_cast<FontObject*>(o)->log, sizeof(LOGFONT));
    case ObjectKind::bitmap: {
        auto* b = static_cast<BitmapObject*>(o);
        int bpp = b->bits_pixel();
        // Rows are rounded up to 16-bit units: a mono width of 17 gives (17 + 15) / 16 = 2 units,
        // so 4 bytes. This describes the reported layout, not the vectors, which hold one element
        // per pixel.
        int row = ((b->width * bpp + 15) / 16) * 2;
        BITMAP bm{0, int16_t(b->width), int16_t(b->height), int16_t(row), 1, BYTE(bpp), nullptr};
        return copy_out(&bm, sizeof bm);
    }
    case ObjectKind::palette: {
        WORD n = static_cast<WORD>(static_cast<PaletteObject*>(o)->entries.size());
        return copy_out(&n, sizeof n);
    }
    // Regions and device contexts have no structure to report.
    default: return 0;
    }
}
