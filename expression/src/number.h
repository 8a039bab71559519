// Reading a number token the way a "%lf" scan does.
#pragma once

#include <cstddef>

namespace lumira {

// Reads the longest leading decimal floating-point number of the token
// [text, text + length) into `value` and returns true; returns false and leaves
// `value` alone when the token does not begin with one (".", ".e5").
// Out-of-range magnitudes read as infinity or 0, as a formatted scan gives them.
bool read_number(const char* text, std::size_t length, double& value);

}  // namespace lumira
