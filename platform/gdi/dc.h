// Device contexts: what a DC draws on (the screen at an origin, or the bitmap
// selected into a memory DC), its selected objects and attributes, the
// SaveDC stack, the logical-to-device mapping and the clip that every
// primitive passes through.
//
// Coordinates: logical (x, y) maps to canvas (x - window_org.x +
// viewport_org.x + origin.x, likewise y). The DC's own clip region is kept
// relative to the DC origin (device units of the DC); the effective clip is
// that region, moved to the canvas, intersected with the visible region and
// the canvas bounds. Nothing outside the effective clip is ever written.
#pragma once

#include <vector>

#include "display_dc.h"
#include "objects.h"

namespace platform::gdi {

struct DcState {
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    HBITMAP bitmap = 0;  // memory DCs
    HPALETTE palette = 0;
    bool palette_background = false;
    int rop2 = R2_COPYPEN;
    COLORREF text_color = 0x000000;
    COLORREF bk_color = 0xFFFFFF;
    int bk_mode = OPAQUE;
    UINT text_align = TA_LEFT | TA_TOP;
    int poly_fill_mode = ALTERNATE;
    int stretch_mode = BLACKONWHITE;
    int char_extra = 0;
    Point position;
    Point brush_org;
    Point window_org;
    Point viewport_org;
    bool has_clip = false;
    Region clip;  // relative to the DC origin, when has_clip
};

struct DcObject : GdiObject {
    DcObject() : GdiObject(ObjectKind::dc) {}
    bool display = false;
    HWND owner = 0;
    Point origin;    // canvas position of the DC origin
    Region visible;  // canvas coordinates (display DCs)
    DcState state;
    std::vector<DcState> saved;

    // Where drawing lands; empty canvas when nothing can be drawn.
    Canvas canvas() const;
    PixelFormat format() const { return canvas().format; }
    // The effective clip in canvas coordinates.
    const Region& clip();
    void clip_changed() { clip_valid_ = false; }

    int to_x(int x) const { return x - state.window_org.x + state.viewport_org.x + origin.x; }
    int to_y(int y) const { return y - state.window_org.y + state.viewport_org.y + origin.y; }
    // Logical coordinates to DC-relative device units.
    int dev_x(int x) const { return x - state.window_org.x + state.viewport_org.x; }
    int dev_y(int y) const { return y - state.window_org.y + state.viewport_org.y; }

    // A COLORREF as a pixel of this DC's canvas, palette-aware.
    uint32_t pixel_of(COLORREF c) const;
    // The colour a pixel value of this DC's canvas shows.
    COLORREF colorref_of(uint32_t pixel) const;

private:
    Region clip_;
    bool clip_valid_ = false;
    int clip_width_ = -1, clip_height_ = -1;
};

// Selects the defaults into a fresh DC (stock pen, brush, font, palette).
void init_dc_defaults(DcObject& dc);
// Lets go of the objects selected into a DC (before freeing it).
void release_dc_objects(DcObject& dc);

// Coordinates of the 16-bit interface wrap like 16-bit ints.
inline int wrap16(int v) { return static_cast<int16_t>(v); }

}  // namespace platform::gdi
