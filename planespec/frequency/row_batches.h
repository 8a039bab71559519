// Whole-array operations on all cores with the progress of a row-by-row loop.
//
// Rows run in batches: each batch is split over the worker threads, and when it
// is done the calling thread reports the progress of each of its rows in order,
// so the reports are the same, in number and value, as when the rows run one by
// one. Only operations whose result for each element does not depend on the order
// of the rows use this.
#pragma once

#include <algorithm>

#include "lumira/parallel.h"

namespace frequency {

// Calls row(y) for every y in 0 .. count - 1, and after_row(y) on the calling
// thread for each y in increasing order once row(y) is done. `row_elements`, the
// work of one row, decides how many rows a thread takes at a time.
template <typename Row, typename AfterRow>
void rows_in_batches(int count, int row_elements, Row row, AfterRow after_row)
{
    constexpr int batches = 32;
    const int batch = std::max(1, (count + batches - 1) / batches);
    const int grain = std::max(1, 4096 / std::max(row_elements, 1));
    for (int first = 0; first < count; first += batch) {
        const int last = std::min(count, first + batch);
        lumira::parallel_for(last - first, grain, [&](int begin, int end) {
            for (int y = first + begin; y < first + end; ++y) row(y);
        });
        for (int y = first; y < last; ++y) after_row(y);
    }
}

}  // namespace frequency
