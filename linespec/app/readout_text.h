// What the status line says about the point under the pointer: which position
// of a plot is nearest, which spectrum element that position was drawn from in
// the chosen view, and the texts that name them. Free of windows, so that the
// position named is provably the one the plot drew there.
#pragma once

#include <cstddef>

#include "linespec/sample_array.h"
#include "plot_geometry.h"

namespace linespec {

// The position 0..count-1 whose point lies nearest to client column x (the
// lower one on a tie); -1 when count is 0.
int nearest_position(const plot_geometry& g, int x, int count);

// The spectrum element drawn at position p of an N-element plot, and its
// frequency k as the readout names it: in the amplitude view the plot is centred
// (k = p - N/2, element |k|); in the phase view position p is element p, whose
// frequency is p below N/2 and p - N from there on.
struct spectrum_position {
    int element;
    int k;
};
spectrum_position spectrum_element_at(int p, int count, bool phase_view);

// "  sample 37 of 128: x = 0.4909, f(x) = 0.8819"
void format_signal_readout(char* buffer, std::size_t size, int index, int count, double x, float value);
// "  k = +5: amplitude 63.98, phase -12.4°" (the degree sign as the 8-bit byte 0xB0)
void format_spectrum_readout(char* buffer, std::size_t size, int k, double amplitude, double phase);

}  // namespace linespec
