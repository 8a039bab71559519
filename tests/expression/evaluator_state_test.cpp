// The state a program keeps for its whole run: letter variables, host inputs and
// the random sequence carry over from one evaluation to the next.
#include "error_recorder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumira {
namespace {

double evaluate(expression_state& state, const char* text)
{
    double result = 0.0;
    EXPECT_EQ(evaluate_expression(state, text, result), 1) << text;
    return result;
}

TEST(evaluator_state, letter_variables_carry_over_until_assigned_again)
{
    expression_state state;
    state.inputs.X = 3;
    EXPECT_EQ(evaluate(state, "a=2, a*x"), 6);
    state.inputs.X = 5;
    EXPECT_EQ(evaluate(state, "a*x"), 10);
    EXPECT_EQ(evaluate(state, "abs(x)"), 5);
    EXPECT_EQ(evaluate(state, "a"), 2);
    EXPECT_EQ(evaluate(state, "alpha=7"), 7);
    EXPECT_EQ(evaluate(state, "a*x"), 35);
}

TEST(evaluator_state, assignment_to_a_host_input_name_writes_its_letter)
{
    expression_state state;
    state.inputs.X = 1;
    EXPECT_EQ(evaluate(state, "x = 3, x"), 1);
    EXPECT_EQ(evaluate(state, "xx"), 3);
    EXPECT_EQ(evaluate(state, "x"), 1);
    EXPECT_EQ(state.inputs.X, 1);
}

TEST(evaluator_state, host_inputs_are_read_by_whole_name_in_any_case)
{
    expression_state state;
    state.inputs = {0.5, 5, 1, 2, 3, 4};  // X, Y, SX, SY, UX, UY
    EXPECT_EQ(evaluate(state, "sx*1000+Sy*100+uX*10+UY+y/10+X"), 1235);
    EXPECT_EQ(evaluate(state, "sxx+uyy+xy"), 0) << "longer names are letter variables";
}

TEST(evaluator_state, random_draws_follow_the_fixed_sequence_in_both_branches)
{
    expression_state state;
    EXPECT_EQ(evaluate(state, "rnd(2)-1"), 2.0 * 346 / 32767 - 1);
    EXPECT_EQ(evaluate(state, "rnd(2)-1"), 2.0 * 130 / 32767 - 1);

    expression_state fresh;
    EXPECT_EQ(evaluate(fresh, "0 ? rnd(1) : 5"), 5);  // draws 346 all the same
    EXPECT_EQ(evaluate(fresh, "rnd(32767)"), 130);
}

TEST(evaluator_state, result_written_by_the_list_carries_into_an_unreadable_start)
{
    expression_state state;
    double result = 0.0;
    evaluate_expression(state, "4", result);
    evaluate_expression(state, "*2+1", result);
    EXPECT_EQ(result, 9);
    EXPECT_EQ(evaluate_expression(state, "", result), 0);
    EXPECT_EQ(result, 9);
}

// The equations the programs ship agree with the same formulas written in C++
// (to a few units in the last place: the compiler may fold the C++ side itself).
TEST(evaluator_state, shipped_equations_match_their_plain_formulas)
{
    expression_state state;
    test::error_recorder recorder;
    state.set_error_listener(&recorder);
    for (double x : {-6.283185307179586, -2.5, -1.0, -0.25, 0.0, 0.75, 1.0, 3.0, 6.1}) {
        state.inputs.X = x;
        EXPECT_DOUBLE_EQ(evaluate(state, "cos(x)"), std::cos(x));
        EXPECT_DOUBLE_EQ(evaluate(state, "cos(x)+cos(2*x)"), std::cos(x) + std::cos(2 * x));
        EXPECT_DOUBLE_EQ(evaluate(state, "cos(x)+cos(2*x)+cos(4*x)"), std::cos(x) + (std::cos(2 * x) + std::cos(4 * x)));
        EXPECT_DOUBLE_EQ(evaluate(state, "abs(x)<1 ? 1 : 0"), std::fabs(x) < 1 ? 1 : 0);
        EXPECT_DOUBLE_EQ(evaluate(state, "sin(x*x)"), std::sin(x * x));
        EXPECT_DOUBLE_EQ(evaluate(state, "sin(x)+cos(x)"), std::sin(x) + std::cos(x));
        EXPECT_DOUBLE_EQ(evaluate(state, "x-(x%1)"), std::trunc(x));
        EXPECT_DOUBLE_EQ(evaluate(state, "x"), x);
        state.inputs.UX = x;
        state.inputs.UY = 0.5 * x;
        EXPECT_DOUBLE_EQ(evaluate(state, "(cos(ux)*cos(uy)+1)*120"), (std::cos(x) * std::cos(0.5 * x) + 1) * 120);
    }
    EXPECT_TRUE(recorder.errors.empty());
}

}  // namespace
}  // namespace lumira
