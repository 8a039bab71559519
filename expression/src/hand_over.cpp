// An instruction whose operand is the value the instruction before it has just
// written reads it from a register: the store and the load that would wait for it
// leave the path from the inputs to the result. Only the operand's source changes,
// never the order of operands, so every value keeps its bits.
#include "program_code.h"

namespace lumira {

namespace {

bool writes_value(opcode op)
{
    return op != opcode::store_letter && op != opcode::report && op != opcode::finish && op != opcode::finish_held;
}

// The variant that takes operand a from the register, or op itself when none.
opcode held_a(opcode op)
{
    switch (op) {
    case opcode::finish: return opcode::finish_held;
    case opcode::negate: return opcode::negate_held;
    case opcode::fn_not: return opcode::not_held;
    case opcode::fn_cos: return opcode::cos_held;
    case opcode::fn_sin: return opcode::sin_held;
    case opcode::fn_tan: return opcode::tan_held;
    case opcode::fn_atan: return opcode::atan_held;
    case opcode::fn_exp: return opcode::exp_held;
    case opcode::fn_abs: return opcode::abs_held;
    case opcode::fn_sqr: return opcode::sqr_held;
    case opcode::add: return opcode::add_held_a;
    case opcode::subtract: return opcode::subtract_held_a;
    case opcode::multiply: return opcode::multiply_held_a;
    case opcode::less: return opcode::less_held_a;
    case opcode::greater: return opcode::greater_held_a;
    default: return op;
    }
}

opcode held_b(opcode op)
{
    switch (op) {
    case opcode::add: return opcode::add_held_b;
    case opcode::subtract: return opcode::subtract_held_b;
    case opcode::multiply: return opcode::multiply_held_b;
    default: return op;
    }
}

}  // namespace

std::vector<instruction> hand_over_values(std::vector<instruction> code)
{
    for (std::size_t i = 1; i < code.size(); ++i) {
        const instruction& before = code[i - 1];
        instruction& in = code[i];
        if (!writes_value(before.op)) continue;
        if (reads_frame_a(in.op) && in.a == before.dst && held_a(in.op) != in.op)
            in.op = held_a(in.op);
        else if (reads_frame_b(in.op) && in.b == before.dst)
            in.op = held_b(in.op);
    }
    return code;
}

}  // namespace lumira
