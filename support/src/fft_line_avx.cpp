// Vector kernels of the fast passes.
//
// A butterfly on two elements (four floats) at a time: b widened to doubles,
// t = wr * b (+/-) wi * swapped(b) with the real lane subtracting and the imaginary
// lane adding — exactly the scalar butterfly's two products and one sum per part —
// rounded to float once; then a - t and a + t in float. No fused multiply-add.
//
// Two neighbouring stages (half-spans m and 2m) are done together on four lines
// e[j], e[j + m], e[j + 2m], e[j + 3m] held in registers: stage m pairs them as
// (0, 1), (2, 3), stage 2m as (0, 2), (1, 3). Each butterfly sees the same inputs
// and twiddle as when the stages run one after the other, so nothing changes but
// the number of trips through memory.
#include "fft_kernels.h"

#if LUMIRA_FFT_AVX
#include <immintrin.h>

#define LUMIRA_AVX __attribute__((target("avx")))

namespace lumira::fft {
namespace {

struct twiddle2 {
    __m256d r, i;  // wr and wi of two elements, each repeated over its re and im lanes
};

LUMIRA_AVX inline twiddle2 varying(const double* tw)
{
    const __m256d w = _mm256_loadu_pd(tw);  // wr0 wi0 wr1 wi1
    return {_mm256_unpacklo_pd(w, w), _mm256_unpackhi_pd(w, w)};
}

LUMIRA_AVX inline twiddle2 fixed(double wr, double wi) { return {_mm256_set1_pd(wr), _mm256_set1_pd(wi)}; }

LUMIRA_AVX inline void bfly(__m128& a, __m128& b, const twiddle2& w)
{
    const __m256d bd = _mm256_cvtps_pd(b);
    const __m256d swapped = _mm256_permute_pd(bd, 0x5);  // im, re of each element
    const __m128 t = _mm256_cvtpd_ps(_mm256_addsub_pd(_mm256_mul_pd(w.r, bd), _mm256_mul_pd(w.i, swapped)));
    b = _mm_sub_ps(a, t);
    a = _mm_add_ps(a, t);
}

LUMIRA_AVX inline __m128 load2(const element* e) { return _mm_loadu_ps(reinterpret_cast<const float*>(e)); }
LUMIRA_AVX inline void store2(element* e, __m128 v) { _mm_storeu_ps(reinterpret_cast<float*>(e), v); }

// Stages m and 2m on two elements of four lines.
LUMIRA_AVX inline void radix4(element* e0, element* e1, element* e2, element* e3, const twiddle2& w1,
                              const twiddle2& w2a, const twiddle2& w2b)
{
    __m128 a0 = load2(e0), a1 = load2(e1), a2 = load2(e2), a3 = load2(e3);
    bfly(a0, a1, w1);
    bfly(a2, a3, w1);
    bfly(a0, a2, w2a);
    bfly(a1, a3, w2b);
    store2(e0, a0);
    store2(e1, a1);
    store2(e2, a2);
    store2(e3, a3);
}

}  // namespace

// Half-spans 1 and 2 of a row, four neighbouring elements at a time.
LUMIRA_AVX void row_first_stages_avx(element* e, int n, const double* twiddles)
{
    const twiddle2 w1 = fixed(twiddles[0], twiddles[1]);
    const twiddle2 w2 = varying(twiddles + 2);
    for (int base = 0; base < n; base += 4) {
        const __m128 lo = load2(e + base), hi = load2(e + base + 2);
        __m128 a = _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(1, 0, 1, 0));  // e0 e2
        __m128 b = _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 2, 3, 2));  // e1 e3
        bfly(a, b, w1);
        __m128 x = _mm_shuffle_ps(a, b, _MM_SHUFFLE(1, 0, 1, 0));  // e0 e1
        __m128 y = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 2, 3, 2));  // e2 e3
        bfly(x, y, w2);
        store2(e + base, x);
        store2(e + base + 2, y);
    }
}

LUMIRA_AVX void butterflies_avx(element* a, element* b, int count, const double* tw)
{
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        __m128 av = load2(a + i), bv = load2(b + i);
        bfly(av, bv, varying(tw + 2 * i));
        store2(a + i, av);
        store2(b + i, bv);
    }
    for (; i < count; ++i) butterfly(a[i], b[i], tw[2 * i], tw[2 * i + 1]);
}

