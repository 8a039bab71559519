// How user/ (windows and painting) obtains device contexts that draw on the
// screen. gdi/ implements these; user/ decides origins and visible regions.
//
// A display DC maps logical (0, 0) to `origin` on the screen (the client or the
// window corner) and clips every primitive to `visible` (screen coordinates, the
// window's visible region less whatever user/ excludes) intersected with the
// DC's own clip region (IntersectClipRect, SelectClipRgn), which is kept in
// logical coordinates. The brush origin is `origin`, so pattern brushes line up
// with the window.
#pragma once

#include "platform/types.h"
#include "region.h"

namespace platform::gdi {

struct Point {
    int x = 0, y = 0;
};

HDC create_display_dc(HWND owner, Point origin, const Region& visible);
// Updates origin and visible region of a live display DC (a window moved, or
// the windows above it changed) without touching its selected objects.
void set_display_dc_geometry(HDC dc, Point origin, const Region& visible);
// Restores the default objects and frees the DC; false if it is no display DC.
bool release_display_dc(HDC dc);
HWND display_dc_owner(HDC dc);

// Moves screen pixels of `area` by (dx, dy), writing only inside `clip`
// (screen coordinates); used by ScrollWindowEx.
void scroll_screen(const Rect& area, int dx, int dy, const Region& clip);

}  // namespace platform::gdi
