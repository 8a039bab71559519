// One butterfly of the radix-2 transform, shared by every kernel so that the
// scalar paths cannot drift from one another: the twiddle product in double
// precision rounded to float, then a float difference and a float sum.
#pragma once

#include "fftdata2D.h"

namespace frequency {

inline void butterfly(fftelement& a, fftelement& b, double wr, double wi)
{
    const auto tre = static_cast<float>(wr * b.re - wi * b.im);
    const auto tim = static_cast<float>(wr * b.im + wi * b.re);
    b.re = a.re - tre;
    b.im = a.im - tim;
    a.re = a.re + tre;
    a.im = a.im + tim;
}

// count butterflies a[i], b[i], each with its own twiddle tw[2i], tw[2i + 1].
void butterflies_scalar(fftelement* a, fftelement* b, int count, const double* tw);
// count butterflies a[i], b[i], all with the twiddle (wr, wi).
void butterflies_scalar(fftelement* a, fftelement* b, int count, double wr, double wi);

#if defined(__x86_64__) || defined(__i386__)
#define LUMIRA_FREQUENCY_AVX 1
// The same with 256-bit double and 128-bit float vectors, two elements at a time.
void butterflies_avx(fftelement* a, fftelement* b, int count, const double* tw);
void butterflies_avx(fftelement* a, fftelement* b, int count, double wr, double wi);
// Every stage of one bit-reversed row of n elements.
void row_stages_avx(fftelement* e, int n, const double* twiddles);
// Every stage of the bit-reversed columns x0 .. x0 + columns - 1 of n rows.
void column_stages_avx(fftelement** rows, int x0, int columns, int n, const double* twiddles);
#endif

}  // namespace frequency