LUMIRA_AVX void butterflies_avx(element* a, element* b, int count, double wr, double wi)
{
    const twiddle2 w = fixed(wr, wi);
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        __m128 av = load2(a + i), bv = load2(b + i);
        bfly(av, bv, w);
        store2(a + i, av);
        store2(b + i, bv);
    }
    for (; i < count; ++i) butterfly(a[i], b[i], wr, wi);
}

LUMIRA_AVX void row_stages_avx(element* e, int n, const double* twiddles)
{
    if (n < 4) {
        for (int a = 0; a < n; a += 2) butterfly(e[a], e[a + 1], twiddles[0], twiddles[1]);
        return;
    }
    row_first_stages_avx(e, n, twiddles);
    int m = 4;
    for (; 2 * m < n; m *= 4) {
        const double* twm = twiddles + 2 * (m - 1);
        const double* tw2m = twiddles + 2 * (2 * m - 1);
        for (int base = 0; base < n; base += 4 * m)
            for (int j = 0; j < m; j += 2) {
                element* e0 = e + base + j;
                radix4(e0, e0 + m, e0 + 2 * m, e0 + 3 * m, varying(twm + 2 * j), varying(tw2m + 2 * j),
                       varying(tw2m + 2 * (j + m)));
            }
    }
    if (m < n) butterflies_avx(e, e + m, m, twiddles + 2 * (m - 1));  // the last half-span, alone
}

namespace {

// Half-spans m and 2m over rows begin .. end - 1 of a strip.
LUMIRA_AVX void column_two_stages(element** rows, int x0, int columns, int begin, int end, int m,
                                  const double* twiddles)
{
    const double* twm = twiddles + 2 * (m - 1);
    const double* tw2m = twiddles + 2 * (2 * m - 1);
    for (int base = begin; base < end; base += 4 * m)
        for (int j = 0; j < m; ++j) {
            element* e0 = rows[base + j] + x0;
            element* e1 = rows[base + j + m] + x0;
            element* e2 = rows[base + j + 2 * m] + x0;
            element* e3 = rows[base + j + 3 * m] + x0;
            const twiddle2 w1 = fixed(twm[2 * j], twm[2 * j + 1]);
            const twiddle2 w2a = fixed(tw2m[2 * j], tw2m[2 * j + 1]);
            const twiddle2 w2b = fixed(tw2m[2 * (j + m)], tw2m[2 * (j + m) + 1]);
            int c = 0;
            for (; c + 2 <= columns; c += 2) radix4(e0 + c, e1 + c, e2 + c, e3 + c, w1, w2a, w2b);
            for (; c < columns; ++c) {
                butterfly(e0[c], e1[c], twm[2 * j], twm[2 * j + 1]);
                butterfly(e2[c], e3[c], twm[2 * j], twm[2 * j + 1]);
                butterfly(e0[c], e2[c], tw2m[2 * j], tw2m[2 * j + 1]);
                butterfly(e1[c], e3[c], tw2m[2 * (j + m)], tw2m[2 * (j + m) + 1]);
            }
        }
}

// Half-spans from m while the stage and the next fit in blocks of `span` rows,
// block by block; returns the first half-span not done.
LUMIRA_AVX int column_stages_in_blocks(element** rows, int x0, int columns, int n, int span, int m,
                                       const double* twiddles)
{
    int next = m;
    for (int begin = 0; begin < n; begin += span) {
        next = m;
        for (; 4 * next <= span; next *= 4) column_two_stages(rows, x0, columns, begin, begin + span, next, twiddles);
    }
    return next;
}

// Rows per block for the first stages: a block of a strip stays in the first-level cache.
constexpr int block_rows = 256;

}  // namespace

LUMIRA_AVX void column_stages_avx(element** rows, int x0, int columns, int n, const double* twiddles)
{
    // The first stages pair rows within small blocks: finish them block by block
    // before the later stages sweep the whole strip.
    int m = column_stages_in_blocks(rows, x0, columns, n, n < block_rows ? n : block_rows, 1, twiddles);
    for (; 2 * m < n; m *= 4) column_two_stages(rows, x0, columns, 0, n, m, twiddles);
    if (m < n) {
        const double* twm = twiddles + 2 * (m - 1);
        for (int j = 0; j < m; ++j) butterflies_avx(rows[j] + x0, rows[j + m] + x0, columns, twm[2 * j], twm[2 * j + 1]);
    }
}

}  // namespace lumira::fft
#endif
