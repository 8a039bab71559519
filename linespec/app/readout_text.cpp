// Nearest positions and readout texts.
#include "readout_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace linespec {

// Turns a pointer column back into a plotted position, and that position into a spectrum element
// and its frequency. The search inverts the plotting formula for an estimate, then measures up to
// five neighbouring positions with point_x, which also places the curve, so truncation cannot
// mislead it.
int nearest_position(const plot_geometry& g, int x, int count)
{
    if (count <= 0) return -1;
    // Points lie at trunc((i + 1) * x step); start from the estimate and let the
    // exact columns of its neighbours decide.
    int guess = g.x_step > 0.0f ? static_cast<int>(std::lround(x / g.x_step - 1.0)) : 0;
    if (guess < 0) guess = 0;
    if (guess > count - 1) guess = count - 1;
    int best = guess;
    int best_distance = std::abs(point_x(g, guess) - x);
    for (int i = guess - 2; i <= guess + 2; ++i) {
        if (i < 0 || i >= count) continue;
        const int distance = std::abs(point_x(g, i) - x);
        // With a step below one pixel several points share a column; the tie rule picks the lowest
        // of those examined.
        if (distance < best_distance || (distance == best_distance && i < best)) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

spectrum_position spectrum_element_at(int p, int count, bool phase_view)
{
    const int half = count / 2;
    // With 128 elements, position 100 in the phase view is element 100 with k = -28; in the
    // amplitude view position 59 is element 5 with k = -5.
    if (phase_view) return {p, p < half ? p : p - count};
    return {p < half ? half - p : p - half, p - half};
}

void format_signal_readout(char* buffer, std::size_t size, int index, int count, double x, float value)
{
    std::snprintf(buffer, size, "  sample %d of %d: x = %.4f, f(x) = %.4f", index, count, x,
                  static_cast<double>(value));
}

void format_spectrum_readout(char* buffer, std::size_t size, int k, double amplitude, double phase)
{
    std::snprintf(buffer, size, "  k = %+d: amplitude %.2f, phase %.1f\xB0", k, amplitude, phase);
}

}  // namespace linespec
