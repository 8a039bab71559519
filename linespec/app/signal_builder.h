// Sampling an equation into the signal and spectrum series and transforming the
// spectrum: the computing half of rebuilding the signal, free of windows.
#pragma once

#include <cstdint>

#include "linespec/sample_array.h"
#include "lumira/expression.h"

namespace linespec {

// The x of sample i: i * step + start.
inline double sample_x(int i, double start, double step) { return i * step + start; }

// Empties both series, then for i = 0 .. count-1 sets the evaluator's X to
// i * step + start and appends the value (rounded to float, imaginary part 0) to
// both. A sample whose evaluation writes no value repeats the previous one; before
// the first sample the carried value is 0. A sample that cannot be appended is
// dropped, so either series may end up shorter than `count`.
void sample_equation(lumira::expression_state& evaluator, const char* equation, std::uint16_t count,
                     double start, double step, sample_array& signal, sample_array& spectrum);

// The forward transform of `spectrum` in place, marked as transformed. A series that
// does not hold exactly `count` elements (memory ran out while sampling) is emptied
// instead: its length may be no power of two and it would be read past its end.
void transform_spectrum(sample_array& spectrum, std::uint16_t count);

}  // namespace linespec
