// The stage kernels behind lumira/fft_line.h and lumira/fft_strips.h: scalar ones
// everywhere, vector ones where the processor has them. Every kernel makes the
// same float operations in the same order on each element; only the order of
// independent butterflies differs.
#pragma once

#include "lumira/fft_line.h"

namespace lumira::fft {

// A table of twiddles(sign) carries behind its (wr, wi) pairs the same twiddles
// spread for vectors: stage m's block starts at 4 m and holds (wr, wr) for each k,
// then (-wi, wi) for each k, so that a vector of consecutive twiddles is one load,
// its negated lanes made once by an exact negation. From m = 2 on, every block
// starts a whole number of cache lines into the spread part: a vector of four
// twiddles never straddles two lines.
inline double* spread_stage(double* table, int m) { return table + 2 * max_line + 4 * m; }
inline const double* spread_stage(const double* table, int m) { return table + 2 * max_line + 4 * m; }

// count butterflies a[i], b[i], each with its own twiddle tw[2i], tw[2i + 1].
void butterflies_scalar(element* a, element* b, int count, const double* tw);
// count butterflies a[i], b[i], all with the twiddle (wr, wi).
void butterflies_scalar(element* a, element* b, int count, double wr, double wi);

#if defined(__x86_64__) || defined(__i386__)
#define LUMIRA_FFT_AVX 1
// The same with 256-bit double and 128-bit float vectors, two elements at a time.
void butterflies_avx(element* a, element* b, int count, const double* tw);
void butterflies_avx(element* a, element* b, int count, double wr, double wi);
// Half-spans 1 and 2 of a row of n elements (n a multiple of 4).
void row_first_stages_avx(element* e, int n, const double* twiddles);
// Every stage of one bit-reversed row of n elements.
void row_stages_avx(element* e, int n, const double* twiddles);
// Every stage of the bit-reversed columns x0 .. x0 + columns - 1 of n rows.
void column_stages_avx(element** rows, int x0, int columns, int n, const double* twiddles);
// The same with 512-bit double and 256-bit float vectors, four elements at a time,
// up to four stages at a time.
void row_stages_avx512(element* e, int n, const double* twiddles);
// The bit reversal and every stage of a row, the reversal folded into the first stages.
void line_transform_avx512(element* e, int n, const double* twiddles);
// The same for n >= 32 with the halves rearranged as the line is read and written.
void line_transform_avx512(element* e, int n, const double* twiddles, halves before, halves after);
void column_stages_avx512(element** rows, int x0, int columns, int n, const double* twiddles, bool exchange_parts);
#endif

}  // namespace lumira::fft
