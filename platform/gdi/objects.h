// The GDI object table: pens, brushes, fonts, bitmaps, palettes, regions and
// device contexts behind 16-bit handles. One table holds every kind; a handle
// names a slot and the slot's kind is checked on every lookup, so a handle of
// the wrong kind (or a freed one) is refused rather than misread.
//
// An object selected into a DC is not freed by DeleteObject until the last DC
// lets go of it (the call succeeds; the handle stays valid until then).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "platform/gdi.h"
#include "region.h"

namespace platform::gdi {

enum class ObjectKind : uint8_t { pen, brush, font, bitmap, palette, region, dc };

struct GdiObject {
    explicit GdiObject(ObjectKind k) : kind(k) {}
    virtual ~GdiObject() = default;
    ObjectKind kind;
    bool stock = false;
    bool delete_pending = false;
    int selections = 0;  // DCs (and brushes, for bitmaps) holding it
};

struct PenObject : GdiObject {
    PenObject() : GdiObject(ObjectKind::pen) {}
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

// A bitmap's pixels, in one of the canvas formats.
struct BitmapObject : GdiObject {
    BitmapObject() : GdiObject(ObjectKind::bitmap) {}
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::mono;
    std::vector<uint8_t> bytes;
    std::vector<uint32_t> words;
    HDC selected_in = 0;

    Canvas canvas()
    {
        return Canvas{width, height, format, bytes.empty() ? nullptr : bytes.data(),
                      words.empty() ? nullptr : words.data()};
    }
    int bits_pixel() const { return format == PixelFormat::mono ? 1 : format == PixelFormat::index8 ? 8 : 24; }
};

struct BrushObject : GdiObject {
    BrushObject() : GdiObject(ObjectKind::brush) {}
    int style = BS_SOLID;
    COLORREF color = 0;
    int hatch = 0;
    // BS_PATTERN: a private copy of the pattern's top-left 8x8 pixels.
    PixelFormat pattern_format = PixelFormat::mono;
    uint32_t pattern[8][8] = {};
    HBITMAP pattern_source = 0;  // for GetObject
};

struct RealFont;

struct FontObject : GdiObject {
    FontObject() : GdiObject(ObjectKind::font) {}
    LOGFONT log{};
    RealFont* real = nullptr;  // found on first use; owned by the font cache
};

struct PaletteObject : GdiObject {
    PaletteObject() : GdiObject(ObjectKind::palette) {}
    std::vector<PALETTEENTRY> entries;
    // Device index of each entry on the 8-bit display, valid after realising.
    std::vector<uint8_t> device_index;
    bool realized = false;
};

struct RegionObject : GdiObject {
    RegionObject() : GdiObject(ObjectKind::region) {}
    Region region;
};

struct DcObject;

// Puts an object into the table; returns its handle, or 0 when the table is full.
HANDLE add_object(std::unique_ptr<GdiObject> object);
GdiObject* find_object(HANDLE h);
// Frees the slot now (the object must not be selected anywhere).
void free_object(HANDLE h);
// Frees every object but the stock ones, for a clean start: what a program
// made and left behind goes with it.
void free_all_but_stock_objects();
// Counts a selection; a release of the last one frees a pending deletion.
void hold_object(HANDLE h);
void release_object(HANDLE h);

template <typename T, ObjectKind K>
T* find_as(HANDLE h)
{
    GdiObject* o = find_object(h);
    return o && o->kind == K ? static_cast<T*>(o) : nullptr;
}
inline PenObject* find_pen(HANDLE h) { return find_as<PenObject, ObjectKind::pen>(h); }
inline BrushObject* find_brush(HANDLE h) { return find_as<BrushObject, ObjectKind::brush>(h); }
inline FontObject* find_font(HANDLE h) { return find_as<FontObject, ObjectKind::font>(h); }
inline BitmapObject* find_bitmap(HANDLE h) { return find_as<BitmapObject, ObjectKind::bitmap>(h); }
inline PaletteObject* find_palette(HANDLE h) { return find_as<PaletteObject, ObjectKind::palette>(h); }
inline RegionObject* find_region(HANDLE h) { return find_as<RegionObject, ObjectKind::region>(h); }
DcObject* find_dc(HANDLE h);

// Objects alive in the table, stock objects included: tests and debug
// checks compare it before and after a piece of work to find leaks.
size_t live_gdi_objects();

// Stock objects are made on first use and never freed.
HGDIOBJ stock_object(int index);

// A new bitmap of the format, zero-filled (black / index 0 / 0 bits); 0 if too large.
HBITMAP make_bitmap(int width, int height, PixelFormat format);

}  // namespace platform::gdi
