// The soft-edged rectangle and circle filters.
//
// Distances are real (not truncated): beyond the border of a rectangle it is
// the Euclidean distance to the nearest inside element, each axis measured in
// units of that axis' half size for Butterworth; beyond a circle it is the
// radial distance less the radius.
#include "frequency/soft_edges.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "lumira/report.h"

namespace frequency {

namespace {

constexpr double PI = 3.14159265358979323846;

// Scales by the weighted factor; weight 1 is exactly the factor, weight 0 no change.
void scale_weighted(fftelement& e, float factor, double weight)
{
    if (weight <= 0.0) return;
    const float f = weight >= 1.0 ? factor : static_cast<float>(1.0 + (factor - 1.0) * weight);
    e.re = e.re * f;
    e.im = e.im * f;
}

// `weight(x, y)` is the inside weight of one region (without its twin).
template <typename Weight>
void filter_weighted(fftdata2D& data, const char* status, float factor, int16_t flags, Weight weight)
{
    const bool outside = (flags & FILTER_OUTSIDE) != 0;
    lumira::report_status(status);
    for (int y = 0; y < data.height; ++y) {
        fftelement* row = data.rows[y];
        for (int x = 0; x < data.width; ++x) {
            const double w = weight(x, y);
            scale_weighted(row[x], factor, outside ? 1.0 - w : w);
        }
        lumira::report_progress((y + 1) * 100 / data.height);
    }
    lumira::report_status("");
}

// Distance of v beyond the closed range [low, high]; 0 inside it.
double beyond_range(int v, int low, int high)
{
    if (v < low) return low - v;
    if (v > high) return v - high;
    return 0.0;
}

}  // namespace

double edge_weight(const edge_settings& edge, double beyond, double size)
{
    if (beyond <= 0.0) return 1.0;
    switch (edge.shape) {
    case edge_shape::cosine: {
        const double width = std::max<double>(edge.width, 1.0);
        if (beyond >= width) return 0.0;
        return 0.5 * (1.0 + std::cos(PI * beyond / width));
    }
    case edge_shape::butterworth: {
        const double ratio = beyond / std::max(size, 1.0);
        return 1.0 / (1.0 + std::pow(ratio, 2.0 * std::max<int16_t>(edge.order, 1)));
    }
    case edge_shape::sharp: break;
    }
    return 0.0;
}

void rectfilter_edged(fftdata2D& data, int16_t x1, int16_t y1, int16_t x2, int16_t y2, float factor,
                      int16_t flags, const edge_settings& edge)
{
    if (edge.shape == edge_shape::sharp) return data.rectfilter(x1, y1, x2, y2, factor, flags);
    if (!data.rows) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const bool mirror = (flags & FILTER_MIRROR) != 0;
    // The sharp filter's inside is x1 < x < x2, y1 < y < y2.
    const double hx = std::max((x2 - x1) / 2.0, 1.0), hy = std::max((y2 - y1) / 2.0, 1.0);
    const bool butterworth = edge.shape == edge_shape::butterworth;
    auto one = [&](int x, int y, int ax1, int ay1, int ax2, int ay2) {
        double ex = beyond_range(x, ax1 + 1, ax2 - 1);
        double ey = beyond_range(y, ay1 + 1, ay2 - 1);
        if (ax2 - ax1 < 2) ex = std::max(ex, 0.5);  // an empty range has no inside
        if (ay2 - ay1 < 2) ey = std::max(ey, 0.5);
        if (butterworth) return edge_weight(edge, std::sqrt((ex / hx) * (ex / hx) + (ey / hy) * (ey / hy)), 1.0);
        return edge_weight(edge, std::sqrt(ex * ex + ey * ey), 1.0);
    };
    const int W = data.width, H = data.height;
    filter_weighted(data, "[Arial,12,100] Applying Rectangle Filter ...", factor, flags, [&](int x, int y) {
        const double w = one(x, y, x1, y1, x2, y2);
        if (!mirror) return w;
        return std::max(w, one(x, y, W - 1 - x2, H - 1 - y2, W - 1 - x1, H - 1 - y1));
    });
}

void circlefilter_edged(fftdata2D& data, int16_t cx, int16_t cy, int16_t r1, int16_t r2, float factor,
                        int16_t flags, const edge_settings& edge)
{
    if (edge.shape == edge_shape::sharp) return data.circlefilter(cx, cy, r1, r2, factor, flags);
    if (!data.rows || cx < 0 || cx >= data.width || cy < 0 || cy >= data.height) return;
    const bool mirror = (flags & FILTER_MIRROR) != 0;
    const int mcx = data.width - 1 - cx, mcy = data.height - 1 - cy;
    // Inside as the sharp filter has it: r1 <= truncated distance < r2. The
    // weight falls outward from r2 (and inward from r1 for a ring).
    auto one = [&](int x, int y, int ccx, int ccy) {
        const int32_t dx = x - ccx, dy = y - ccy;
        const double rho = std::sqrt(static_cast<double>(dx * dx + dy * dy));
        const int d = static_cast<int>(rho);
        if (r1 <= d && d < r2) return 1.0;
        const double beyond = d >= r2 ? rho - r2 : r1 - rho;
        return edge_weight(edge, beyond, r2);
    };
    filter_weighted(data, "[Arial,12,100] Aplaing Circular Filter ...", factor, flags, [&](int x, int y) {
        const double w = one(x, y, cx, cy);
        if (!mirror) return w;
        return std::max(w, one(x, y, mcx, mcy));
    });
}

}  // namespace frequency
