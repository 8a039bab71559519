// The transform works on the block as 2n floats counted from 1 (float 2k+1 is the
// real part of element k), the classic layout of this algorithm; every rounding
// point is kept: twiddles in double, each product pair rounded to float, the
// butterflies in float.
#include "linespec/fft_complex.h"

#include <cmath>
#include <utility>

namespace linespec {

void fft_complex(sample_array& series, int n, int direction)
{
    if (n < 1 || (n & (n - 1)) != 0 || n > series.count) return;

    float* const data = series.items;
    auto at = [data](long index) -> float& { return data[index - 1]; };
    const long floats = 2L * n;

    long j = 1;
    for (long i = 1; i < floats; i += 2) {
        if (j > i) {
            std::swap(at(j), at(i));
            std::swap(at(j + 1), at(i + 1));
        }
        long m = n;
        while (m >= 2 && j > m) {
            j -= m;
            m >>= 1;
        }
        j += m;
    }

    long mmax = 2;
    while (floats > mmax) {
        const long istep = 2 * mmax;
        const double theta = 6.28318530717959 / static_cast<double>(direction * mmax);
        const double s = std::sin(theta / 2);
        const double wpr = -2.0 * s * s;
        const double wpi = std::sin(theta);
        double wr = 1.0;
        double wi = 0.0;
        for (long m = 1; m < mmax; m += 2) {
            for (long i = m; i <= floats; i += istep) {
                const long k = i + mmax;
                const float tr = static_cast<float>(wr * at(k) - wi * at(k + 1));
                const float ti = static_cast<float>(wr * at(k + 1) + wi * at(k));
                at(k) = at(i) - tr;
                at(k + 1) = at(i + 1) - ti;
                at(i) = at(i) + tr;
                at(i + 1) = at(i + 1) + ti;
            }
            const double w = wr;
            wr = w * wpr - wi * wpi + wr;
            wi = wi * wpr + w * wpi + wi;
        }
        mmax = istep;
    }
}

}  // namespace linespec
