// The fast transform passes. Each stage's twiddle sequence comes from the same
// recurrence as in the reference and is computed once for all lines. Rows run group
// by group with the twiddles varying along the run; columns run in strips of
// adjacent columns so that each butterfly works on a short contiguous stretch of
// rows with one twiddle, and a strip stays in cache through all its stages. The
// scalar kernels run stage by stage; the vector kernels two stages at a time.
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

[[maybe_unused]] bool vectors_in_use() { return vectors_enabled && vector_kernels_available(); }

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

void row_stages_scalar(fftelement* e, int n, const double* twiddles)
{
    for (int m = 1; m < n; m *= 2) {
        const double* stage = twiddles + 2 * (m - 1);
        for (int base = 0; base < n; base += 2 * m) butterflies_scalar(e + base, e + base + m, m, stage);
    }
}

void column_stages_scalar(fftelement** rows, int x0, int columns, int n, const double* twiddles)
{
    for (int m = 1; m < n; m *= 2) {
        const double* stage = twiddles + 2 * (m - 1);
        for (int base = 0; base < n; base += 2 * m)
            for (int j = 0; j < m; ++j)
                butterflies_scalar(rows[base + j] + x0, rows[base + j + m] + x0, columns, stage[2 * j],
                                   stage[2 * j + 1]);
    }
}

using row_kernel = void (*)(fftelement*, int, const double*);
using column_kernel = void (*)(fftelement**, int, int, int, const double*);

// The bit reversal touches a row in scattered order, which defeats the hardware's
// prefetching: ask for the next row while this one is transformed.
void prefetch(const fftelement* e, int count)
{
    const auto* bytes = reinterpret_cast<const char*>(e);
    for (std::size_t offset = 0; offset < sizeof(fftelement) * static_cast<std::size_t>(count); offset += 64)
        __builtin_prefetch(bytes + offset, 1);
}

void row_pass(fftelement** rows, int width, int height, const double* twiddles, row_kernel stages)
{
    uint16_t pairs[FRQ_MAX_WIDTH];
    const int npairs = bit_reversal_pairs(width, pairs);
    for (int y = 0; y < height; ++y) {
        fftelement* e = rows[y];
        if (y + 1 < height) prefetch(rows[y + 1], width);
        for (int p = 0; p < npairs; ++p) std::swap(e[pairs[2 * p]], e[pairs[2 * p + 1]]);
        stages(e, width, twiddles);
    }
}

void column_pass(fftelement** rows, int width, int height, const double* twiddles, column_kernel stages)
{
    // Bit reversal along every column exchanges whole rows: exchanging their
    // entries in the row table moves no element at all.
    uint16_t pairs[FRQ_MAX_HEIGHT];
    const int npairs = bit_reversal_pairs(height, pairs);
    for (int p = 0; p < npairs; ++p) std::swap(rows[pairs[2 * p]], rows[pairs[2 * p + 1]]);
    for (int x0 = 0; x0 < width; x0 += strip_columns)
        stages(rows, x0, std::min(strip_columns, width - x0), height, twiddles);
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
    row_kernel row_stages = row_stages_scalar;
    column_kernel column_stages = column_stages_scalar;
#if LUMIRA_FREQUENCY_AVX
    if (vectors_in_use()) {
        row_stages = row_stages_avx;
        column_stages = column_stages_avx;
    }
#endif
    row_pass(rows, width, height, twiddles, row_stages);
    column_pass(rows, width, height, twiddles, column_stages);
}

}  // namespace frequency
