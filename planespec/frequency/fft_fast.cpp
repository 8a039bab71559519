// The fast transform passes. Each stage's twiddles come from the line kernel's
// table, made once by the same recurrence as in the reference. Rows run through
// the fast line kernel; columns in strips of adjacent columns, after their bit
// reversal has been done by exchanging whole rows in the row table. Rows, and
// then strips, are independent of each other and are split over the worker
// threads. The centred form does the flip's work on each row and strip while it
// is in cache, and moves rows by exchanging entries of the row table.
#include <algorithm>
#include <utility>

#include "frequency/fft_passes.h"
#include "lumira/fft_strips.h"
#include "lumira/parallel.h"

namespace frequency {
namespace {

// Columns per strip. A strip's sweeps read a stretch of every row, and the memory
// serves longer stretches better (128 elements are 1 KiB of a row); but fewer
// strips share out less evenly over several threads, which take 64 at a time.
int strip_columns() { return lumira::thread_count() == 1 ? 128 : 64; }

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

// Every row, its halves rearranged before and after its transform.
void row_pass(fftelement** rows, int width, int height, const double* twiddles, lumira::fft::halves before,
              lumira::fft::halves after)
{
    lumira::parallel_for(height, lines_per_range(width), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            if (y + 1 < end) prefetch(rows[y + 1], width);
            lumira::fft::transform_line(rows[y], width, twiddles, before, after);
        }
    });
}

// Every strip of columns; with `exchange_parts`, the parts of every element are
// exchanged after its last stage.
void column_pass(fftelement** rows, int width, int height, const double* twiddles, bool exchange_parts)
{
    // Bit reversal along every column exchanges whole rows: exchanging their
    // entries in the row table moves no element at all.
    const lumira::fft::reversal_pairs r = lumira::fft::bit_reversal(height);
    for (int p = 0; p < r.count; ++p) std::swap(rows[r.pairs[2 * p]], rows[r.pairs[2 * p + 1]]);
    const int columns = strip_columns();
    const int strips = (width + columns - 1) / columns;
    lumira::parallel_for(strips, lines_per_range(height * columns), [&](int begin, int end) {
        for (int s = begin; s < end; ++s) {
            const int x0 = s * columns;
            const int count = std::min(columns, width - x0);
            lumira::fft::strip_stages(rows, x0, count, height, twiddles, exchange_parts);
        }
    });
}

// The row half of the centred arrangement: row y takes the place of row
// hh - 1 - y in the top half and of H + hh - 1 - y in the bottom half, which
// reverses each half of the row table.
void mirror_row_table(fftelement** rows, int height)
{
    std::reverse(rows, rows + height / 2);
    std::reverse(rows + height / 2, rows + height);
}

}  // namespace

void fft_passes_fast(fftelement** rows, int width, int height, int sign)
{
    const double* twiddles = lumira::fft::twiddles(sign);
    row_pass(rows, width, height, twiddles, lumira::fft::halves::as_is, lumira::fft::halves::as_is);
    column_pass(rows, width, height, twiddles, false);
}

void fft_passes_centred(fftelement** rows, int width, int height, int sign)
{
    using lumira::fft::halves;
    const double* twiddles = lumira::fft::twiddles(sign);
    if (sign < 0) {
        // Back from the centred arrangement: each half-row read as floats and
        // reversed is the element mirrored in its half with its parts exchanged.
        mirror_row_table(rows, height);
        row_pass(rows, width, height, twiddles, halves::mirrored_parts_exchanged, halves::as_is);
        column_pass(rows, width, height, twiddles, false);
        return;
    }
    // Into the centred arrangement: mirroring the columns within each half commutes
    // with the column pass (each column is transformed alone), so it is done to
    // each row after its transform; the parts are exchanged after the last stage.
    row_pass(rows, width, height, twiddles, halves::as_is, halves::mirrored);
    column_pass(rows, width, height, twiddles, true);
    mirror_row_table(rows, height);
}

}  // namespace frequency
