// One table of texts with their inputs, the value and return they give, the errors
// they report and the letter variables they leave behind. Values are compared to a
// few units in the last place, as the compiler may fold the expected side. Each
// case runs on a fresh state, so the letters named are the only non-zero ones.
#include "error_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace lumira {
namespace {

constexpr double pi = 3.141592653589793;
constexpr double untouched = 42.0;  // the caller's result before the call

struct evaluation_case {
    const char* text;
    double x;
    std::int16_t returns;
    double value;
    std::vector<expression_error> errors;
    std::vector<std::pair<char, double>> letters;
};

void PrintTo(const evaluation_case& c, std::ostream* os) { *os << '"' << c.text << "\" with x = " << c.x; }

class evaluation : public ::testing::TestWithParam<evaluation_case> {};

// Both the compiled form and the reference interpreter.
TEST_P(evaluation, gives_value_errors_and_letters)
{
    const evaluation_case& c = GetParam();
    for (auto evaluator : {evaluate_expression, interpret_expression}) {
        SCOPED_TRACE(evaluator == evaluate_expression ? "compiled" : "interpreted");
        expression_state state;
        test::error_recorder recorder;
        state.set_error_listener(&recorder);
        state.inputs.X = c.x;
        double result = untouched;

        EXPECT_EQ(evaluator(state, c.text, result), c.returns);
        EXPECT_DOUBLE_EQ(result, c.value);
        EXPECT_EQ(recorder.errors, c.errors);
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            double expected = 0.0;
            for (auto [name, value] : c.letters)
                if (name == letter) expected = value;
            EXPECT_EQ(state.letter_variable(letter), expected) << "letter " << letter;
        }
        EXPECT_EQ(state.inputs.X, c.x) << "assignments never write a host input";
    }
}

