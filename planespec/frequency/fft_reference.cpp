// The straightforward transform: one line at a time, the twiddles of each stage
// advanced by their recurrence in double precision, each product rounded to float.
// The fast passes are held to this bit for bit.
#include <cmath>
#include <utility>

#include "fft_passes.h"

namespace frequency {
namespace {

// A line of n elements: one row (neighbours) or one column (one per row).
struct row_line {
    fftelement* e;
    fftelement& operator[](int i) const { return e[i]; }
};
struct column_line {
    fftelement** rows;
    int x;
    fftelement& operator[](int i) const { return rows[i][x]; }
};

int reversed_bits(int i, int bits)
{
    int r = 0;
    for (int b = 0; b < bits; ++b) r |= ((i >> b) & 1) << (bits - 1 - b);
    return r;
}

template <typename Line>
void fft_line(Line e, int n, int sign)
{
    int bits = 0;
    while ((1 << bits) < n) ++bits;
    for (int i = 0; i < n; ++i) {
        const int j = reversed_bits(i, bits);
        if (j > i) std::swap(e[i], e[j]);
    }
    for (int m = 1; m < n; m *= 2) {
        const double theta = sign * 6.28318530717959 / (2 * m);
        const double wtemp = std::sin(0.5 * theta);
        const double wpr = -2.0 * wtemp * wtemp;
        const double wpi = std::sin(theta);
        double wr = 1.0, wi = 0.0;
        for (int k = 0; k < m; ++k) {
            for (int a = k; a < n; a += 2 * m) {
                const int b = a + m;
                const auto tre = static_cast<float>(wr * e[b].re - wi * e[b].im);
                const auto tim = static_cast<float>(wr * e[b].im + wi * e[b].re);
                e[b].re = e[a].re - tre;
                e[b].im = e[a].im - tim;
                e[a].re = e[a].re + tre;
                e[a].im = e[a].im + tim;
            }
            const double old = wr;
            wr = wr * wpr - wi * wpi + wr;
            wi = wi * wpr + old * wpi + wi;
        }
    }
}

}  // namespace

void fft_passes_reference(fftelement** rows, int width, int height, int sign)
{
    for (int y = 0; y < height; ++y) fft_line(row_line{rows[y]}, width, sign);
    for (int x = 0; x < width; ++x) fft_line(column_line{rows, x}, height, sign);
}

void make_twiddles(int sign, int maxspan, double* table)
{
    for (int m = 1; m <= maxspan; m *= 2) {
        const double theta = sign * 6.28318530717959 / (2 * m);
        const double wtemp = std::sin(0.5 * theta);
        const double wpr = -2.0 * wtemp * wtemp;
        const double wpi = std::sin(theta);
        double wr = 1.0, wi = 0.0;
        double* stage = table + 2 * (m - 1);
        for (int k = 0; k < m; ++k) {
            stage[2 * k] = wr;
            stage[2 * k + 1] = wi;
            const double old = wr;
            wr = wr * wpr - wi * wpi + wr;
            wi = wi * wpr + old * wpi + wi;
        }
    }
}

}  // namespace frequency
