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

// The NaN an operation on a and b gives: a's if a is one, else b's, else the new
// one it made. Adding a NaN to itself quiets it as any operation would.
double nan_of(double a, double b, double made)
{
    if (a != a) return a + a;
    if (b != b) return b + b;
    return made;
}

}  // namespace

// Threaded dispatch: every operation ends with its own jump to the next one, which
// the processor predicts far better than one shared jump at the top of a loop. The
// code ends with finish, whose operand is the value of the run. What a run may
// touch besides its frame is reached through one pointer, `effects`: the state, or
// the runner's copies for split runs. Every operation that writes a value also
// leaves it in `held`, where the _held operations take it from.
template <class Effects>
[[gnu::noinline]] double expression_runner::run_code(const instruction* p, double* f, Effects& effects)
{
    static const void* const operations[] = {
        &&op_move, &&op_load_letter, &&op_store_letter, &&op_report, &&op_add, &&op_subtract, &&op_multiply,
        &&op_divide, &&op_remainder, &&op_power, &&op_logical_or, &&op_logical_and, &&op_less, &&op_less_equal,
        &&op_greater, &&op_greater_equal, &&op_equal, &&op_not_equal, &&op_negate, &&op_select, &&op_not,
        &&op_cos, &&op_sin, &&op_tan, &&op_atan, &&op_exp, &&op_abs, &&op_sqr, &&op_checked, &&op_checked,
        &&op_checked, &&op_checked, &&op_checked, &&op_rnd, &&op_finish,
        &&op_finish_held, &&op_negate_held, &&op_not_held, &&op_cos_held, &&op_sin_held, &&op_tan_held,
        &&op_atan_held, &&op_exp_held, &&op_abs_held, &&op_sqr_held, &&op_add_held_a, &&op_add_held_b,
        &&op_subtract_held_a, &&op_subtract_held_b, &&op_multiply_held_a, &&op_multiply_held_b,
        &&op_less_held_a, &&op_greater_held_a,
    };
    static_assert(sizeof operations / sizeof operations[0] == static_cast<std::size_t>(opcode::greater_held_a) + 1);
#define LUMIRA_NEXT                                                   \
    do {                                                              \
        ++p;                                                          \
        goto* operations[static_cast<std::size_t>(p->op)];            \
    } while (false)
#define LUMIRA_WRITE(value)                                           \
    do {                                                              \
        held = (value);                                               \
        f[p->dst] = held;                                             \
        LUMIRA_NEXT;                                                  \
    } while (false)

    double held = 0.0;
    goto* operations[static_cast<std::size_t>(p->op)];
op_move: LUMIRA_WRITE(f[p->a]);
op_load_letter: LUMIRA_WRITE(effects.letter_variables_[p->a]);
op_store_letter: effects.letter_variables_[p->b] = f[p->a]; LUMIRA_NEXT;
op_report:
    if (effects.error_listener_)
        effects.error_listener_->expression_error_reported(static_cast<expression_error>(p->a));
    LUMIRA_NEXT;
op_add: LUMIRA_WRITE(f[p->a] + f[p->b]);
op_subtract: LUMIRA_WRITE(f[p->a] - f[p->b]);
op_multiply: LUMIRA_WRITE(f[p->a] * f[p->b]);
op_divide: LUMIRA_WRITE(lumira::divide(f[p->a], f[p->b]));
op_remainder: LUMIRA_WRITE(remainder_of(f[p->a], f[p->b]));
op_power: LUMIRA_WRITE(std::pow(f[p->a], f[p->b]));
op_logical_or: LUMIRA_WRITE(lumira::logical_or(f[p->a], f[p->b]));
op_logical_and: LUMIRA_WRITE(lumira::logical_and(f[p->a], f[p->b]));
op_less: LUMIRA_WRITE(f[p->a] < f[p->b] ? 1.0 : 0.0);
op_less_equal: LUMIRA_WRITE(f[p->a] <= f[p->b] ? 1.0 : 0.0);
op_greater: LUMIRA_WRITE(f[p->a] > f[p->b] ? 1.0 : 0.0);
op_greater_equal: LUMIRA_WRITE(f[p->a] >= f[p->b] ? 1.0 : 0.0);
op_equal: LUMIRA_WRITE(f[p->a] == f[p->b] ? 1.0 : 0.0);
op_not_equal: LUMIRA_WRITE(f[p->a] != f[p->b] ? 1.0 : 0.0);
op_negate: LUMIRA_WRITE(-f[p->a]);
op_select: LUMIRA_WRITE(f[p->a] != 0.0 ? f[p->b] : f[p->c]);
op_not: LUMIRA_WRITE(f[p->a] == 0.0 ? 1.0 : 0.0);
op_cos: LUMIRA_WRITE(std::cos(f[p->a]));
op_sin: LUMIRA_WRITE(std::sin(f[p->a]));
op_tan: LUMIRA_WRITE(std::tan(f[p->a]));
op_atan: LUMIRA_WRITE(std::atan(f[p->a]));
op_exp: LUMIRA_WRITE(std::exp(f[p->a]));
op_abs: LUMIRA_WRITE(std::fabs(f[p->a]));
op_sqr: LUMIRA_WRITE(f[p->a] * f[p->a]);
op_checked: run_checked(*p, f, effects.error_listener_); held = f[p->dst]; LUMIRA_NEXT;
op_rnd: LUMIRA_WRITE(f[p->a] * draw_random(effects.random_seed_) / 32767);
op_finish: return f[p->a];
op_finish_held: return held;
op_negate_held: LUMIRA_WRITE(-held);
op_not_held: LUMIRA_WRITE(held == 0.0 ? 1.0 : 0.0);
op_cos_held: LUMIRA_WRITE(std::cos(held));
op_sin_held: LUMIRA_WRITE(std::sin(held));
op_tan_held: LUMIRA_WRITE(std::tan(held));
op_atan_held: LUMIRA_WRITE(std::atan(held));
op_exp_held: LUMIRA_WRITE(std::exp(held));
op_abs_held: LUMIRA_WRITE(std::fabs(held));
op_sqr_held: LUMIRA_WRITE(held * held);
// The compiler may put either operand first in a commutative operation, and of two
// NaNs the first operand's is the result: a NaN result is made again so that a's
// NaN wins over b's, as in the plain operation.
op_add_held_a: {
    const double a = held, b = f[p->b], sum = a + b;
    LUMIRA_WRITE(sum == sum ? sum : nan_of(a, b, sum));
}
op_add_held_b: {
    const double a = f[p->a], b = held, sum = a + b;
    LUMIRA_WRITE(sum == sum ? sum : nan_of(a, b, sum));
}
op_multiply_held_a: {
    const double a = held, b = f[p->b], product = a * b;
    LUMIRA_WRITE(product == product ? product : nan_of(a, b, product));
}
op_multiply_held_b: {
    const double a = f[p->a], b = held, product = a * b;
    LUMIRA_WRITE(product == product ? product : nan_of(a, b, product));
}
op_subtract_held_a: LUMIRA_WRITE(held - f[p->b]);
op_subtract_held_b: LUMIRA_WRITE(f[p->a] - held);
op_less_held_a: LUMIRA_WRITE(held < f[p->b] ? 1.0 : 0.0);
op_greater_held_a: LUMIRA_WRITE(held > f[p->b] ? 1.0 : 0.0);
#undef LUMIRA_WRITE
#undef LUMIRA_NEXT
}

