// The straightforward transform: one line at a time through the reference line
// kernel. The fast passes are held to this bit for bit.
#include "frequency/fft_passes.h"

namespace frequency {
namespace {

// A line of n elements: one row (neighbours) or one column (one per row).
struct row_line {
    fftelement* e;
    fftelement& operator[](int i) const { return e[i]; }
};
struct column_line {
    fftelement** rows;
    int x;
    fftelement& operator[](int i) const { return rows[i][x]; }
};

}  // namespace

void fft_passes_reference(fftelement** rows, int width, int height, int sign)
{
    for (int y = 0; y < height; ++y) lumira::fft::reference_line(row_line{rows[y]}, width, sign);
    for (int x = 0; x < width; ++x) lumira::fft::reference_line(column_line{rows, x}, height, sign);
}

}  // namespace frequency
