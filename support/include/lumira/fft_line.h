// The radix-2 line transform of both programs: one line of n complex elements (n a
// power of two, 2 .. max_line), in place, unscaled, with exponent sign +1 or -1.
//
// Every element sees the same arithmetic wherever it is transformed: each stage's
// twiddles come from two sines and the recurrence in double precision, each
// twiddle product is rounded to float, and the butterfly's sum and difference are
// float operations. The straightforward `reference_line` walks a line through any
// accessor exactly as the algorithm reads; `transform_line` is the fast form for
// a contiguous line, bit for bit the same. The 2-D transform's column strips use
// the same butterflies and twiddles.
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

namespace lumira::fft {

// One complex element: the real part, then the imaginary part.
struct element {
    float re;
    float im;
};

inline constexpr int max_line = 8192;

// The butterfly of every kernel: the twiddle product in double precision rounded
// to float, then a float difference and a float sum.
inline void butterfly(element& a, element& b, double wr, double wi)
{
    const auto tre = static_cast<float>(wr * b.re - wi * b.im);
    const auto tim = static_cast<float>(wr * b.im + wi * b.re);
    b.re = a.re - tre;
    b.im = a.im - tim;
    a.re = a.re + tre;
    a.im = a.im + tim;
}

// Fills `table` with the twiddles of every stage of sign `sign` up to half-span
// maxspan: stage m (1, 2, 4, ...) occupies pairs m - 1 .. 2m - 2 as (wr, wi).
void make_twiddles(int sign, int maxspan, double* table);

// The table of make_twiddles for half-spans up to max_line / 2, made once per sign.
// A stage's twiddles depend only on the sign and the half-span, never on the
// line's length, so every line of every length reads the same table. The kernels
// below take only these tables (the vector kernels read a form kept beside them).
const double* twiddles(int sign);

// The pairs (i, j) that bit reversal over n elements exchanges (j reversed from i,
// j > i), as 2 * count entries, made once per length.
struct reversal_pairs {
    const uint16_t* pairs;
    int count;
};
reversal_pairs bit_reversal(int n);

// Exchanges the bit-reversed pairs of a contiguous line.
void bit_reverse(element* e, int n);
// Every butterfly stage of an already bit-reversed contiguous line.
void line_stages(element* e, int n, const double* table);
// The whole transform of a contiguous line: with the table of twiddles(sign), or
// with the sign.
void transform_line(element* e, int n, const double* table);
void transform_line(element* e, int n, int sign);

// How a line is rearranged before or after its transform: not at all, each half
// mirrored (element i of a half of h elements goes to h - 1 - i), or mirrored
// with each element's parts exchanged (each half reversed as a run of floats).
enum class halves { as_is, mirrored, mirrored_parts_exchanged };
void rearrange_halves(element* e, int n, halves how);
// rearrange_halves(before), the transform, rearrange_halves(after): the same
// elements, with the rearranging done as the line is read and written where the
// kernel allows.
void transform_line(element* e, int n, const double* table, halves before, halves after);

// The kernel families, from plain C++ to the widest vectors. The best one the
// processor has runs unless a test chooses another.
enum class kernels { scalar, avx, avx512 };
inline constexpr kernels all_kernels[] = {kernels::scalar, kernels::avx, kernels::avx512};
const char* kernel_name(kernels k);

// Whether a family may run here (fixed at the first call).
bool kernels_available(kernels k);
// Runs family k from now on (the best available when k is not); returns the previous one.
kernels use_kernels(kernels k);
kernels kernels_in_use();

int log2_of(int n);

// The straightforward transform of one line through an accessor: e[i] is the
// element& at position i. Kept as the reference the fast paths are held to.
template <typename Line>
void reference_line(Line e, int n, int sign)
{
    const int bits = log2_of(n);
    for (int i = 0; i < n; ++i) {
        int j = 0;
        for (int b = 0; b < bits; ++b) j |= ((i >> b) & 1) << (bits - 1 - b);
        if (j > i) std::swap(e[i], e[j]);
    }
    for (int m = 1; m < n; m *= 2) {
        const double theta = sign * 6.28318530717959 / (2 * m);
        const double wtemp = std::sin(0.5 * theta);
        const double wpr = -2.0 * wtemp * wtemp;
        const double wpi = std::sin(theta);
        double wr = 1.0, wi = 0.0;
        for (int k = 0; k < m; ++k) {
            for (int a = k; a < n; a += 2 * m) butterfly(e[a], e[a + m], wr, wi);
            const double old = wr;
            wr = wr * wpr - wi * wpi + wr;
            wi = wi * wpr + old * wpi + wi;
        }
    }
}

}  // namespace lumira::fft
