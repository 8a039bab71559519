// Dialog navigation order, mnemonics, GetDlgItemInt's number reading, dialog units.
#include <gtest/gtest.h>

#include <vector>

#include "user/dialog_rules.h"

using namespace platform::user;

namespace {

// T tab stop, G group start, t tab stop that starts a group, . plain, x unreachable tab stop.
std::vector<ControlTraits> dialog_of(const char* layout)
{
    std::vector<ControlTraits> out;
    // One character makes one control, so a position in the layout string is also the index the
    // tests pass and expect.
    for (const char* p = layout; *p; ++p) {
        ControlTraits c;
        // An 'x' is still a tab stop and differs from 'T' only in being unreachable, so a search
        // that looks at the tab stop flag alone would wrongly land on it.
        c.tabstop = *p == 'T' || *p == 't' || *p == 'x';
        c.group = *p == 'G' || *p == 't';
        c.reachable = *p != 'x';
        out.push_back(c);
    }
    return out;
}

}  // namespace

// A start of -1 means no current control: forwards gives the first stop, backwards the last. As a
// result, -1 means there is no stop to go to, while a lone stop leads back to itself.
TEST(DialogRules, TabVisitsReachableTabStopsAndWraps)
{
    const auto d = dialog_of(".TxT.");  // tab stops at 1 and 3; 2 is disabled
    EXPECT_EQ(next_tab_stop(d, -1, false), 1);
    EXPECT_EQ(next_tab_stop(d, 1, false), 3);
    EXPECT_EQ(next_tab_stop(d, 3, false), 1);
    EXPECT_EQ(next_tab_stop(d, -1, true), 3);
    EXPECT_EQ(next_tab_stop(d, 1, true), 3);
    EXPECT_EQ(next_tab_stop(d, 0, false), 1);  // from a control that is no tab stop
    EXPECT_EQ(next_tab_stop(dialog_of(".T."), 1, false), 1);
    EXPECT_EQ(next_tab_stop(dialog_of("..."), -1, false), -1);
}

// A group runs from a control with the group flag up to the next such control or the end of the
// dialog. The end is one past the last member, so the first group here is 0 to 3.
TEST(DialogRules, ArrowsStayWithinTheGroup)
{
    // Groups: [0 1 2] [3 4 5]; 4 unreachable.
    auto d = dialog_of("t..GT.");
    d[4].reachable = false;
    EXPECT_EQ(group_of(d, 1).first, 0);
    EXPECT_EQ(group_of(d, 1).end, 3);
    EXPECT_EQ(group_of(d, 5).first, 3);
    EXPECT_EQ(group_of(d, 5).end, 6);
    EXPECT_EQ(next_in_group(d, 2, false), 0);  // wraps to the group's start
    EXPECT_EQ(next_in_group(d, 0, true), 2);
    EXPECT_EQ(next_in_group(d, 3, false), 5);  // skips the unreachable one
    EXPECT_EQ(next_in_group(d, 5, false), 3);
    EXPECT_EQ(next_in_group(dialog_of("G"), 0, false), 0);
    // The dialog has six controls, so index 9 belongs to no group and gives -1.
    EXPECT_EQ(next_in_group(d, 9, false), -1);
}

// A doubled ampersand is a literal one and is skipped as a pair, so the search goes on to
// "&Chips". The letter comes back in lower case, and 0 means there is none, also when nothing
// follows the ampersand.
TEST(DialogRules, MnemonicIsTheLetterAfterASingleAmpersand)
{
    EXPECT_EQ(mnemonic_of("&Draw"), 'd');
    EXPECT_EQ(mnemonic_of("A&bout"), 'b');
    EXPECT_EQ(mnemonic_of("Fish && &Chips"), 'c');
    EXPECT_EQ(mnemonic_of("Fish && Chips"), 0);
    EXPECT_EQ(mnemonic_of("trailing&"), 0);
    EXPECT_EQ(mnemonic_of(""), 0);
}

TEST(DialogRules, DialogIntegersAcceptOnlyWholeSixteenBitNumbers)
{
    struct Case {
        const char* text;
        bool is_signed;
        // Empty means the text is refused, which keeps a valid 0 apart from a failure.
        std::optional<int32_t> expected;
    } cases[] = {
        {"128", false, 128},       {"  42  ", false, 42},     {"0", false, 0},
        {"65535", false, 65535},   {"65536", false, {}},      {"-1", false, {}},
        {"-1", true, -1},          {"-32768", true, -32768},  {"32767", true, 32767},
        {"32768", true, {}},       {"-32769", true, {}},      {"", false, {}},
        {"   ", true, {}},         {"-", true, {}},           {"12abc", false, {}},
        {"1 2", false, {}},        {"abc", false, {}},        {"99999999999999", false, {}},
        {"+5", false, {}},         {"0007", true, 7},
    };
    // Blanks around the number and leading zeros are accepted, but a plus sign, inner blanks or
    // trailing letters are not. The fourteen-digit case must be refused, not wrapped into range.
    for (const Case& c : cases) EXPECT_EQ(parse_dialog_int(c.text, c.is_signed), c.expected) << '"' << c.text << '"';
}

// The first argument is the total width of the 52 letters, so 312 / 52 gives 6. Pixels are then x
// * 6 / 4 and y * 13 / 8, so 28 units high is 45.5, rounded to 46.
TEST(DialogRules, DialogUnitsScaleByQuarterWidthAndEighthHeight)
{
    const BaseUnits b = base_units_from_letters(52 * 6, 13);  // average width 6
    EXPECT_EQ(b.x, 6);
    EXPECT_EQ(b.y, 13);
    EXPECT_EQ(base_units_from_letters(299, 13).x, 6);  // 5.75 rounds up
    EXPECT_EQ(dialog_x_to_pixels(40, b), 60);
    EXPECT_EQ(dialog_y_to_pixels(28, b), 46);  // 45.5 rounds away from zero
    EXPECT_EQ(dialog_y_to_pixels(12, b), 20);  // 19.5
    EXPECT_EQ(dialog_x_to_pixels(-4, b), -6);
}
