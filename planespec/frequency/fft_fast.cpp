// The fast transform passes. Each stage's twiddles come from the line kernel's
// table, made once by the same recurrence as in the reference. Rows run through
// the fast line kernel; columns in strips of adjacent columns, after their bit
// reversal has been done by exchanging whole rows in the row table. Rows, and
// then strips, are independent of each other and are split over the worker
// threads.
#include <algorithm>
#include <utility>

#include "fft_passes.h"
#include "lumira/fft_strips.h"
#include "lumira/parallel.h"

namespace frequency {
namespace {

// Columns per strip: 64 elements are 512 bytes of each row. Each row of a strip
// lies in a page of its own, so a strip's pass over its rows misses the address
// cache at every row: wide strips do more work per miss, which outweighs the
// strip no longer fitting the second-level cache at 4096 rows and more.
constexpr int strip_columns = 64;

// Rows or strips per range handed to a thread: enough work to outweigh the handing.
int lines_per_range(int line_length) { return std::max(1, 8192 / line_length); }

// The bit reversal touches a row in scattered order, which defeats the hardware's
// prefetching: ask for the next row while this one is transformed.
void prefetch(const fftelement* e, int count)
{
    const auto* bytes = reinterpret_cast<const char*>(e);
    for (std::size_t offset = 0; offset < sizeof(fftelement) * static_cast<std::size_t>(count); offset += 64)
        __builtin_prefetch(bytes + offset, 1);
}

void row_pass(fftelement** rows, int width, int height, const double* twiddles)
{
    lumira::parallel_for(height, lines_per_range(width), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            if (y + 1 < end) prefetch(rows[y + 1], width);
            lumira::fft::bit_reverse(rows[y], width);
            lumira::fft::line_stages(rows[y], width, twiddles);
        }
    });
}

void column_pass(fftelement** rows, int width, int height, const double* twiddles)
{
    // Bit reversal along every column exchanges whole rows: exchanging their
    // entries in the row table moves no element at all.
    const lumira::fft::reversal_pairs r = lumira::fft::bit_reversal(height);
    for (int p = 0; p < r.count; ++p) std::swap(rows[r.pairs[2 * p]], rows[r.pairs[2 * p + 1]]);
    const int strips = (width + strip_columns - 1) / strip_columns;
    lumira::parallel_for(strips, lines_per_range(height * strip_columns), [&](int begin, int end) {
        for (int s = begin; s < end; ++s) {
            const int x0 = s * strip_columns;
            lumira::fft::strip_stages(rows, x0, std::min(strip_columns, width - x0), height, twiddles);
        }
    });
}

}  // namespace

void fft_passes_fast(fftelement** rows, int width, int height, int sign)
{
    const double* twiddles = lumira::fft::twiddles(sign);
    row_pass(rows, width, height, twiddles);
    column_pass(rows, width, height, twiddles);
}

}  // namespace frequency
