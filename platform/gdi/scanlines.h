// Which pixels a figure covers, row by row: the ellipse inscribed in a box
// and the inside of a polygon, both by pixel centres. Shared by the figures
// the DC draws and the regions made from the same figures, so that a region
// holds exactly the pixels the brush would fill.
#pragma once

#include <utility>
#include <vector>

#include "display_dc.h"

namespace platform::gdi {

struct RowSpan {
    int left = 0, right = -1;  // inclusive; empty when right < left
    bool empty() const { return right < left; }
};

// Row `ey` of the ellipse inscribed in a w x h box whose corner is (0, 0).
RowSpan ellipse_row(int ey, int w, int h);

// Spans of row y inside the polygon (even-odd or winding rule), sorted and
// disjoint; `crossings` is scratch space kept by the caller between rows.
void polygon_row(const std::vector<Point>& points, int y, bool winding,
                 std::vector<std::pair<double, int>>& crossings, std::vector<RowSpan>& out);

}  // namespace platform::gdi
