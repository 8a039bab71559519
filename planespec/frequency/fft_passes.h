// The two passes of the 2-D transform over a table of rows: every row (length W,
// neighbouring elements), then every column (length H, elements W apart), each a
// radix-2 FFT with exponent sign s and no normalisation.
//
// Two implementations give bit-identical results: the reference walks one line at
// a time exactly as the algorithm reads; the fast one shares each stage's twiddle
// sequence across lines, does the columns' bit reversal by exchanging entries of
// the row table, works on strips of adjacent columns and uses vector code where the
// processor has it. Both make the same float operations, in the same
// order, on every element; only the order of independent butterflies differs.
#pragma once

#include "fftdata2D.h"

namespace frequency {

void fft_passes_reference(fftelement** rows, int width, int height, int sign);
void fft_passes_fast(fftelement** rows, int width, int height, int sign);

// Twiddles of every stage up to half-span maxspan: stage m (1, 2, 4, ...) occupies
// pairs m - 1 .. 2m - 2 of `table` as (wr, wi), made by the stage's recurrence.
void make_twiddles(int sign, int maxspan, double* table);

// Whether the vector kernels may run here (fixed at the first call).
bool vector_kernels_available();
// Forces the scalar kernels (for tests of the vector ones); returns the previous setting.
bool use_vector_kernels(bool enabled);

}  // namespace frequency
