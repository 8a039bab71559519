// The 2-D transform in place and the centred arrangement of spectra.
//
// `flip` maps element (x, y) to the mirror of its quadrant with its two parts
// exchanged. Mirroring a half-row and exchanging the parts of its elements is the
// same as reversing the half-row read as a run of floats, which is how it is done.
// The transform does the same work inside its passes, while each row or strip is
// in cache, and reports what `flip` reports where the flip comes.
#include <algorithm>
#include <utility>

#include "frequency/fft_passes.h"
#include "lumira/report.h"
#include "row_batches.h"

namespace frequency {

namespace {

// Writes into `to` the float-reversed halves of `from` (which may be the same row).
void reverse_halves_into(float* to, float* from, int width)
{
    const int half = width;  // floats per half-row: width / 2 elements of two floats
    for (int start = 0; start < 2 * width; start += half) {
        if (to == from) {
            std::reverse(to + start, to + start + half);
        } else {
            for (int i = 0; i < half; ++i) std::swap(to[start + i], from[start + half - 1 - i]);
        }
    }
}

float* floats(fftelement* row) { return reinterpret_cast<float*>(row); }

}  // namespace

void fftdata2D::flip()
{
    if (!rows) return;
    lumira::report_status("[Arial,12,100] Flipping FFT data ...");
    const int hh = height / 2;
    // Pairs of rows are independent of each other: they are done on all cores.
    rows_in_batches(
        hh, 4 * width,
        [&](int i) {
            const int j = hh - 1 - i;
            // Rows i and j of the top half trade places, each half-row reversed; likewise
            // hh + i and hh + j of the bottom half. A pair is handled from its upper row.
            if (i <= j) {
                reverse_halves_into(floats(rows[i]), floats(rows[j]), width);
                reverse_halves_into(floats(rows[hh + i]), floats(rows[hh + j]), width);
            }
        },
        [&](int i) { lumira::report_progress((i + 1) * 100 / hh); });
    lumira::report_status("");
}

namespace {

// What `flip` reports, for the transform, which does the flip's work inside its passes.
void report_flip(int height)
{
    lumira::report_status("[Arial,12,100] Flipping FFT data ...");
    const int hh = height / 2;
    for (int i = 0; i < hh; ++i) lumira::report_progress((i + 1) * 100 / hh);
    lumira::report_status("");
}

}  // namespace

void fftdata2D::transform()
{
    if (!rows || (domain != SPACE_DOMAIN && domain != FOURIER_DOMAIN)) return;
    const int sign = domain;
    if (sign == FOURIER_DOMAIN) {
        report_flip(height);
        lumira::report_status("[Arial,12,100] Transforming image into space domain ...");
    } else {
        lumira::report_status("[Arial,12,100] Transforming image into Fourier domain ...");
    }
    fft_passes_centred(rows, width, height, sign);
    lumira::report_status("");
    if (sign == SPACE_DOMAIN) report_flip(height);
    domain = static_cast<int16_t>(-sign);
}

}  // namespace frequency
