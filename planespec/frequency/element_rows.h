// Row storage of frequency data: one block per row plus the table of row pointers.
//
// The same row tables as the pictures' (row_storage.h). The table holds host
// pointers, twice the size of the original platform's far pointers, so at the
// largest height (8192 rows) it is 64 KiB and does not fit a 65 535-byte block; it
// is allocated as a table of the original system's limit. The limit it stands for
// (4 x H bytes) is kept by the size checks of the builders and the FRQ reader.
#pragma once

#include "frequency/fftdata2D.h"
#include "imaging/row_storage.h"

namespace frequency {

// A table of `count` null pointers, or null.
inline fftelement** alloc_row_table(int count) { return imaging::alloc_row_table_of<fftelement>(count); }
// Frees the non-null rows from the last back to the first, then the table.
inline void free_rows(fftelement** rows, int count) { imaging::free_rows_of(rows, count); }

}  // namespace frequency
