// Splitting a program that changes no state for a double loop whose inner loop
// changes only X and UX.
#pragma once

#include "program_code.h"

#include <vector>

namespace lumira {

struct staged_code {
    std::vector<instruction> outer;  // depends on neither X, UX nor the caller's result
    std::vector<instruction> inner;  // both end with finish
    std::size_t frame_size = 0;      // the program's frame and the outer part's values
    std::uint32_t value_index = 0;   // where the value is after the inner part has run
};

// Runs without an error listener: reports are dropped. A program that draws or
// assigns is not split (all of it is inner).
staged_code stage_for_inner_loop(const expression_program& program);

}  // namespace lumira
