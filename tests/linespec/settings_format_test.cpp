// The settings file's text and its numbers.
#include <gtest/gtest.h>

#include "equation_list.h"
#include "sample_counts.h"
#include "settings_format.h"

namespace linespec {
namespace {

// Checks the settings text built from a set of values and an equation list, and the way numbers
// from such a file are read. The helper puts the user's equations in front of the built-in ones,
// the order in which format_settings_text takes the list. No file or driver is used here.
std::vector<std::string> list_with_user_entries(std::vector<std::string> user)
{
    for (const char* entry : built_in_equations()) user.emplace_back(entry);
    return user;
}

// The documented lines for two user equations, and a cleared list that writes no
// numbered equations.
TEST(SettingsText, TheListAboveTheSeparatorGivesTheNumberedEquations)
{
    struct text_case {
        settings_values values;
        std::vector<std::string> user_entries;
        const char* text;
    };
    // numeq counts the whole list: two user equations and ten built-in entries give 12, a cleared
    // list 10. Key 0 is the current equation, so the user's own start at 1.
    const text_case cases[] = {
        {{"-2*pi", "2*pi", 128, "sin(x)+cos(x)"},
         {"x*x", "sin(3*x)"},
         "[linespec]\r\nnumeq=12\r\nini=-2*pi\r\nend=2*pi\r\nsamples=128\r\n\r\n"
         "[equations]\r\n0=sin(x)+cos(x)\r\n1=x*x\r\n2=sin(3*x)\r\n"},
        {{"0", "10", 1024, "x"},
         {},
         "[linespec]\r\nnumeq=10\r\nini=0\r\nend=10\r\nsamples=1024\r\n\r\n[equations]\r\n0=x\r\n"},
    };
    for (const text_case& c : cases)
        EXPECT_EQ(format_settings_text(c.values, list_with_user_entries(c.user_entries)), c.text) << c.values.equation_text;
}

TEST(SettingsText, ValuesStayOnTheirOwnLine)
{
    settings_values v;
    v.start_text = "1\r\nsamples=7";
    v.end_text = "2";
    v.equation_text = "x\n[linespec]";
    const std::string text = format_settings_text(v, list_with_user_entries({"y\rz"}));
    // Each text is cut at its first \r or \n, so "1\r\nsamples=7" leaves "1". Otherwise a value
    // could add a key or a section of its own.
    EXPECT_NE(text.find("\r\nini=1\r\nend=2\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n0=x\r\n1=y\r\n"), std::string::npos);
    EXPECT_EQ(text.find("samples=7"), std::string::npos);
}

TEST(SettingsNumbers, ReadAsDecimalLikePercentD)
{
    // Leading blanks and a sign are taken and reading stops at the first non-digit. A number
    // outside 16 bits gives no value instead of wrapping round, and nullopt keeps "no number"
    // apart from a real 0.
    struct Case {
        const char* text;
        std::optional<std::int16_t> value;
    } cases[] = {
        {"128", 128}, {"  64", 64}, {"-3", -3}, {"+8", 8}, {"12abc", 12}, {"0", 0},
        {"", std::nullopt}, {"abc", std::nullopt}, {"-", std::nullopt}, {"32767", 32767},
        {"32768", std::nullopt}, {"99999999999999999999", std::nullopt}, {"-32768", -32768},
    };
    for (const Case& c : cases) EXPECT_EQ(read_settings_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(SettingsNumbers, SampleCountsOutsideTheEightFallBackTo128)
{
    for (long ok : {8, 16, 32, 64, 128, 256, 512, 1024}) EXPECT_EQ(sample_count_from_settings(ok), ok);
    // 65536 + 8 would become a valid 8 if it were cut to 16 bits before the check; 2048 is a power
    // of two but above the largest count.
    for (long bad : {0L, 7L, 100L, 1025L, 2048L, -8L, 65536L + 8}) EXPECT_EQ(sample_count_from_settings(bad), 128) << bad;
}

}  // namespace
}  // namespace linespec
