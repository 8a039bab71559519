// Arbitrary bytes as equation text, evaluated by the reference interpreter and by
// the compiled form, each from a fresh state and from states kept across inputs
// (as a program keeps its own), with the host inputs taken from the input's length
// so that they vary. Both must agree on the return, the value bits, the errors in
// order, the letters and the seed; an empty first token must leave the result
// alone. The split run of a program that changes nothing (as Build Image runs it
// on several rows at once) must give the same value bits too.
#include "lumira/expression.h"
#include "lumira/expression_program.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class recorder : public lumira::expression_error_listener {
public:
    std::vector<lumira::expression_error> errors;
    void expression_error_reported(lumira::expression_error code) override { errors.push_back(code); }
};

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void check(bool holds)
{
    if (!holds) std::abort();
}

void compare(lumira::expression_state& interpreted, lumira::expression_state& compiled, const char* text)
{
    const double untouched = 12345.0;
    recorder interpreter_errors, compiled_errors;
    interpreted.set_error_listener(&interpreter_errors);
    compiled.set_error_listener(&compiled_errors);
    double a = untouched, b = untouched;
    const std::int16_t ra = lumira::interpret_expression(interpreted, text, a);
    const std::int16_t rb = lumira::evaluate_expression(compiled, text, b);
    interpreted.set_error_listener(nullptr);
    compiled.set_error_listener(nullptr);

    check(ra == 0 || ra == 1);
    check(ra != 0 || same_bits(a, untouched));
    check(ra == rb && same_bits(a, b));
    check(interpreter_errors.errors == compiled_errors.errors);
    check(interpreted.random_seed() == compiled.random_seed());
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        check(same_bits(interpreted.letter_variable(letter), compiled.letter_variable(letter)));
}

void compare_split(lumira::expression_state& state, const char* text)
{
    lumira::expression_runner staged(lumira::compile_expression(text));
    if (staged.changes_state()) return;
    staged.begin_outer(state, state.inputs);
    double expected = 3.5;
    lumira::interpret_expression(state, text, expected);
    check(same_bits(staged.evaluate_inner(state.inputs.X, state.inputs.UX, 3.5), expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<char> text(data, data + size);
    text.push_back('\0');

    lumira::expression_state fresh_interpreted, fresh_compiled;
    fresh_interpreted.inputs = fresh_compiled.inputs = {0.5, -3, 128, 64, 6.283185307179586, 1e-11};
    compare(fresh_interpreted, fresh_compiled, text.data());
    compare_split(fresh_interpreted, text.data());

    static lumira::expression_state kept_interpreted, kept_compiled;
    kept_interpreted.inputs.X = kept_compiled.inputs.X = static_cast<double>(size % 17) - 8.5;
    kept_interpreted.inputs.UX = kept_compiled.inputs.UX = static_cast<double>(size);
    compare(kept_interpreted, kept_compiled, text.data());
    return 0;
}
