// The compiled form of an equation: one straight-line list of instructions over a
// frame of doubles. The grammar takes the same path through a text whatever the
// values (both branches of a conditional always run), so no jumps are needed. The
// list of a text that is not empty ends with `finish`, so that a run needs no
// bound to test at every step.
//
// Frame layout: the six host inputs, then the constants, then the registers. The
// first register is the caller's result; every other register is a slot that the
// interpreter would start at 0.0, and the compiler never reads one before writing
// it (an unwritten slot is bound to the constant 0.0 instead).
#pragma once

#include "lumira/expression.h"

#include <cstdint>
#include <vector>

namespace lumira {

enum class opcode : std::uint8_t {
    move,          // dst = a
    load_letter,   // dst = letter a
    store_letter,  // letter b = a
    report,        // report error a (a static error: the text alone decides it)
    add, subtract, multiply, divide, remainder, power, logical_or, logical_and,
    less, less_equal, greater, greater_equal, equal, not_equal,
    negate,
    select,        // dst = a != 0 ? b : c
    // Functions of a; the checked ones report their domain error when `reports`.
    fn_not, fn_cos, fn_sin, fn_tan, fn_atan, fn_exp, fn_abs, fn_sqr,
    fn_acos, fn_asin, fn_ln, fn_log, fn_sqrt,
    fn_rnd,        // draws from the state's generator
    finish,        // the run ends with the value a
    // The same operations taking operand a (or b) from the instruction just before,
    // which hands its value over in a register as well as writing it to the frame
    // (hand_over_values). Only the lists a runner runs hold them.
    finish_held,
    negate_held, not_held, cos_held, sin_held, tan_held, atan_held, exp_held, abs_held, sqr_held,
    add_held_a, add_held_b, subtract_held_a, subtract_held_b, multiply_held_a, multiply_held_b,
    less_held_a, greater_held_a,
};

struct instruction {
    opcode op;
    bool reports;  // a checked function reports its failure (false past the nesting limit)
    std::uint32_t dst;
    std::uint32_t a;
    std::uint32_t b;
    std::uint32_t c;
};

inline constexpr std::uint32_t input_slots = 6;  // X, Y, SX, SY, UX, UY, in that order
inline constexpr std::uint32_t input_X = 0, input_Y = 1, input_SX = 2, input_SY = 3, input_UX = 4,
                               input_UY = 5;

class expression_program {
public:
    bool empty = true;  // the first token is empty: evaluation returns 0
    bool draws_random = false;
    bool assigns_letter = false;
    bool may_report = false;
    std::uint8_t inputs_read = 0;  // bit i: the code or the value reads host input i
    std::vector<instruction> code;      // plain operations, for analysis and splitting
    std::vector<instruction> runnable;  // the code as runs take it (hand_over_values)
    std::vector<double> constants;  // frame[input_slots + i]
    std::uint32_t registers = 1;
    std::uint32_t value_index = 0;  // where the value is after the code has run (finish's a)

    std::uint32_t result_register() const { return input_slots + static_cast<std::uint32_t>(constants.size()); }
    std::size_t frame_size() const { return result_register() + registers; }
};

// Whether operand a, b of an instruction is a frame index (rather than an error
// code or a letter).
inline bool reads_frame_a(opcode op) { return op != opcode::report && op != opcode::load_letter; }
inline bool reads_frame_b(opcode op)
{
    return (op >= opcode::add && op <= opcode::not_equal) || op == opcode::select;
}

// Rewrites a list so that an instruction reading what the one before it wrote takes
// the value from a register instead of the frame, sparing a store and a load on the
// path of every run. Values, errors and order stay the same.
std::vector<instruction> hand_over_values(std::vector<instruction> code);

// The value of a pure operator or function (no generator, no domain error), as a
// run computes it; the compiler folds constants with it.
double apply_pure(opcode op, double a, double b);

}  // namespace lumira
