// The rectangle, circle and fan filters: one pass over the spectrum, scaling the
// elements inside a region (or outside it) by a factor. Positions are those of the
// centred arrangement; the mirror twin of a region is reflected by x -> W - 1 - x,
// y -> H - 1 - y, one element right of and below the reflection through the zero
// frequency.
#include <cmath>
#include <utility>

#include "frequency/fftdata2D.h"
#include "lumira/report.h"
#include "row_batches.h"

namespace frequency {

namespace {

void scale(fftelement& e, float factor)
{
    e.re = e.re * factor;
    e.im = e.im * factor;
}

// The frame of every region filter: scales what `inside` selects (or, outside
// mode, what it does not) row by row, with progress after each row. Each element's
// fate depends on its position alone, so rows run on all cores.
template <typename Inside>
void filter_region(fftdata2D& data, const char* status, float factor, int16_t flags, Inside inside)
{
    const bool outside = (flags & FILTER_OUTSIDE) != 0;
    lumira::report_status(status);
    rows_in_batches(
        data.height, data.width,
        [&](int y) {
            fftelement* row = data.rows[y];
            for (int x = 0; x < data.width; ++x)
                if (inside(x, y) != outside) scale(row[x], factor);
        },
        [&](int y) { lumira::report_progress((y + 1) * 100 / data.height); });
    lumira::report_status("");
}

int truncated_distance(int x, int y, int cx, int cy)
{
    const int32_t dx = x - cx, dy = y - cy;
    return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

}  // namespace

void fftdata2D::rectfilter(int16_t x1, int16_t y1, int16_t x2, int16_t y2, float factor, int16_t flags)
{
    if (!rows) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const bool mirror = (flags & FILTER_MIRROR) != 0;
    const int mx1 = width - 1 - x2, mx2 = width - 1 - x1;
    const int my1 = height - 1 - y2, my2 = height - 1 - y1;
    filter_region(*this, "[Arial,12,100] Applying Rectangle Filter ...", factor, flags, [&](int x, int y) {
        if (x1 < x && x < x2 && y1 < y && y < y2) return true;
        return mirror && mx1 < x && x < mx2 && my1 < y && y < my2;
    });
}

void fftdata2D::circlefilter(int16_t cx, int16_t cy, int16_t r1, int16_t r2, float factor, int16_t flags)
{
    if (!rows || cx < 0 || cx >= width || cy < 0 || cy >= height) return;
    const bool mirror = (flags & FILTER_MIRROR) != 0;
    const int mcx = width - 1 - cx, mcy = height - 1 - cy;
    filter_region(*this, "[Arial,12,100] Aplaing Circular Filter ...", factor, flags, [&](int x, int y) {
        const int d = truncated_distance(x, y, cx, cy);
        if (r1 <= d && d < r2) return true;
        if (!mirror) return false;
        const int md = truncated_distance(x, y, mcx, mcy);
        return r1 <= md && md < r2;
    });
}

void fftdata2D::fanfilter(float theta1, float theta2, float factor, int16_t flags)
{
    if (!rows) return;
    if (theta1 > theta2) std::swap(theta1, theta2);
    const int hw = width / 2, hh = height / 2;
    // A fan is already its own reflection through the zero frequency: the mirror
    // flag has nothing to add.
    filter_region(*this, "[Arial,12,100] Aplaing Fan Filter ...", factor, flags, [&](int x, int y) {
        const float a = fanangle(static_cast<int16_t>(x - hw), static_cast<int16_t>(y - hh));
        return a != FAN_NO_ANGLE && theta1 <= a && a <= theta2;
    });
}

float fanangle(int16_t a, int16_t b)
{
    const int16_t u = static_cast<int16_t>(a + 1);
    const int16_t v = static_cast<int16_t>(b + 1);
    constexpr auto half_pi = static_cast<float>(1.57079632679489661923);
    if (u == 0 && v == 0) return FAN_NO_ANGLE;
    if (u == 0) return v > 0 ? -half_pi : half_pi;
    if (v == 0) return 0.0f;
    const float ratio = static_cast<float>(v) / static_cast<float>(u);
    return static_cast<float>(std::atan(static_cast<double>(ratio)));
}

}  // namespace frequency
