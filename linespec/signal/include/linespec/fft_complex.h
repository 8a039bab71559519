// The in-place radix-2 FFT of a sample series, single-precision data with a
// double-precision twiddle recurrence, unscaled in both directions.
#pragma once

#include "linespec/sample_array.h"

namespace linespec {

// Transforms the first n elements of `series` in place. direction +1 is the forward
// transform, X[k] = sum of x[j]·e^(+2πi·jk/n); -1 the inverse, with e^(-2πi·jk/n).
// Neither divides by n. Does nothing unless n is a power of two no larger than the
// series, so a series left short by a failed append is never read past its end.
void fft_complex(sample_array& series, int n, int direction);

}  // namespace linespec
