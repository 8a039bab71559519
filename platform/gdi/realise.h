// Pens and brushes as the rasteriser sees them: realised for one DC, in the
// pixel format of its canvas, with the pattern aligned to the DC's brush
// origin (the window origin plus SetBrushOrg).
#pragma once

#include "dc.h"
#include "raster.h"

namespace platform::gdi {

// Brush handles 1..kSystemColourBrushes are system colours plus one.
constexpr HBRUSH kSystemColourBrushes = 0x1F;
// False for a null brush (nothing to fill).
bool realise_brush(DcObject& dc, HBRUSH brush, Paint& out);

struct LinePen {
    Paint paint;
    int rop2 = R2_COPYPEN;
    int style = PS_SOLID;
    int width = 1;
    bool opaque_gaps = false;  // styled pens fill their gaps with the background colour
    Paint gap;
};
// False for a null pen.
bool realise_pen(DcObject& dc, LinePen& out);

}  // namespace platform::gdi
