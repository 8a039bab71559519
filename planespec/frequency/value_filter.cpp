// The value filter: removes every element whose magnitude is below a percentage of
// the range of magnitudes (the range's width, not offset by the smallest), then
// tells the user which share it removed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "frequency/fftdata2D.h"
#include "lumira/parallel.h"
#include "lumira/report.h"

namespace frequency {

namespace {

double magnitude(const fftelement& e)
{
    const double re = e.re, im = e.im;
    return std::sqrt(re * re + im * im);
}

}  // namespace

void fftdata2D::valuefilter(double percent)
{
    if (!rows) return;
    // Both passes run on all cores; the smallest, the largest and the count
    // combine the threads' own exactly, in whatever order they finish.
    const int grain = std::max(1, 4096 / width);
    std::mutex combine;
    double smallest = 1e300, largest = 0.0;
    lumira::parallel_for(height, grain, [&](int begin, int end) {
        double low = 1e300, high = 0.0;
        for (int y = begin; y < end; ++y)
            for (int x = 0; x < width; ++x) {
                const double m = magnitude(rows[y][x]);
                if (m < low) low = m;
                if (m > high) high = m;
            }
        std::lock_guard lock(combine);
        if (low < smallest) smallest = low;
        if (high > largest) largest = high;
    });
    const double threshold = (largest - smallest) * percent / 100.0;

    int32_t removed = 0;
    lumira::parallel_for(height, grain, [&](int begin, int end) {
        int32_t mine = 0;
        for (int y = begin; y < end; ++y)
            for (int x = 0; x < width; ++x) {
                fftelement& e = rows[y][x];
                if (magnitude(e) < threshold) {
                    e.re = 0.0f;
                    e.im = 0.0f;
                    ++mine;
                }
            }
        std::lock_guard lock(combine);
        removed += mine;
    });

    char text[64];
    const int32_t elements = static_cast<int32_t>(width) * height;
    std::snprintf(text, sizeof text, "Removed %.2lf %% of fft coefficients.", removed * 100.0 / elements);
    lumira::report_message(text, "Value Filter", lumira::message_icon::none, false);
}

}  // namespace frequency
