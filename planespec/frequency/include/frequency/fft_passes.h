// The two passes of the 2-D transform over a table of rows: every row (length W,
// neighbouring elements), then every column (length H, elements W apart), each a
// radix-2 FFT with exponent sign s and no normalisation.
//
// Two implementations give bit-identical results: the reference walks one line at
// a time through the line kernel's reference form; the fast one runs the fast line
// kernel on every row and the strip kernel on strips of adjacent columns, after
// doing the columns' bit reversal by exchanging entries of the row table, with the
// lines split over the worker threads. Both make the same float operations, in the
// same order, on every element; only the order of independent butterflies differs.
#pragma once

#include "frequency/fftdata2D.h"

namespace frequency {

void fft_passes_reference(fftelement** rows, int width, int height, int sign);
void fft_passes_fast(fftelement** rows, int width, int height, int sign);

// The fast passes with the centred arrangement folded in, bit for bit the same as
// `flip` then the passes (sign -1, from a spectrum) or the passes then `flip`
// (sign +1, into one), without the two trips through memory of a separate flip.
void fft_passes_centred(fftelement** rows, int width, int height, int sign);

}  // namespace frequency