expression_runner::expression_runner(std::shared_ptr<const expression_program> program)
    : program_(std::move(program)),
      code_(program_->runnable.data()),
      result_register_(program_->result_register()),
      value_index_(program_->value_index),
      empty_(program_->empty),
      runs_code_(!program_->empty && program_->code.size() > 1),
      frame_(program_->frame_size(), 0.0)
{
    std::copy(program_->constants.begin(), program_->constants.end(), frame_.begin() + input_slots);
    for (std::uint8_t i = 0; i < input_slots; ++i)
        if (program_->inputs_read & (1u << i)) inputs_read_[input_count_++] = i;
}

bool expression_runner::draws_random() const { return program_->draws_random; }
bool expression_runner::assigns_letter() const { return program_->assigns_letter; }
bool expression_runner::may_report_error() const { return program_->may_report; }

// Callers outside this file run the one taking the state (evaluate, inline).
template double expression_runner::run_code<expression_state>(const instruction*, double*, expression_state&);

void expression_runner::begin_outer(const expression_state& state, const host_inputs& inputs)
{
    if (!staged_) {
        staged_ = std::make_shared<const staged_code>(stage_for_inner_loop(*program_));
        frame_.resize(staged_->frame_size, 0.0);
    }
    double* f = frame_.data();
    for (std::uint32_t i = 0; i < input_slots; ++i) f[i] = inputs.*input_members[i];
    staged_effects_.letter_variables_ = state.letter_variables_;
    staged_effects_.random_seed_ = 0;
    run_code(staged_->outer.data(), f, staged_effects_);
}

double expression_runner::evaluate_inner(double x, double ux, double result)
{
    if (empty_) return result;
    double* f = frame_.data();
    f[input_X] = x;
    f[input_UX] = ux;
    f[result_register_] = result;
    staged_effects_.random_seed_ = 0;
    return run_code(staged_->inner.data(), f, staged_effects_);
}

}  // namespace lumira
