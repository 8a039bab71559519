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

    // As evaluate_expression with the compiled text.
    std::int16_t evaluate(expression_state& state, double& result);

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

    template <class Effects>
    static double run_code(const instruction* p, double* f, Effects& effects);
};

}  // namespace lumira
