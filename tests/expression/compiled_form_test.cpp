// The compiled form against the reference interpreter: random equations, well and
// ill formed, with changing host inputs; each call must give the same return, the
// same value bits, the same errors in the same order, the same letters and seed.
#include "equation_generator.h"
#include "error_recorder.h"
#include "lumira/expression_program.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace lumira {
namespace {

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

host_inputs random_inputs(std::mt19937& rng)
{
    const double special[] = {0.0, -0.0, 1.0, -1.0, 0.5, -2.5, 1e-11, 65536.0, 1e300, 128.0, 6.283185307179586};
    auto value = [&]() {
        if (rng() % 3 == 0) return special[rng() % std::size(special)];
        return std::uniform_real_distribution<double>(-20.0, 20.0)(rng);
    };
    return {value(), value(), value(), value(), value(), value()};
}

// Runs both evaluators over one text from the same state, then compares everything
// a caller or a later call can see. Returns false after the first difference.
bool same_outcome(expression_state& interpreted, expression_state& compiled, const std::string& text,
                  const host_inputs& inputs, double previous)
{
    test::error_recorder interpreter_errors, compiled_errors;
    interpreted.set_error_listener(&interpreter_errors);
    compiled.set_error_listener(&compiled_errors);
    interpreted.inputs = compiled.inputs = inputs;
    double a = previous, b = previous;
    const std::int16_t ra = interpret_expression(interpreted, text.c_str(), a);
    const std::int16_t rb = evaluate_expression(compiled, text.c_str(), b);
    interpreted.set_error_listener(nullptr);
    compiled.set_error_listener(nullptr);

    EXPECT_EQ(ra, rb) << text;
    EXPECT_EQ(bits(a), bits(b)) << text << ": " << a << " against " << b << " at x = " << inputs.X;
    EXPECT_EQ(interpreter_errors.errors, compiled_errors.errors) << text;
    EXPECT_EQ(interpreted.random_seed(), compiled.random_seed()) << text;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        EXPECT_EQ(bits(interpreted.letter_variable(letter)), bits(compiled.letter_variable(letter)))
            << text << ", letter " << letter;
    return !::testing::Test::HasFailure();
}

TEST(compiled_form, matches_the_interpreter_on_random_equations)
{
    test::equation_generator generator(20261225);
    std::mt19937 rng(7);
    // One pair of states for the whole run, as a program keeps one: letters and
    // the seed carry from equation to equation on both sides.
    expression_state interpreted, compiled;
    for (int n = 0; n < 20000; ++n) {
        const std::string text = generator.next();
        for (int call = 0; call < 3; ++call) {
            const double previous = call == 2 ? std::numeric_limits<double>::quiet_NaN() : call * 7.25 - 1;
            ASSERT_TRUE(same_outcome(interpreted, compiled, text, random_inputs(rng), previous));
        }
    }
}

TEST(compiled_form, matches_the_interpreter_at_the_limits)
{
    std::string sum, product, parens;
    for (int i = 0; i < 700; ++i) sum += "a=1+";
    for (int i = 0; i < 3000; ++i) product += "x*";
    for (int i = 0; i < 520; ++i) parens += "(sqrt(-1)+";
    const std::string texts[] = {
        sum + "1, b=2",
        product + "2",
        parens + "1",
        std::string(511, '(') + "ln(0)" + std::string(511, ')'),
        std::string(512, '(') + "ln(0)" + std::string(512, ')'),
        "1 ? rnd(1) : rnd(2), rnd(3)",
        "*2, -, cos(), rnd()",
        std::string(300, 'b') + "=5, " + std::string(300, 'b') + "*x",
        "1" + std::string(400, '0') + "-" + "1" + std::string(400, '0'),
        "0 ? (a=1) : (b=2), a<b<c, a=b==c",
        "#", "", "   ",
    };
    std::mt19937 rng(3);
    expression_state interpreted, compiled;
    for (const std::string& text : texts)
        for (int call = 0; call < 2; ++call)
            ASSERT_TRUE(same_outcome(interpreted, compiled, text, random_inputs(rng), 42.0 + call));
}

// Of two NaNs the first operand's is the result, and NaNs of both signs arise (0*inf
// and its negation): sums, products and differences whose operands come from the
// instruction just before, first or second, keep the interpreter's bits.
TEST(compiled_form, nans_meeting_in_an_operation_keep_the_interpreters_bits)
{
    const char* texts[] = {
        "0*x + -(0*x)", "-(0*x) + 0*x", "(0*x) * -(0*x)", "-(0*x) * (0*x)", "0*x - -(0*x)", "-(0*x) - 0*x",
        "0*x + y", "y + 0*x", "0*x * y", "y * (0*x)", "0*x - y", "y - 0*x", "sqr(0*x) + y", "y + abs(0*x)",
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    expression_state interpreted, compiled;
    for (const char* text : texts)
        for (double y : {nan, -nan, 1.0}) {
            host_inputs in;
            in.X = std::numeric_limits<double>::infinity();
            in.Y = y;
            ASSERT_TRUE(same_outcome(interpreted, compiled, text, in, 0.0));
        }
}

// A text edited in place is a new text: the cache is keyed by content, and a text
// pushed out of the cache compiles again to the same program.
TEST(compiled_form, cache_follows_the_text_not_its_buffer)
{
    expression_state state;
    char text[16] = "x+1";
    state.inputs.X = 2;
    double result = 0.0;
    evaluate_expression(state, text, result);
    EXPECT_EQ(result, 3);
    std::strcpy(text, "x*5");
    evaluate_expression(state, text, result);
    EXPECT_EQ(result, 10);

    for (std::size_t i = 0; i <= expression_program_cache::capacity; ++i)
        evaluate_expression(state, std::to_string(i).c_str(), result);
    evaluate_expression(state, "x+1", result);
    EXPECT_EQ(result, 3);
}

// A program that changes nothing, split into a per-row and a per-pixel part as a
// host runs it on several rows at once, gives the interpreter's value bits (no
// listener: such runs report nothing).
TEST(compiled_form, split_runs_match_the_interpreter)
{
    test::equation_generator generator(99);
    std::mt19937 rng(11);
    int checked = 0;
    expression_state reference;
    for (int n = 0; n < 6000; ++n) {
        const std::string text = generator.next();
        expression_runner staged(compile_expression(text.c_str()));
        if (staged.changes_state()) continue;
        ++checked;
        for (int row = 0; row < 3; ++row) {
            host_inputs in = random_inputs(rng);
            staged.begin_outer(reference, in);
            for (int column = 0; column < 3; ++column) {
                in.X = column;
                in.UX = std::uniform_real_distribution<double>(-7, 7)(rng);
                const double previous = column - 0.5;
                reference.inputs = in;
                double expected = previous;
                interpret_expression(reference, text.c_str(), expected);
                ASSERT_EQ(bits(staged.evaluate_inner(in.X, in.UX, previous)), bits(expected)) << text;
            }
        }
    }
    EXPECT_GT(checked, 1000) << "the generator gives enough programs that change nothing";
}

TEST(compiled_form, tells_what_a_program_changes)
{
    struct row {
        const char* text;
        bool draws, assigns, reports;
    };
    const row rows[] = {
        {"(cos(ux)*cos(uy)+1)*120", false, false, false},
        {"rnd(2)-1", true, false, false},
        {"0 ? a=1 : 2", false, true, false},
        {"sqrt(x)", false, false, true},
        {"cos(x", false, false, true},
        {"x == 1", false, false, false},
    };
    for (const row& r : rows) {
        expression_runner runner(compile_expression(r.text));
        EXPECT_EQ(runner.draws_random(), r.draws) << r.text;
        EXPECT_EQ(runner.assigns_letter(), r.assigns) << r.text;
        EXPECT_EQ(runner.may_report_error(), r.reports) << r.text;
    }
}

}  // namespace
}  // namespace lumira
