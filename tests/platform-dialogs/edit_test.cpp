// The edit field as a user types into it: notifications, selection replaced by
// typing, keys that move and select, the clipboard, the limit.
#include "dialog_fixture.h"

namespace dialog_tests {

// Each character is its own edit: EN_UPDATE comes first, then EN_CHANGE, so three characters must
// leave exactly six codes in alternating order.
TEST_F(DialogTest, TypingRaisesUpdateThenChangeForEveryCharacter)
{
    open();
    driver.type("a+b");
    EXPECT_EQ(text_of(name_edit), "a+b");
    const std::vector<WORD> expected = {EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE};
    std::vector<WORD> changes;
    // The record may hold other codes from the field as well, so only the two under test are kept,
    // in the order they arrived.
    for (WORD code : record().codes_of(name_edit))
        if (code == EN_UPDATE || code == EN_CHANGE) changes.push_back(code);
    EXPECT_EQ(changes, expected);
    // The notification comes after the field holds the new text, and names the field
    // in the low word of lParam.
    EXPECT_EQ(record().commands.back().text_then, "a+b");
    EXPECT_EQ(record().commands.back().control, item(name_edit));
}

// Positions count from 0 and the end is exclusive: in "cos(x)*2" the pair 4, 5 covers only the
// "x". MAKELONG packs the start into the low word and the end into the high word, for setting and
// for reading back alike.
TEST_F(DialogTest, SetSelThenTypingReplacesTheSelection)
{
    open();
    driver.call([&] {
        SetDlgItemText(dialog, name_edit, "cos(x)*2");
        SendDlgItemMessage(dialog, name_edit, EM_SETSEL, 0, MAKELONG(4, 5));
    });
    EXPECT_EQ(send(name_edit, EM_GETSEL, 0, 0), MAKELONG(4, 5));
    driver.type("2*x");
    EXPECT_EQ(text_of(name_edit), "cos(2*x)*2");
    // -1 as the end selects to the end of the text.
    send(name_edit, EM_SETSEL, 0, MAKELONG(9, 0xFFFF));
    // The text now has ten characters, so 9 to the end is just the last "2".
    driver.type("3");
    EXPECT_EQ(text_of(name_edit), "cos(2*x)*3");
}

TEST_F(DialogTest, ProgramWrittenTextRaisesChangeToo)
{
    open();
    // Opening the dialog may already have raised notifications; without this the count below would
    // include them.
    record().commands.clear();
    driver.call([&] { SetDlgItemText(dialog, name_edit, "12"); });
    EXPECT_EQ(record().count(name_edit, EN_CHANGE), 1);
    // The modify flag tells user edits from program edits, so text set by the program must leave
    // it clear even though EN_CHANGE was raised.
    EXPECT_EQ(send(name_edit, EM_GETMODIFY, 0, 0), 0);
}

TEST_F(DialogTest, ShiftArrowsHomeEndAndBackspaceEditAsExpected)
{
    open();
    driver.type("sin(x)");
    // Home sets the anchor at 0, and three shifted steps to the right stretch the selection over
    // "sin".
    driver.press(VK_HOME);
    driver.press(VK_RIGHT, {VK_SHIFT});
    driver.press(VK_RIGHT, {VK_SHIFT});
    driver.press(VK_RIGHT, {VK_SHIFT});
    EXPECT_EQ(send(name_edit, EM_GETSEL, 0, 0), MAKELONG(0, 3));
    driver.type("cos");
    EXPECT_EQ(text_of(name_edit), "cos(x)");
    // Backspace at the end takes the ")", then Left steps in front of the "x" and Delete takes
    // that, which leaves "cos(".
    driver.press(VK_END);
    driver.press(VK_BACK);
    driver.press(VK_LEFT);
    driver.press(VK_DELETE);
    EXPECT_EQ(text_of(name_edit), "cos(");
    // The caret already stands at the end, so this selects nothing and the anchor stays at 4.
    // Shift+Home then selects backwards, and EM_GETSEL still reports the smaller position first.
    driver.press(VK_END, {VK_SHIFT});
    driver.press(VK_HOME, {VK_SHIFT});
    EXPECT_EQ(send(name_edit, EM_GETSEL, 0, 0), MAKELONG(0, 4));
}

TEST_F(DialogTest, ClipboardCopiesCutsAndPastesWithinTheProgram)
{
    open();
    driver.type("4*pi");
    driver.press(VK_HOME);
    driver.press(VK_END, {VK_SHIFT});
    driver.press('C', {VK_CONTROL});
    // Tab moves the focus to the other field, so the paste lands there and not in the field that
    // was copied from.
    driver.press(VK_TAB);
    driver.press('V', {VK_CONTROL});
    EXPECT_EQ(text_of(other_edit), "4*pi");
    driver.press(VK_HOME, {VK_SHIFT});
    driver.press(VK_DELETE, {VK_SHIFT});  // cut
    EXPECT_EQ(text_of(other_edit), "");
    driver.press(VK_INSERT, {VK_SHIFT});  // paste
    // A paste leaves the caret behind the inserted text with nothing selected and does not empty
    // the clipboard, so the second one appends.
    driver.press(VK_INSERT, {VK_SHIFT});
    EXPECT_EQ(text_of(other_edit), "4*pi4*pi");
}

TEST_F(DialogTest, TheLimitStopsTypingAndSaysSo)
{
    open();
    send(name_edit, EM_LIMITTEXT, 3, 0);
    driver.type("12345");
    EXPECT_EQ(text_of(name_edit), "123");
    // "4" and "5" are each refused, and each refusal raises its own EN_MAXTEXT.
    EXPECT_EQ(record().count(name_edit, EN_MAXTEXT), 2);
}

TEST_F(DialogTest, ClickPlacesTheCaretAndDragSelects)
{
    open();
    driver.type("abcdefgh");
    const RECT r = driver.window_rect(item(name_edit));
    const int y = (r.top + r.bottom) / 2;
    // Far left puts the caret before the first character; dragging to the far right
    // selects everything.
    driver.drag(POINT{static_cast<int16_t>(r.left + 2), static_cast<int16_t>(y)},
                POINT{static_cast<int16_t>(r.right - 2), static_cast<int16_t>(y)});
    EXPECT_EQ(send(name_edit, EM_GETSEL, 0, 0), MAKELONG(0, 8));
    // The field captures the mouse during a drag and must let go when the button comes up, or
    // later clicks would still go to it.
    EXPECT_EQ(driver.capture(), 0);
    driver.double_click(r.left + 10, y);
    EXPECT_EQ(send(name_edit, EM_GETSEL, 0, 0), MAKELONG(0, 8));  // the one word
}

// Numbers must fit sixteen bits: 65536 is too large unsigned and 32768 too large signed. A failed
// read gives 0, so only the ok flag tells it from a field that really holds 0.
TEST_F(DialogTest, DlgItemIntReadsSignedAndUnsignedNumbersAndReportsErrors)
{
    open();
    struct Case {
        const char* text;
        BOOL is_signed;
        UINT value;
        BOOL ok;
    } cases[] = {
        {"128", FALSE, 128, TRUE},  {" 10240 ", FALSE, 10240, TRUE}, {"-5", TRUE, static_cast<UINT>(-5), TRUE},
        {"-5", FALSE, 0, FALSE},    {"65536", FALSE, 0, FALSE},       {"abc", FALSE, 0, FALSE},
        {"", TRUE, 0, FALSE},       {"7x", FALSE, 0, FALSE},          {"32768", TRUE, 0, FALSE},
    };
    for (const Case& c : cases) {
        // No case expects 99, so a call that leaves either variable unwritten fails the checks.
        UINT value = 99;
        BOOL ok = 99;
        driver.call([&] {
            SetDlgItemText(dialog, name_edit, c.text);
            value = GetDlgItemInt(dialog, name_edit, &ok, c.is_signed);
        });
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    std::string shown;
    driver.call([&] {
        SetDlgItemInt(dialog, name_edit, static_cast<UINT>(-90), TRUE);
        // The error flag is optional; with a null pointer a failed read shows only as 0.
        shown = std::to_string(GetDlgItemInt(dialog, name_edit, nullptr, FALSE));
    });
    EXPECT_EQ(text_of(name_edit), "-90");
    EXPECT_EQ(shown, "0");  // "-90" is no unsigned number
    driver.call([&] { SetDlgItemInt(dialog, name_edit, 65535, FALSE); });
    EXPECT_EQ(text_of(name_edit), "65535");
}

}  // namespace dialog_tests
