// Equations compiled once and run many times.
//
// `compile_expression` turns a text into an immutable program; an
// `expression_runner` runs one program with a frame of its own. Running gives
// exactly what `interpret_expression` gives for the same text: the same value
// bits, the same errors in the same order, the same letter variables and random
// draws. A program may be shared by several runners on several threads; a runner
// belongs to one thread.
#pragma once

#include "lumira/expression.h"

#include <memory>
#include <vector>

namespace lumira {

class expression_program;
struct instruction;

// Every text compiles; an empty first token gives a program whose runs return 0.
std::shared_ptr<const expression_program> compile_expression(const char* text);

// A program split for a double loop: the part that depends neither on the inputs
// that change in the inner loop nor on anything a run changes, run once per outer
// step, and the rest, run at every inner step.
struct staged_code;

class expression_runner {
public:
    explicit expression_runner(std::shared_ptr<const expression_program> program);

    // As evaluate_expression with the compiled text. Inline: callers run it at every
    // pixel or sample, and the call would cost as much as a short program.
    std::int16_t evaluate(expression_state& state, double& result)
    {
        if (!runs_code_) [[unlikely]] {
            // An empty text leaves the result alone; a text that is one name or
            // number has no code but finish, and its value is read in place.
            if (empty_) return 0;
            if (value_index_ < input_slots_)
                result = state.inputs.*input_members[value_index_];
            else if (value_index_ != result_register_)
                result = frame_[value_index_];
            return 1;
        }
        double* f = frame_.data();
        // Only the inputs the program reads: most read one or two.
        const unsigned count = input_count_;
        for (unsigned k = 0; k < count; ++k) {
            const unsigned i = inputs_read_[k];
            f[i] = state.inputs.*input_members[i];
        }
        f[result_register_] = result;
        result = run_code(code_, f, state);
        return 1;
    }

    bool draws_random() const;
    bool assigns_letter() const;
    bool may_report_error() const;
    // Runs that neither draw nor assign change nothing in the state, so their order
    // does not matter: such a program may run on several threads at once, each
    // with its own runner (begin_outer, evaluate_inner).
    bool changes_state() const { return draws_random() || assigns_letter(); }

    // For programs that do not change the state, when no error listener would be
    // told anything, in a double loop whose inner loop changes only X and UX:
    // `begin_outer` runs the part that depends neither on them nor on the caller's
    // result (reading the letter variables of `state` and all six `inputs`), and
    // `evaluate_inner` the rest, returning what evaluate_expression would leave in
    // a result that held `result` before (unchanged for an empty text). Nothing is
    // reported and nothing in `state` is written.
    void begin_outer(const expression_state& state, const host_inputs& inputs);
    double evaluate_inner(double x, double ux, double result);

private:
    std::shared_ptr<const expression_program> program_;
    // Copied from the program so that a call reaches them without a second hop.
    const instruction* code_ = nullptr;
    std::uint32_t result_register_ = 0;
    std::uint32_t value_index_ = 0;
    bool empty_ = true;
    bool runs_code_ = false;  // neither empty nor finish alone
    std::uint8_t input_count_ = 0;
    std::array<std::uint8_t, 6> inputs_read_{};  // the host inputs the program reads, in frame order
    std::vector<double> frame_;  // inputs, constants (loaded once), registers
    std::shared_ptr<const staged_code> staged_;  // made by the first begin_outer
    // What split runs may touch: the state's letters, copied by begin_outer, and a
    // seed and listener of their own, so that nothing of the state is written.
    struct staged_effects {
        std::array<double, 26> letter_variables_{};
        std::uint32_t random_seed_ = 0;
        expression_error_listener* error_listener_ = nullptr;
    };
    staged_effects staged_effects_;

    // The host inputs in frame order.
    static constexpr std::uint32_t input_slots_ = 6;
    static constexpr double host_inputs::* input_members[input_slots_] = {
        &host_inputs::X, &host_inputs::Y, &host_inputs::SX, &host_inputs::SY, &host_inputs::UX, &host_inputs::UY,
    };

    template <class Effects>
    static double run_code(const instruction* p, double* f, Effects& effects);
};

extern template double expression_runner::run_code<expression_state>(const instruction*, double*,
                                                                     expression_state&);

}  // namespace lumira
