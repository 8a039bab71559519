// Running compiled programs. Each operation computes exactly what the interpreter
// computes for it (functions.cpp holds the rules both share).
#include "lumira/expression_program.h"
#include "functions.h"
#include "program_code.h"
#include "staging.h"

#include <algorithm>
#include <cmath>

namespace lumira {

double apply_pure(opcode op, double a, double b)
{
    switch (op) {
    case opcode::add: return a + b;
    case opcode::subtract: return a - b;
    case opcode::multiply: return a * b;
    case opcode::divide: return lumira::divide(a, b);
    case opcode::remainder: return remainder_of(a, b);
    case opcode::power: return std::pow(a, b);
    case opcode::logical_or: return lumira::logical_or(a, b);
    case opcode::logical_and: return lumira::logical_and(a, b);
    case opcode::less: return a < b ? 1.0 : 0.0;
    case opcode::less_equal: return a <= b ? 1.0 : 0.0;
    case opcode::greater: return a > b ? 1.0 : 0.0;
    case opcode::greater_equal: return a >= b ? 1.0 : 0.0;
    case opcode::equal: return a == b ? 1.0 : 0.0;
    case opcode::not_equal: return a != b ? 1.0 : 0.0;
    case opcode::negate: return -a;
    case opcode::fn_not: return a == 0.0 ? 1.0 : 0.0;
    case opcode::fn_cos: return std::cos(a);
    case opcode::fn_sin: return std::sin(a);
    case opcode::fn_tan: return std::tan(a);
    case opcode::fn_atan: return std::atan(a);
    case opcode::fn_exp: return std::exp(a);
    case opcode::fn_abs: return std::fabs(a);
    case opcode::fn_sqr: return a * a;
    default: return 0.0;  // not pure: never folded
    }
}

namespace {

// A checked function: its value, or 0.0 and the domain error.
void run_checked(const instruction& in, double* f, expression_error_listener* listener)
{
    const double v = f[in.a];
    bool ok = false;
    expression_error error = EXPR_SYNTAX_ERROR;
    double value = 0.0;
    switch (in.op) {
    case opcode::fn_acos: ok = v >= -1.0 && v <= 1.0; if (ok) value = std::acos(v); error = EXPR_INVALID_ACOS; break;
    case opcode::fn_asin: ok = v >= -1.0 && v <= 1.0; if (ok) value = std::asin(v); error = EXPR_INVALID_ASIN; break;
    case opcode::fn_ln: ok = v > 0.0; if (ok) value = std::log(v); error = EXPR_INVALID_LN; break;
    case opcode::fn_log: ok = v > 0.0; if (ok) value = std::log10(v); error = EXPR_INVALID_LN; break;
    default: ok = v >= 0.0; if (ok) value = std::sqrt(v); error = EXPR_NEGATIVE_SQRT; break;
    }
    f[in.dst] = value;
    if (!ok && in.reports && listener) listener->expression_error_reported(error);
}

}  // namespace

// Threaded dispatch: every operation ends with its own jump to the next one, which
// the processor predicts far better than one shared jump at the top of a loop. The
// code ends with finish, whose operand is the value of the run. What a run may
// touch besides its frame comes in registers: the letters, the generator's seed and
// the listener (null: errors go nowhere).
[[gnu::noinline]] double run_code(const instruction* p, double* f, std::array<double, 26>* letters,
                                  std::uint32_t* seed, expression_error_listener* listener)
{
    static const void* const operations[] = {
        &&op_move, &&op_load_letter, &&op_store_letter, &&op_report, &&op_add, &&op_subtract, &&op_multiply,
        &&op_divide, &&op_remainder, &&op_power, &&op_logical_or, &&op_logical_and, &&op_less, &&op_less_equal,
        &&op_greater, &&op_greater_equal, &&op_equal, &&op_not_equal, &&op_negate, &&op_select, &&op_not,
        &&op_cos, &&op_sin, &&op_tan, &&op_atan, &&op_exp, &&op_abs, &&op_sqr, &&op_checked, &&op_checked,
        &&op_checked, &&op_checked, &&op_checked, &&op_rnd, &&op_finish,
    };
    static_assert(sizeof operations / sizeof operations[0] == static_cast<std::size_t>(opcode::finish) + 1);
#define LUMIRA_NEXT                                                   \
    do {                                                              \
        ++p;                                                          \
        goto* operations[static_cast<std::size_t>(p->op)];            \
    } while (false)

    goto* operations[static_cast<std::size_t>(p->op)];
op_move: f[p->dst] = f[p->a]; LUMIRA_NEXT;
op_load_letter: f[p->dst] = (*letters)[p->a]; LUMIRA_NEXT;
op_store_letter: (*letters)[p->b] = f[p->a]; LUMIRA_NEXT;
op_report:
    if (listener) listener->expression_error_reported(static_cast<expression_error>(p->a));
    LUMIRA_NEXT;
op_add: f[p->dst] = f[p->a] + f[p->b]; LUMIRA_NEXT;
op_subtract: f[p->dst] = f[p->a] - f[p->b]; LUMIRA_NEXT;
op_multiply: f[p->dst] = f[p->a] * f[p->b]; LUMIRA_NEXT;
op_divide: f[p->dst] = lumira::divide(f[p->a], f[p->b]); LUMIRA_NEXT;
op_remainder: f[p->dst] = remainder_of(f[p->a], f[p->b]); LUMIRA_NEXT;
op_power: f[p->dst] = std::pow(f[p->a], f[p->b]); LUMIRA_NEXT;
op_logical_or: f[p->dst] = lumira::logical_or(f[p->a], f[p->b]); LUMIRA_NEXT;
op_logical_and: f[p->dst] = lumira::logical_and(f[p->a], f[p->b]); LUMIRA_NEXT;
op_less: f[p->dst] = f[p->a] < f[p->b] ? 1.0 : 0.0; LUMIRA_NEXT;
op_less_equal: f[p->dst] = f[p->a] <= f[p->b] ? 1.0 : 0.0; LUMIRA_NEXT;
op_greater: f[p->dst] = f[p->a] > f[p->b] ? 1.0 : 0.0; LUMIRA_NEXT;
op_greater_equal: f[p->dst] = f[p->a] >= f[p->b] ? 1.0 : 0.0; LUMIRA_NEXT;
op_equal: f[p->dst] = f[p->a] == f[p->b] ? 1.0 : 0.0; LUMIRA_NEXT;
op_not_equal: f[p->dst] = f[p->a] != f[p->b] ? 1.0 : 0.0; LUMIRA_NEXT;
op_negate: f[p->dst] = -f[p->a]; LUMIRA_NEXT;
op_select: f[p->dst] = f[p->a] != 0.0 ? f[p->b] : f[p->c]; LUMIRA_NEXT;
op_not: f[p->dst] = f[p->a] == 0.0 ? 1.0 : 0.0; LUMIRA_NEXT;
op_cos: f[p->dst] = std::cos(f[p->a]); LUMIRA_NEXT;
op_sin: f[p->dst] = std::sin(f[p->a]); LUMIRA_NEXT;
op_tan: f[p->dst] = std::tan(f[p->a]); LUMIRA_NEXT;
op_atan: f[p->dst] = std::atan(f[p->a]); LUMIRA_NEXT;
op_exp: f[p->dst] = std::exp(f[p->a]); LUMIRA_NEXT;
op_abs: f[p->dst] = std::fabs(f[p->a]); LUMIRA_NEXT;
op_sqr: f[p->dst] = f[p->a] * f[p->a]; LUMIRA_NEXT;
op_checked: run_checked(*p, f, listener); LUMIRA_NEXT;
op_rnd: f[p->dst] = f[p->a] * draw_random(*seed) / 32767; LUMIRA_NEXT;
op_finish: return f[p->a];
#undef LUMIRA_NEXT
}

namespace {

constexpr double host_inputs::* input_members[input_slots] = {
    &host_inputs::X, &host_inputs::Y, &host_inputs::SX, &host_inputs::SY, &host_inputs::UX, &host_inputs::UY,
};

}  // namespace

expression_runner::expression_runner(std::shared_ptr<const expression_program> program)
    : program_(std::move(program)),
      code_(program_->code.data()),
      result_register_(program_->result_register()),
      value_index_(program_->value_index),
      empty_(program_->empty),
      value_only_(program_->code.size() == 1),
      frame_(program_->frame_size(), 0.0)
{
    std::copy(program_->constants.begin(), program_->constants.end(), frame_.begin() + input_slots);
    for (std::uint8_t i = 0; i < input_slots; ++i)
        if (program_->inputs_read & (1u << i)) inputs_read_[input_count_++] = i;
}

bool expression_runner::draws_random() const { return program_->draws_random; }
bool expression_runner::assigns_letter() const { return program_->assigns_letter; }
bool expression_runner::may_report_error() const { return program_->may_report; }

std::int16_t expression_runner::evaluate(expression_state& state, double& result)
{
    if (empty_) return 0;
    // A text that is one name or number has no code but finish: its value is read
    // in place.
    if (value_only_) {
        if (value_index_ < input_slots)
            result = state.inputs.*input_members[value_index_];
        else if (value_index_ != result_register_)
            result = frame_[value_index_];
        return 1;
    }
    double* f = frame_.data();
    // Only the inputs the program reads: most read one or two.
    for (unsigned k = 0; k < input_count_; ++k) {
        const unsigned i = inputs_read_[k];
        f[i] = state.inputs.*input_members[i];
    }
    f[result_register_] = result;
    result = run_code(code_, f, &state.letter_variables_, &state.random_seed_, state.error_listener_);
    return 1;
}

void expression_runner::begin_outer(const expression_state& state, const host_inputs& inputs)
{
    if (!staged_) {
        staged_ = std::make_shared<const staged_code>(stage_for_inner_loop(*program_));
        frame_.resize(staged_->frame_size, 0.0);
    }
    double* f = frame_.data();
    for (std::uint32_t i = 0; i < input_slots; ++i) f[i] = inputs.*input_members[i];
    letters_ = state.letter_variables_;
    std::uint32_t unused_seed = 0;
    run_code(staged_->outer.data(), f, &letters_, &unused_seed, nullptr);
}

double expression_runner::evaluate_inner(double x, double ux, double result)
{
    if (empty_) return result;
    double* f = frame_.data();
    f[input_X] = x;
    f[input_UX] = ux;
    f[result_register_] = result;
    std::uint32_t unused_seed = 0;
    return run_code(staged_->inner.data(), f, &letters_, &unused_seed, nullptr);
}

}  // namespace lumira
