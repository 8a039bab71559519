// Column strips of a 2-D array held as a table of rows: the lines of the column
// pass, each column a line of n elements one per row. A strip of adjacent columns
// runs together so that each butterfly works on a short contiguous stretch of two
// rows with one twiddle, and the strip stays in cache through all its stages.
#pragma once

#include "lumira/fft_line.h"

namespace lumira::fft {

// Every butterfly stage of the columns x0 .. x0 + columns - 1 over rows 0 .. n - 1,
// whose bit reversal has already been made (by exchanging whole rows). With
// `exchange_parts` each element's real and imaginary parts change places after
// its last stage (while it is still in registers where the kernel allows).
void strip_stages(element** rows, int x0, int columns, int n, const double* table, bool exchange_parts);

}  // namespace lumira::fft
