// Row storage of frequency data: one block per row plus the table of row pointers.
//
// The table holds host pointers, twice the size of the original platform's far
// pointers, so at the largest height (8192 rows) it is 64 KiB and does not fit a
// 65 535-byte block; it comes from large_alloc. The limit it stands for (4 x H
// bytes) is kept by the size checks of the builders and the FRQ reader.
#pragma once

#include <cstddef>

#include "fftdata2D.h"

namespace frequency {

// A table of `count` null pointers, or null.
fftelement** alloc_row_table(int count);
// Frees the non-null rows from the last back to the first, then the table.
void free_rows(fftelement** rows, int count);

}  // namespace frequency
