// Row spans of ellipses and polygons.
#include "scanlines.h"

#include <algorithm>
#include <cmath>

namespace platform::gdi {

// Solves the ellipse equation at the row's centre and takes the first pixel whose centre is
// inside; the right end mirrors it, keeping rows symmetric. For w = h = 4, row 0 has half = 1.32,
// so left = ceil(0.18) = 1 and right = 2.
RowSpan ellipse_row(int ey, int w, int h)
{
    double a = w / 2.0, b = h / 2.0;
    double dy = (ey + 0.5 - b) / b;
    double q = 1.0 - dy * dy;
    if (q < 0) return {};
    double half = a * std::sqrt(q);
    int left = static_cast<int>(std::ceil(a - half - 0.5));
    int right = w - 1 - left;
    if (right < left) return {};
    return {left, right};
}

void polygon_row(const std::vector<Point>& pts, int y, bool winding, std::vector<std::pair<double, int>>& xs,
                 std::vector<RowSpan>& out)
{
    xs.clear();
    out.clear();
    double yc = y + 0.5;
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % n];
        if (a.y == b.y) continue;
        double ylo = std::min(a.y, b.y), yhi = std::max(a.y, b.y);
        // Integer vertices never lie on a row centre, so an edge is either crossed or missed and a
        // shared vertex is not counted twice.
        if (yc < ylo || yc >= yhi) continue;
        double x = a.x + (yc - a.y) * double(b.x - a.x) / double(b.y - a.y);
        xs.push_back({x, b.y > a.y ? 1 : -1});
    }
    std::sort(xs.begin(), xs.end());
    int wind = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        wind = winding ? wind + xs[i].second : (wind ^ 1);
        if (wind == 0) continue;
        // Crossings at 2.5 and 5.5 give pixels 2 to 4: a centre on the left crossing is inside,
        // one on the right crossing is outside.
        int left = static_cast<int>(std::ceil(xs[i].first - 0.5));
        int right = static_cast<int>(std::ceil(xs[i + 1].first - 0.5)) - 1;
        if (left > right) continue;
        if (!out.empty() && out.back().right + 1 >= left)
            out.back().right = std::max(out.back().right, right);
        else
            out.push_back({left, right});
    }
}

}  // namespace platform::gdi