const std::vector<evaluation_case> empty_texts = {
    {"", 0, 0, untouched, {}, {}},
    {"   ", 0, 0, untouched, {}, {}},
    {"\t", 0, 0, untouched, {}, {}},
    {"#5", 0, 0, untouched, {}, {}},
    {"\xE9", 0, 0, untouched, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(empty_texts, evaluation, ::testing::ValuesIn(empty_texts));

// Sums and comparisons group to the right; products, powers and logic to the left.
const std::vector<evaluation_case> grouping = {
    {"1-2-3", 0, 1, 2, {}, {}},
    {"10-2+3", 0, 1, 5, {}, {}},
    {"5-1+2", 0, 1, 2, {}, {}},
    {"8/2*4", 0, 1, 16, {}, {}},
    {"2^3^2", 0, 1, 64, {}, {}},
    {"-2^2", 0, 1, 4, {}, {}},
    {"2*-3", 0, 1, -6, {}, {}},
    {"1+1<3", 0, 1, 1, {}, {}},
    {"1<2<3", 0, 1, 0, {}, {}},
    {"0.5<=2<2", 0, 1, 0, {}, {}},
    {"1+(x<1)", 0, 1, 2, {}, {}},
    {"1+sqr(x<1 ? 2 : 3)", 0, 1, 5, {}, {}},
    {"x-(x%1)", -2.5, 1, -2, {}, {}},
    {"x-(x%1)", 2.5, 1, 2, {}, {}},
    {"x + 1", 2.25, 1, 3.25, {}, {}},
    {"x+1", 2.25, 1, 3.25, {}, {}},
    {"0|0^0", 0, 1, 0, {}, {}},  // the "^" after "|" is not taken: the list ends there
    {"2*3|0", 0, 1, 2, {}, {}},  // "|" binds tighter than "*"
    {"(1<2)+(2>=2)+(3!=3)+(4<=3)+(2==2)+(3>1)", 0, 1, 4, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(grouping, evaluation, ::testing::ValuesIn(grouping));

const std::vector<evaluation_case> conditionals = {
    {"abs(x)<1 ? 1 : 0", 0.5, 1, 1, {}, {}},
    {"abs(x)<1 ? 1 : 0", 1, 1, 0, {}, {}},
    {"1 ? a=1 : a=2", 0, 1, 1, {}, {{'A', 2}}},
    {"0 ? a=1 : b=2", 0, 1, 2, {}, {{'A', 1}, {'B', 2}}},
    {"1 ? 2 : 3 ? 4 : 5", 0, 1, 2, {}, {}},
    {"0 ? 2 : 0 ? 4 : 5", 0, 1, 5, {}, {}},
    {"1 ? 2 3", 0, 1, 2, {EXPR_MISSING_COLON, EXPR_SYNTAX_ERROR}, {}},
};
INSTANTIATE_TEST_SUITE_P(conditionals, evaluation, ::testing::ValuesIn(conditionals));

const std::vector<evaluation_case> assignments_and_names = {
    {"a=2, a*x", 3, 1, 6, {}, {{'A', 2}}},
    {"alpha = 2", 0, 1, 2, {}, {{'A', 2}}},
    {"x = 3, x", 7, 1, 7, {}, {{'X', 3}}},
    {"x = 3, xx", 7, 1, 3, {}, {{'X', 3}}},
    {"a = 1 < 2", 0, 1, 1, {}, {{'A', 1}}},     // the assignment ends the list at "<"
    {"a=b=3", 0, 1, 0, {}, {}},                 // a takes b; the list stops at the second "="
    {"1-a=2", 0, 1, -1, {}, {{'A', 2}}},        // a right operand may be an assignment
    {"x == 1", 1, 1, 1, {}, {}},
    {"x==1", 1, 1, 1, {}, {}},
    {"x==1", 2, 1, 0, {}, {}},
    {"pi", 0, 1, pi, {}, {}},
    {"Pi", 0, 1, pi, {}, {}},
    {"PI", 0, 1, pi, {}, {}},
    {"p", 0, 1, 0, {}, {}},
    {"pi = 1, pi", 0, 1, pi, {}, {{'P', 1}}},
    {"x\n", 7, 1, 0, {}, {}},  // a line feed belongs to the name: the letter X
};
INSTANTIATE_TEST_SUITE_P(assignments_and_names, evaluation, ::testing::ValuesIn(assignments_and_names));

const std::vector<evaluation_case> operators = {
    {"1/0", 0, 1, 0, {}, {}},
    {"5/0.00000000001", 0, 1, 0.00000000001, {}, {}},
    {"5/0.0000000001", 0, 1, 5 / 0.0000000001, {}, {}},
    {"-5/x", -1e-11, 1, -1e-11, {}, {}},
    {"7%0", 0, 1, 0, {}, {}},
    {"-7%3", 0, 1, -1, {}, {}},
    {"0.5|0", 0, 1, 0, {}, {}},
    {"1|0.5", 0, 1, 1, {}, {}},
    {"2&3", 0, 1, 1, {}, {}},
    {"2&0.9", 0, 1, 0, {}, {}},
    {"65536|0", 0, 1, 0, {}, {}},
    {"65537&1", 0, 1, 1, {}, {}},
    {"-1&-65535", 0, 1, 1, {}, {}},
    {"1e300|0", 0, 1, 0, {}, {}},  // a huge integer has zero low bits
    {"1e400|0", 0, 1, 1, {}, {}},  // infinity counts as true
    {"3 = 3", 0, 1, 3, {EXPR_INVALID_ASSIGNMENT}, {}},
    {"(1)=2", 0, 1, 1, {EXPR_INVALID_ASSIGNMENT}, {}},
    {"3 ! 2", 0, 1, 3, {EXPR_INVALID_NOT}, {}},
    {"1 < = 2", 0, 1, 0, {EXPR_SYNTAX_ERROR, EXPR_INVALID_ASSIGNMENT}, {}},
};
INSTANTIATE_TEST_SUITE_P(operators, evaluation, ::testing::ValuesIn(operators));

const std::vector<evaluation_case> functions = {
    {"not(0)", 0, 1, 1, {}, {}},
    {"NOT(2)", 0, 1, 0, {}, {}},
    {"cos(x)+Sin(x)*tan(x)", 0.5, 1, std::cos(0.5) + std::sin(0.5) * std::tan(0.5), {}, {}},
    {"acos(x)+asin(x)+atan(x)", 0.5, 1, std::acos(0.5) + (std::asin(0.5) + std::atan(0.5)), {}, {}},
    {"exp(1)+ln(x)", 2, 1, std::exp(1.0) + std::log(2.0), {}, {}},
    {"log(100)", 0, 1, 2, {}, {}},
    {"abs(-3)+sqr(4)+sqrt(9)", 0, 1, 22, {}, {}},
    {"sqrt(-1)", 0, 1, 0, {EXPR_NEGATIVE_SQRT}, {}},
    {"1+ln(0)", 0, 1, 1, {EXPR_INVALID_LN}, {}},
    {"log(-5)", 0, 1, 0, {EXPR_INVALID_LN}, {}},
    {"acos(2)", 0, 1, 0, {EXPR_INVALID_ACOS}, {}},
    {"asin(-1.5)", 0, 1, 0, {EXPR_INVALID_ASIN}, {}},
    {"sqrt(-1^0.5)", 0, 1, 0, {EXPR_NEGATIVE_SQRT}, {}},  // NaN is outside every domain
    {"foo(a=1)", 0, 1, 0, {EXPR_UNDEFINED_FUNCTION}, {{'A', 1}}},
    {"cos(x", 0.5, 1, std::cos(0.5), {EXPR_MISSING_PARENTHESIS}, {}},
    {"cos(1,2)", 0, 1, std::cos(1.0), {EXPR_MISSING_PARENTHESIS}, {}},
    {"2*(3", 0, 1, 6, {EXPR_MISSING_PARENTHESIS}, {}},
    {"cos (x)", 0, 1, 0, {}, {}},  // "cos" is the letter C; the list stops at "("
};
INSTANTIATE_TEST_SUITE_P(functions, evaluation, ::testing::ValuesIn(functions));

// Numbers are read like a "%lf" scan of the token; the rest of a text after the
// last full expression is ignored.
const std::vector<evaluation_case> numbers_and_leftovers = {
    {"2x", 0, 1, 2, {}, {}},
    {"1.5.2", 0, 1, 1.5, {}, {}},
    {".5", 0, 1, 0.5, {}, {}},
    {"1e5", 0, 1, 100000, {}, {}},
    {"1e-5", 0, 1, -4, {}, {}},
    {"0x10", 0, 1, 0, {}, {}},
    {"1e400", 0, 1, HUGE_VAL, {}, {}},
    {"1e-400", 0, 1, -399, {}, {}},
    {"x)", 4, 1, 4, {}, {}},
    {"3 2", 0, 1, 3, {}, {}},
    {"1, 2, 3", 0, 1, 3, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(numbers_and_leftovers, evaluation, ::testing::ValuesIn(numbers_and_leftovers));

// An operand that cannot be read writes nothing: leftmost, it leaves the caller's
// previous result (or the list's previous value) for the operators after it.
const std::vector<evaluation_case> unreadable_operands = {
    {"*2", 0, 1, 2 * untouched, {EXPR_SYNTAX_ERROR}, {}},
    {".", 0, 1, untouched, {}, {}},
    {"\r1", 0, 1, untouched, {EXPR_SYNTAX_ERROR}, {}},
    {")", 0, 1, untouched, {EXPR_SYNTAX_ERROR}, {}},
    {"1, *2", 0, 1, 2, {EXPR_SYNTAX_ERROR}, {}},
    {"cos()", 0, 1, std::cos(untouched), {EXPR_SYNTAX_ERROR}, {}},
    {"1+#", 0, 1, 1, {EXPR_SYNTAX_ERROR}, {}},
    {"1+.", 0, 1, 1, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(unreadable_operands, evaluation, ::testing::ValuesIn(unreadable_operands));

}  // namespace
}  // namespace lumira
