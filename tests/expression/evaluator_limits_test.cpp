// Texts beyond the usual sizes: long tokens and function names, deep nesting, and
// the promise that an evaluation allocates nothing.
#include "allocation_counter.h"
#include "error_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace lumira {
namespace {

// Drives the compiled evaluator with extreme texts through evaluate(), which gathers the return,
// the value and the reported errors into one outcome. Tests that keep one state between calls rely
// on letters carrying over and on a failed text leaving no trace in the next. The two memory tests
// call the evaluators directly with no listener attached, because recording an error in a vector
// can itself allocate.
struct outcome {
    std::int16_t returns;
    double value;
    std::vector<expression_error> errors;
};

// The result starts at 42, so a text that writes no value is recognisable. The recorder is local,
// so it must be detached before the return or the caller's state would keep a dangling pointer.
outcome evaluate(expression_state& state, const std::string& text)
{
    test::error_recorder recorder;
    state.set_error_listener(&recorder);
    double result = 42.0;
    std::int16_t returns = evaluate_expression(state, text.c_str(), result);
    state.set_error_listener(nullptr);
    return {returns, result, recorder.errors};
}

TEST(evaluator_limits, long_tokens_are_read_in_full)
{
    expression_state state;
    EXPECT_EQ(evaluate(state, std::string(300, 'b') + " = 5").value, 5);
    EXPECT_EQ(state.letter_variable('B'), 5);
    // Reads back the letter B that the assignment above left in the same state.
    EXPECT_EQ(evaluate(state, std::string(300, 'b')).value, 5);
    EXPECT_EQ(evaluate(state, "1" + std::string(299, '0')).value, 1e299);
    // The token is 1e-401 scaled by 1e400, which is 0.1. The first factor underflows and the
    // second overflows a double, so the digits and the exponent must be combined before rounding.
    EXPECT_EQ(evaluate(state, "0." + std::string(400, '0') + "1e400").value, 0.1);
    EXPECT_EQ(evaluate(state, "1" + std::string(400, '0')).value, HUGE_VAL);
    // Without the exponent the value 1e-401 lies below the smallest denormal and rounds to zero.
    EXPECT_EQ(evaluate(state, "0." + std::string(400, '0') + "1").value, 0.0);
}

TEST(evaluator_limits, long_function_names_are_undefined_and_evaluate_their_argument)
{
    // "sqrtsqrt" begins with a known function and must not match on that prefix. An undefined
    // function yields 0, so the sum stays 1, while the assignment in its argument still runs. The
    // state is new for each name so that A cannot be left over from the previous one.
    for (const std::string& name : {std::string("sqrtsqrt"), std::string("abcdefg"), std::string(500, 'c')}) {
        expression_state state;
        outcome o = evaluate(state, "1+" + name + "(a=3)");
        EXPECT_EQ(o.value, 1) << name;
        EXPECT_EQ(o.errors, std::vector<expression_error>{EXPR_UNDEFINED_FUNCTION}) << name;
        EXPECT_EQ(state.letter_variable('A'), 3) << name;
    }
}

TEST(evaluator_limits, nesting_up_to_the_limit_is_evaluated)
{
    expression_state state;
    // One fewer parenthesis than the limit leaves a level for the expression around them.
    const int depth = max_expression_depth - 1;
    outcome o = evaluate(state, std::string(depth, '(') + "7" + std::string(depth, ')'));
    EXPECT_EQ(o.value, 7);
    EXPECT_TRUE(o.errors.empty());
}

// Past the limit one error is reported, the rest of the text is skipped (the later
// assignment never runs) and the levels already open complete.
TEST(evaluator_limits, nesting_past_the_limit_stops_with_one_error)
{
    expression_state state;
    std::string sum;
    // Sums group to the right, so each "1+" opens another level. The 2000 terms must exceed
    // max_expression_depth, and each level that opened adds its own 1, which makes the value equal
    // the limit.
    for (int i = 0; i < 2000; ++i) sum += "1+";
    outcome o = evaluate(state, sum + "1, a=5");
    EXPECT_EQ(o.returns, 1);
    EXPECT_EQ(o.value, max_expression_depth);
    EXPECT_EQ(o.errors, std::vector<expression_error>{EXPR_NESTING_TOO_DEEP});
    EXPECT_EQ(state.letter_variable('A'), 0);

    // No number is ever reached, so the caller's 42 remains. The depth of recursion must not
    // follow the length of the text.
    outcome parens = evaluate(state, std::string(1'000'000, '('));
    EXPECT_EQ(parens.value, 42);
    EXPECT_EQ(parens.errors, std::vector<expression_error>{EXPR_NESTING_TOO_DEEP});

    EXPECT_EQ(evaluate(state, "2*3").value, 6) << "the next call starts afresh";
}

// The interpreter never allocates; the compiled form allocates when a text is
// compiled and never again while the text stays in the state's cache.
TEST(evaluator_limits, evaluation_allocates_nothing_once_compiled)
{
    const std::string texts[] = {
        "(cos(ux)*cos(uy)+1)*120", "rnd(2)-1",  "abs(x)<1 ? 1 : 0", "a=2, a*x",
        "1" + std::string(300, '0'), "0." + std::string(200, '3'), std::string(200, 'q') + "(1)",
        std::string(5000, '('), "1e400+1e-400", "cos(1,2", "#",
    };
    double result = 0.0;
    expression_state interpreted;
    long before = test::allocations_so_far();
    for (const std::string& text : texts) interpret_expression(interpreted, text.c_str(), result);
    EXPECT_EQ(test::allocations_so_far() - before, 0) << "interpreter";

    expression_state compiled;
    // Works in batches no larger than the cache, since a larger batch would evict programs and
    // compile them again during the counted rounds. The first pass over a batch compiles it and
    // only the three repeats are counted.
    for (std::size_t first = 0; first < std::size(texts); first += expression_program_cache::capacity) {
        const std::size_t last = std::min(std::size(texts), first + expression_program_cache::capacity);
        for (std::size_t i = first; i < last; ++i) evaluate_expression(compiled, texts[i].c_str(), result);
        before = test::allocations_so_far();
        for (int round = 0; round < 3; ++round)
            for (std::size_t i = first; i < last; ++i) evaluate_expression(compiled, texts[i].c_str(), result);
        EXPECT_EQ(test::allocations_so_far() - before, 0) << "compiled, from text " << first;
    }

    before = test::allocations_so_far();
    // The volatile pointer keeps the compiler from removing the new and delete pair. Without this
    // check, a counter that never moved would pass all the zero comparisons above.
    int* volatile seen = new int(1);
    delete seen;
    EXPECT_EQ(test::allocations_so_far() - before, 1) << "the counter sees allocations";
}

// A text that cannot be compiled for want of memory is still evaluated, by the
// interpreter, with the same value, letters and random sequence.
TEST(evaluator_limits, no_memory_to_compile_still_gives_the_interpreters_result)
{
    const char* texts[] = {"(cos(ux)*cos(uy)+1)*120", "a=rnd(5), b=a*2, a+b", "sqrt(-1)+x", "cos(1,2"};
    expression_state compiled, interpreted;
    for (expression_state* s : {&compiled, &interpreted}) {
        s->inputs.X = 3;
        s->inputs.UX = 0.25;
    }
    for (const char* text : texts) {
        double by_compiled = -1.0, by_interpreter = -1.0;
        // Refusal covers only the evaluator call, because the test framework needs memory for its
        // own work.
        test::refuse_allocations(true);
        const std::int16_t got = evaluate_expression(compiled, text, by_compiled);
        test::refuse_allocations(false);
        const std::int16_t want = interpret_expression(interpreted, text, by_interpreter);
        EXPECT_EQ(got, want) << text;
        // The sign is checked separately because 0.0 == -0.0 holds, and NaN needs its own test
        // because it never equals itself. Both states live through all the texts, so a difference
        // in letters or seed would also carry into later ones.
        EXPECT_EQ(std::signbit(by_compiled), std::signbit(by_interpreter)) << text;
        EXPECT_TRUE(by_compiled == by_interpreter || (std::isnan(by_compiled) && std::isnan(by_interpreter))) << text;
        EXPECT_EQ(compiled.random_seed(), interpreted.random_seed()) << text;
        for (char letter = 'a'; letter <= 'z'; ++letter)
            EXPECT_EQ(compiled.letter_variable(letter), interpreted.letter_variable(letter)) << text << " " << letter;
    }
}

}  // namespace
}  // namespace lumira
