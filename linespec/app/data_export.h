// The numbers behind the plots as comma separated text: a header line, then one
// line per sample with its index, x and f(x), and the spectrum element of the
// same index with its frequency k, real and imaginary part, amplitude and phase
// in degrees, computed as the plots compute them. Numbers are written with '.'
// whatever the locale, each in the fewest digits that read back to the same
// float or double.
#pragma once

#include <string>

#include "linespec/sample_array.h"

namespace linespec {

inline constexpr const char* DATA_HEADER = "index,x,f(x),k,re,im,amplitude,phase";

// k is the signed frequency of element i of N: i below N/2, i - N from there on.
std::string plot_data_csv(const sample_array& signal, const sample_array& spectrum, double start, double step);

}  // namespace linespec
