// The evaluator's function table, its operators and the generator behind RND.
#pragma once

#include "lumira/expression.h"

#include <cstddef>
#include <cstdint>

namespace lumira {

enum class expression_function : std::uint8_t {
    NOT, COS, RND, SIN, TAN, ACOS, ASIN, ATAN, EXP, LN, LOG, ABS, SQR, SQRT,
    undefined,
};

// Looks a called name up, case ignored, compared whole.
expression_function find_function(const char* name, std::size_t length);

struct function_value {
    double value;
    bool failed;             // outside the domain, or an undefined function: value 0.0
    expression_error error;  // what to report when `failed`
};

// Applies `f` to `v`; RND advances `seed`.
function_value apply_function(expression_function f, double v, std::uint32_t& seed);

// The next integer (0..32767) of the program's linear congruential generator.
int draw_random(std::uint32_t& seed);

double divide(double a, double b);
double remainder_of(double a, double b);
double logical_or(double a, double b);
double logical_and(double a, double b);

}  // namespace lumira
