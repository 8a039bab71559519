// The fast transform passes. Each stage's twiddle sequence comes from the same
// recurrence as in the reference and is computed once for all lines. Rows run group
// by group with the twiddles varying along the run; columns run in strips of
// adjacent columns so that each butterfly works on a short contiguous stretch of
// two rows with one twiddle, and a strip stays in cache through all its stages.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "butterfly.h"
#include "fft_passes.h"

namespace frequency {

void butterflies_scalar(fftelement* a, fftelement* b, int count, const double* tw)
{
    for (int i = 0; i < count; ++i) butterfly(a[i], b[i], tw[2 * i], tw[2 * i + 1]);
}

void butterflies_scalar(fftelement* a, fftelement* b, int count, double wr, double wi)
{
    for (int i = 0; i < count; ++i) butterfly(a[i], b[i], wr, wi);
}

namespace {

bool vectors_enabled = true;

using varying_kernel = void (*)(fftelement*, fftelement*, int, const double*);
using fixed_kernel = void (*)(fftelement*, fftelement*, int, double, double);

struct kernels {
    varying_kernel varying;
    fixed_kernel fixed;
};

kernels choose_kernels()
{
#if LUMIRA_FREQUENCY_AVX
    if (vectors_enabled && vector_kernels_available())
        return {static_cast<varying_kernel>(butterflies_avx), static_cast<fixed_kernel>(butterflies_avx)};
#endif
    return {static_cast<varying_kernel>(butterflies_scalar), static_cast<fixed_kernel>(butterflies_scalar)};
}

// Pairs (i, j), j the bit reversal of i and j > i, for a line of n elements.
int bit_reversal_pairs(int n, uint16_t* pairs)
{
    int bits = 0;
    while ((1 << bits) < n) ++bits;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        int j = 0;
        for (int b = 0; b < bits; ++b) j |= ((i >> b) & 1) << (bits - 1 - b);
        if (j > i) {
            pairs[2 * count] = static_cast<uint16_t>(i);
            pairs[2 * count + 1] = static_cast<uint16_t>(j);
            ++count;
        }
    }
    return count;
}

// Columns per strip: 16 elements are 128 bytes of each row; a strip of 4096 rows is
// 512 KiB.
constexpr int strip_columns = 16;

void row_pass(fftelement** rows, int width, int height, const double* twiddles, const kernels& k)
{
    uint16_t pairs[FRQ_MAX_WIDTH];
    const int npairs = bit_reversal_pairs(width, pairs);
    for (int y = 0; y < height; ++y) {
        fftelement* e = rows[y];
        for (int p = 0; p < npairs; ++p) std::swap(e[pairs[2 * p]], e[pairs[2 * p + 1]]);
        // Half-span 1: one butterfly per group, twiddle (1, 0) as the recurrence starts it.
        for (int a = 0; a < width; a += 2) butterfly(e[a], e[a + 1], twiddles[0], twiddles[1]);
        for (int m = 2; m < width; m *= 2) {
            const double* stage = twiddles + 2 * (m - 1);
            for (int base = 0; base < width; base += 2 * m) k.varying(e + base, e + base + m, m, stage);
        }
    }
}

void column_pass(fftelement** rows, int width, int height, const double* twiddles, const kernels& k)
{
    uint16_t pairs[FRQ_MAX_HEIGHT];
    const int npairs = bit_reversal_pairs(height, pairs);
    for (int x0 = 0; x0 < width; x0 += strip_columns) {
        const int columns = std::min(strip_columns, width - x0);
        for (int p = 0; p < npairs; ++p)
            std::swap_ranges(rows[pairs[2 * p]] + x0, rows[pairs[2 * p]] + x0 + columns,
                             rows[pairs[2 * p + 1]] + x0);
        for (int m = 1; m < height; m *= 2) {
            const double* stage = twiddles + 2 * (m - 1);
            for (int base = 0; base < height; base += 2 * m)
                for (int j = 0; j < m; ++j)
                    k.fixed(rows[base + j] + x0, rows[base + j + m] + x0, columns, stage[2 * j],
                            stage[2 * j + 1]);
        }
    }
}

}  // namespace

bool vector_kernels_available()
{
#if LUMIRA_FREQUENCY_AVX
    static const bool available = __builtin_cpu_supports("avx");
    return available;
#else
    return false;
#endif
}

bool use_vector_kernels(bool enabled)
{
    return std::exchange(vectors_enabled, enabled);
}

void fft_passes_fast(fftelement** rows, int width, int height, int sign)
{
    // Every stage of both passes, half-spans 1 .. max(W, H) / 2.
    alignas(32) double twiddles[2 * FRQ_MAX_HEIGHT];
    make_twiddles(sign, std::max(width, height) / 2, twiddles);
    const kernels k = choose_kernels();
    row_pass(rows, width, height, twiddles, k);
    column_pass(rows, width, height, twiddles, k);
}

}  // namespace frequency
