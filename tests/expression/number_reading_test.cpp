// Number tokens read to the same double as the C library's strtod gives for the
// decimal number they begin with, whichever internal path reads them.
#include "lumira/expression.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace lumira {
namespace {

// Evaluates each text as a complete equation on a new state and compares the bytes of the result
// with strtod's. The result starts at -1, which none of these unsigned texts can yield, so a
// number that was not read shows as a mismatch.
double evaluated(const std::string& text)
{
    expression_state state;
    double result = -1.0;
    evaluate_expression(state, text.c_str(), result);
    return result;
}

void expect_same_bits(const std::string& text)
{
    double ours = evaluated(text);
    double reference = std::strtod(text.c_str(), nullptr);
    EXPECT_EQ(std::memcmp(&ours, &reference, sizeof ours), 0) << text << ": " << ours << " against " << reference;
}

TEST(number_reading, whole_and_decimal_numbers_match_strtod_bit_for_bit)
{
    // Includes values that are hard to round: 9007199254740993 is 2^53 + 1, halfway between two
    // doubles, and goes to the even 9007199254740992.
    for (const char* text : {"0", "7", "120", "000123", "999999999999999", "9999999999999999",
                             "123456789012345", "1234567890123456789", "9007199254740993", "0.1", "3.",
                             ".25", "2.5e3", "1e22", "1e23", "1e400", "1.7976931348623157e308"})
        expect_same_bits(text);

    std::mt19937 generator(2024);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 20);
    for (int n = 0; n < 2000; ++n) {
        std::string text;
        for (int i = length(generator); i > 0; --i) text += static_cast<char>('0' + digit(generator));
        // Odd rounds add a fraction from ".0" to ".333", such as 9 * 37. With 1 to 20 leading
        // digits the texts fall on both sides of what a double holds exactly.
        if (n % 2) text += "." + std::to_string(digit(generator) * 37);
        expect_same_bits(text);
    }
}

}  // namespace
}  // namespace lumira
