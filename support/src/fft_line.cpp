// The scalar kernels, the tables made once, and the choice between scalar and
// vector code.
#include "lumira/fft_line.h"

#include <algorithm>
#include <array>
#include <vector>

#include "fft_kernels.h"
#include "lumira/fft_strips.h"

namespace lumira::fft {

// The two stretches must not overlap, since each butterfly writes both of its elements in place.
void butterflies_scalar(element* a, element* b, int count, const double* tw)
{
    for (int i = 0; i < count; ++i) butterfly(a[i], b[i], tw[2 * i], tw[2 * i + 1]);
}

void butterflies_scalar(element* a, element* b, int count, double wr, double wi)
{
    for (int i = 0; i < count; ++i) butterfly(a[i], b[i], wr, wi);
}

// Rounds up for a length that is not a power of two: 8 gives 3, 9 gives 4. The loop ends at once
// for n of 1 or less.
int log2_of(int n)
{
    int bits = 0;
    while ((1 << bits) < n) ++bits;
    return bits;
}

void make_twiddles(int sign, int maxspan, double* table)
{
    for (int m = 1; m <= maxspan; m *= 2) {
        const double theta = sign * 6.28318530717959 / (2 * m);
        const double wtemp = std::sin(0.5 * theta);
        // This is cos(theta) - 1 written through the half angle, which keeps its digits when theta
        // is small and the cosine is close to 1.
        const double wpr = -2.0 * wtemp * wtemp;
        const double wpi = std::sin(theta);
        double wr = 1.0, wi = 0.0;
        // Stages lie end to end: m = 4 follows 1 + 2 = 3 pairs and so starts at double 6. All
        // stages together take 4 * maxspan - 2 doubles.
        double* stage = table + 2 * (m - 1);
        for (int k = 0; k < m; ++k) {
            stage[2 * k] = wr;
            stage[2 * k + 1] = wi;
            // The update of wi needs wr from before this step. The expressions match
            // reference_line term for term; regrouping them could change the last bits and break
            // the exact agreement.
            const double old = wr;
            wr = wr * wpr - wi * wpi + wr;
            wi = wi * wpr + old * wpi + wi;
        }
    }
}

namespace {

// The pairs of make_twiddles, then the same values spread for the vector kernels
// (see fft_kernels.h). The table starts on a cache line, so that the spread
// stages do too.
struct twiddle_table {
    explicit twiddle_table(int sign)
    {
        make_twiddles(sign, max_line / 2, values.data());
        for (int m = 1; m <= max_line / 2; m *= 2) {
            const double* stage = values.data() + 2 * (m - 1);
            double* r = spread_stage(values.data(), m);
            double* i = r + 2 * m;
            for (int k = 0; k < m; ++k) {
                r[2 * k] = r[2 * k + 1] = stage[2 * k];
                i[2 * k] = -stage[2 * k + 1];
                i[2 * k + 1] = stage[2 * k + 1];
            }
        }
    }
    // The pairs end within the first 2 * max_line doubles. The last spread block, m = 4096, starts
    // at 32768 and takes 16384, ending exactly at the array's 49152.
    alignas(64) std::array<double, 2 * max_line + 4 * max_line> values{};
};

// The pairs of every length 2 .. max_line, made together on first use.
struct reversal_tables {
    reversal_tables()
    {
        for (int bits = 1; (1 << bits) <= max_line; ++bits) {
            const int n = 1 << bits;
            std::vector<uint16_t>& pairs = tables[bits];
            for (int i = 0; i < n; ++i) {
                int j = 0;
                for (int b = 0; b < bits; ++b) j |= ((i >> b) & 1) << (bits - 1 - b);
                // Keeps each exchange once and skips elements that stay put; a pair listed twice
                // would undo itself. For n = 8 the pairs are (1, 4) and (3, 6).
                if (j > i) {
                    pairs.push_back(static_cast<uint16_t>(i));
                    pairs.push_back(static_cast<uint16_t>(j));
                }
            }
        }
    }
    // Indexed by the logarithm of the length: 8192 is 2 to the 13th, hence 14 entries with entry 0
    // left empty.
    std::array<std::vector<uint16_t>, 14> tables;
};

kernels best_available()
{
    if (kernels_available(kernels::avx512)) return kernels::avx512;
    if (kernels_available(kernels::avx)) return kernels::avx;
    return kernels::scalar;
}

// The family in use, the best one until a test chooses.
kernels& chosen()
{
    // Initialisation is thread-safe, but later changes are plain writes, so the family must be
    // switched only while no transform is running.
    static kernels k = best_available();
    return k;
}

void line_stages_scalar(element* e, int n, const double* table)
{
    // For n = 8 the half-spans are 1, 2 and 4, with four, two and one groups. Every group of a
    // stage reads the same twiddles from the start.
    for (int m = 1; m < n; m *= 2) {
        const double* stage = table + 2 * (m - 1);
        for (int base = 0; base < n; base += 2 * m) butterflies_scalar(e + base, e + base + m, m, stage);
    }
}

void strip_stages_scalar(element** rows, int x0, int columns, int n, const double* table)
{
    for (int m = 1; m < n; m *= 2) {
        const double* stage = table + 2 * (m - 1);
        // The twiddle depends on the row offset j alone, so one pair serves all columns of the two
        // rows.
        for (int base = 0; base < n; base += 2 * m)
            for (int j = 0; j < m; ++j)
                butterflies_scalar(rows[base + j] + x0, rows[base + j + m] + x0, columns, stage[2 * j],
                                   stage[2 * j + 1]);
    }
}

}  // namespace

const double* twiddles(int sign)
{
    // Both tables are built at the first call, whichever sign is asked for. A sign of 0 gets the
    // positive one.
    static const twiddle_table positive(+1), negative(-1);
    return (sign < 0 ? negative : positive).values.data();
}

reversal_pairs bit_reversal(int n)
{
    static const reversal_tables all;
    // n must be a power of two no larger than max_line, or the index does not match a table. The
    // returned pointer stays good because the tables are never changed once built.
    const std::vector<uint16_t>& pairs = all.tables[log2_of(n)];
    return {pairs.data(), static_cast<int>(pairs.size() / 2)};
}

void bit_reverse(element* e, int n)
{
    const reversal_pairs r = bit_reversal(n);
    for (int p = 0; p < r.count; ++p) std::swap(e[r.pairs[2 * p]], e[r.pairs[2 * p + 1]]);
}

const char* kernel_name(kernels k)
{
    switch (k) {
    case kernels::avx: return "avx";
    case kernels::avx512: return "avx512";
    default: return "scalar";
    }
}

bool kernels_available(kernels k)
{
#if LUMIRA_FFT_AVX
    // Needed when this is reached from a static initialiser, before the runtime has filled in the
    // processor data; repeating it does no harm.
    __builtin_cpu_init();
    static const bool avx = __builtin_cpu_supports("avx");
    // All three instruction subsets must be present, or the whole family is ruled out.
    static const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                                __builtin_cpu_supports("avx512dq");
    if (k == kernels::avx) return avx;
    if (k == kernels::avx512) return avx512;
#endif
    return k == kernels::scalar;
}

// An unavailable family is replaced rather than refused: asking for avx512 on a processor with
// only avx selects avx.
kernels use_kernels(kernels k) { return std::exchange(chosen(), kernels_available(k) ? k : best_available()); }

kernels kernels_in_use() { return chosen(); }

void line_stages(element* e, int n, const double* table)
{
#if LUMIRA_FFT_AVX
    if (chosen() == kernels::avx512) return row_stages_avx512(e, n, table);
    if (chosen() == kernels::avx) return row_stages_avx(e, n, table);
#endif
    line_stages_scalar(e, n, table);
}

void transform_line(element* e, int n, const double* table)
{
#if LUMIRA_FFT_AVX
    // This kernel makes the bit reversal itself, so it must return before bit_reverse; reversing
    // twice would restore the input order.
    if (chosen() == kernels::avx512) return line_transform_avx512(e, n, table);
#endif
    bit_reverse(e, n);
    line_stages(e, n, table);
}

void transform_line(element* e, int n, int sign) { transform_line(e, n, twiddles(sign)); }

void rearrange_halves(element* e, int n, halves how)
{
    if (how == halves::as_is) return;
    if (how == halves::mirrored) {
        std::reverse(e, e + n / 2);
        std::reverse(e + n / 2, e + n);
        return;
    }
    // Reversing floats mirrors the elements and swaps their parts in one go: a half re0 im0 re1
    // im1 becomes im1 re1 im0 re0. A half of n / 2 elements is n floats, hence the split at f + n.
    float* f = reinterpret_cast<float*>(e);
    std::reverse(f, f + n);
    std::reverse(f + n, f + 2 * n);
}

void transform_line(element* e, int n, const double* table, halves before, halves after)
{
#if LUMIRA_FFT_AVX
    // The combined kernel needs at least 32 elements; shorter lines take the three separate steps,
    // which give the same result.
    if (chosen() == kernels::avx512 && n >= 32) return line_transform_avx512(e, n, table, before, after);
#endif
    rearrange_halves(e, n, before);
    transform_line(e, n, table);
    rearrange_halves(e, n, after);
}

void strip_stages(element** rows, int x0, int columns, int n, const double* table, bool exchange_parts)
{
#if LUMIRA_FFT_AVX
    // Returns here because this kernel exchanges the parts itself; falling through to the loop
    // below would swap them back. The other two kernels leave the exchange to that loop.
    if (chosen() == kernels::avx512) return column_stages_avx512(rows, x0, columns, n, table, exchange_parts);
    if (chosen() == kernels::avx)
        column_stages_avx(rows, x0, columns, n, table);
    else
#endif
        strip_stages_scalar(rows, x0, columns, n, table);
    if (exchange_parts)
        for (int y = 0; y < n; ++y)
            for (element* e = rows[y] + x0; e != rows[y] + x0 + columns; ++e) std::swap(e->re, e->im);
}

}  // namespace lumira::fft
