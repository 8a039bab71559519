// The dialog keys as a user presses them: Tab order, arrows within a group, Enter
// and Escape, mnemonics.
#include "dialog_fixture.h"

namespace dialog_tests {

TEST_F(DialogTest, TabVisitsTheTabStopsInTemplateOrderAndShiftTabGoesBack)
{
    open();
    // The first tab stop has the focus when the dialog opens.
    EXPECT_EQ(driver.focus(), item(name_edit));
    const int forward[] = {other_edit, radio_a, check, list, combo_edit, combo_list, IDOK, IDCANCEL, name_edit};
    for (int id : forward) {
        driver.press(VK_TAB);
        HWND f = driver.focus();
        // A combo box with an edit field holds the focus in that field.
        if (id == combo_edit) f = GetParent(f);
        EXPECT_EQ(f, item(id)) << "expected control " << id;
    }
    driver.press(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(driver.focus(), item(IDCANCEL));
    driver.press(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(driver.focus(), item(IDOK));
}

TEST_F(DialogTest, TabIntoAnEditFieldSelectsItsWholeText)
{
    open();
    driver.call([&] { SetDlgItemText(dialog, other_edit, "hello"); });
    driver.press(VK_TAB);
    ASSERT_EQ(driver.focus(), item(other_edit));
    EXPECT_EQ(send(other_edit, EM_GETSEL, 0, 0), MAKELONG(0, 5));
    driver.type("x");  // typing replaces the selection
    EXPECT_EQ(text_of(other_edit), "x");
}

TEST_F(DialogTest, ArrowsMoveWithinTheGroupAndCheckAutoRadioButtons)
{
    open();
    driver.press(VK_TAB);
    driver.press(VK_TAB);
    ASSERT_EQ(driver.focus(), item(radio_a));
    driver.press(VK_DOWN);
    EXPECT_EQ(driver.focus(), item(radio_b));
    EXPECT_EQ(send(radio_b, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(record().count(radio_b, BN_CLICKED), 1);
    driver.press(VK_DOWN);
    driver.press(VK_DOWN);  // wraps round inside the group, never to the check box
    EXPECT_EQ(driver.focus(), item(radio_a));
    EXPECT_EQ(send(radio_a, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(send(radio_b, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(send(radio_c, BM_GETCHECK, 0, 0), 0);
    driver.press(VK_UP);
    EXPECT_EQ(driver.focus(), item(radio_c));
    // Tab leaves the group and Shift+Tab comes back to its checked button.
    driver.press(VK_TAB);
    driver.press(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(driver.focus(), item(radio_c));
}

TEST_F(DialogTest, EnterChoosesTheDefaultButtonUnlessAPushButtonHasTheFocus)
{
    open();
    driver.type("abc");
    driver.press(VK_RETURN);
    ASSERT_TRUE(driver.finished());
    EXPECT_EQ(driver.exit_code(), IDOK);
    EXPECT_EQ(record().count(IDOK, BN_CLICKED), 1);
}

TEST_F(DialogTest, EnterOnTheFocusedCancelButtonCancels)
{
    open();
    driver.call([&] { SetFocus(item(IDCANCEL)); });
    driver.press(VK_RETURN);
    ASSERT_TRUE(driver.finished());
    EXPECT_EQ(driver.exit_code(), IDCANCEL);
}

TEST_F(DialogTest, EscapeAndTheCloseRequestCancel)
{
    open();
    driver.press(VK_ESCAPE);
    ASSERT_TRUE(driver.finished());
    EXPECT_EQ(driver.exit_code(), IDCANCEL);
}

TEST_F(DialogTest, CloseRequestBecomesCancel)
{
    open();
    driver.call([&] { PostMessage(dialog, WM_CLOSE, 0, 0); });
    ASSERT_TRUE(driver.finished());
    EXPECT_EQ(driver.exit_code(), IDCANCEL);
}

TEST_F(DialogTest, MnemonicsMoveTheFocusOrPressTheControl)
{
    open();
    driver.press(VK_TAB);
    ASSERT_EQ(driver.focus(), item(other_edit));
    // A label's mnemonic hands the focus to the control after it.
    driver.press('N', {VK_MENU});
    EXPECT_EQ(driver.focus(), item(name_edit));
    // A check box's mnemonic toggles it.
    driver.press('C', {VK_MENU});
    EXPECT_EQ(driver.focus(), item(check));
    EXPECT_EQ(send(check, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(record().count(check, BN_CLICKED), 1);
    // With the focus on a control that takes no characters, the letter alone will do;
    // a push button's mnemonic sends its command without taking the focus.
    driver.type("g");
    EXPECT_EQ(record().count(go_button, BN_CLICKED), 1);
    EXPECT_EQ(driver.focus(), item(check));
    // In an edit field the letter is text.
    driver.press(VK_TAB, {VK_SHIFT});
    driver.press(VK_TAB, {VK_SHIFT});
    ASSERT_EQ(driver.focus(), item(other_edit));
    driver.type("g");
    EXPECT_EQ(record().count(go_button, BN_CLICKED), 1);
    EXPECT_EQ(text_of(other_edit), "g");
}

}  // namespace dialog_tests
