// The button's press rule: BM_SETSTATE while pressed, a click only when its own
// pushed bit is set at the release; auto check boxes and auto radio groups.
#include "dialog_fixture.h"

namespace dialog_tests {

namespace {

// Drives real buttons in a dialog with simulated mouse and keys, then reads their state word,
// their messages and the notifications the dialog recorded. Two tests replace a button's window
// procedure: one replacement logs BM_SETSTATE and passes it on, the other logs and swallows it,
// which shows that a click depends on the base procedure having set its own pushed bit. Both
// forward through this one pointer and log into one list, so a test must set the pointer and clear
// the list before it sends input.
WNDPROC base_button_proc = nullptr;
std::vector<WPARAM>& set_states()
{
    // Lives for the whole process, so entries from an earlier test stay until someone clears them.
    static std::vector<WPARAM> v;
    return v;
}

// A subclass that answers BM_SETSTATE itself, as a bevel button does.
LRESULT own_state_proc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == BM_SETSTATE) {
        set_states().push_back(wParam);
        // The base procedure never sees the message, so its pushed bit stays clear although the
        // button was told to look pressed.
        return 0;
    }
    return CallWindowProc(base_button_proc, h, message, wParam, lParam);
}

// A subclass that watches BM_SETSTATE and hands it on.
LRESULT watching_proc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == BM_SETSTATE) set_states().push_back(wParam);
    return CallWindowProc(base_button_proc, h, message, wParam, lParam);
}

}  // namespace

TEST_F(DialogTest, ButtonStateWordAndExtraBytesAreAsDocumented)
{
    open();
    WNDCLASS wc{};
    driver.call([&] { GetClassInfo(0, "button", &wc); });
    EXPECT_EQ(wc.cbWndExtra, 4);
    driver.call([&] { GetClassInfo(0, "static", &wc); });
    EXPECT_EQ(wc.cbWndExtra, 4);
    HWND box = item(check);
    WORD word = 0;
    driver.call([&] {
        CheckDlgButton(dialog, check, 1);
        word = GetWindowWord(box, 0);
    });
    // The low two bits of the word at offset 0 hold the check state; the pushed and focus bits lie
    // above them.
    EXPECT_EQ(word & 3, 1);
    EXPECT_EQ(send(check, BM_GETCHECK, 0, 0), 1);
    send(check, BM_SETSTATE, 1, 0);
    driver.call([&] { word = GetWindowWord(box, 0); });
    EXPECT_EQ(word & BST_PUSHED, BST_PUSHED);
    // Pressing must not disturb the check state: both parts are read back together.
    EXPECT_EQ(send(check, BM_GETSTATE, 0, 0) & (BST_PUSHED | 3), BST_PUSHED | 1);
    send(check, BM_SETSTATE, 0, 0);
    driver.call([&] { SetFocus(box); word = GetWindowWord(box, 0); });
    EXPECT_EQ(word & BST_FOCUS, BST_FOCUS);
}

TEST_F(DialogTest, APressSendsSetStateWhileInsideAndClicksOnlyWhenReleasedInside)
{
    open();
    HWND go = item(go_button);
    // Swapping the procedure and saving the old one happen in one call, before any input is
    // simulated, because watching_proc forwards through the saved pointer.
    driver.call([&] {
        set_states().clear();
        base_button_proc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(go, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(watching_proc)));
    });
    const RECT r = driver.window_rect(go);
    const POINT inside = centre_of(go);
    // The cast is needed because r.right + 30 is an int, and braces do not allow narrowing it to a
    // 16-bit coordinate.
    const POINT outside{static_cast<int16_t>(r.right + 30), inside.y};
    driver.button_down(inside.x, inside.y);
    EXPECT_EQ(driver.capture(), go);
    EXPECT_EQ(send(go_button, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
    // The button holds the capture, so it still gets moves made outside its rectangle and can drop
    // the pushed look.
    driver.move_to(outside.x, outside.y);
    EXPECT_EQ(send(go_button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    driver.move_to(inside.x, inside.y);
    driver.move_to(outside.x, outside.y);
    driver.button_up(outside.x, outside.y);
    EXPECT_EQ(record().count(go_button, BN_CLICKED), 0);
    EXPECT_EQ(driver.capture(), 0);
    // In, out, in, out gives 1, 0, 1, 0. The assertion guards the indexing below; more entries are
    // allowed as long as the last is 0.
    ASSERT_GE(set_states().size(), 4u);
    EXPECT_EQ(set_states()[0], 1u);
    EXPECT_EQ(set_states()[1], 0u);
    EXPECT_EQ(set_states()[2], 1u);
    EXPECT_EQ(set_states().back(), 0u);
    // Released inside: one click.
    driver.click(inside.x, inside.y);
    EXPECT_EQ(record().count(go_button, BN_CLICKED), 1);
    // The space bar does the same.
    driver.press(VK_SPACE);
    EXPECT_EQ(record().count(go_button, BN_CLICKED), 2);
}

TEST_F(DialogTest, ASubclassThatAnswersSetStateItselfGetsNoClickFromTheBase)
{
    open();
    HWND box = item(check);
    HWND go = item(go_button);
    driver.call([&] {
        set_states().clear();
        base_button_proc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(box, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(own_state_proc)));
        // The old procedure is not saved again: one pointer serves both controls, which holds only
        // while both had the same procedure before.
        SetWindowLongPtr(go, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(own_state_proc));
    });
    click_on(box);
    click_on(go);
    driver.press(VK_SPACE);
    EXPECT_EQ(record().count(check, BN_CLICKED), 0);
    EXPECT_EQ(record().count(go_button, BN_CLICKED), 0);
    EXPECT_EQ(send(check, BM_GETCHECK, 0, 0), 0);  // the auto check box did not toggle
    EXPECT_FALSE(set_states().empty());             // yet the base asked for the pressed look
    // The first entry comes from the press on the check box, hence 1.
    EXPECT_EQ(set_states().front(), 1u);
}

TEST_F(DialogTest, AutoCheckBoxTogglesAndAutoRadioChecksItsGroupAlone)
{
    open();
    click_on(item(check));
    EXPECT_EQ(send(check, BM_GETCHECK, 0, 0), 1);
    click_on(item(check));
    EXPECT_EQ(send(check, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(record().count(check, BN_CLICKED), 2);
    // radio_c is checked first so that the click on radio_a has something to clear.
    click_on(item(radio_c));
    click_on(item(radio_a));
    EXPECT_EQ(send(radio_a, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(send(radio_b, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(send(radio_c, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(record().count(radio_a, BN_CLICKED), 1);
    // The program's own route: of the range radio_a to radio_c only radio_b stays checked, which
    // undoes the user's choice.
    driver.call([&] { CheckRadioButton(dialog, radio_a, radio_c, radio_b); });
    EXPECT_EQ(send(radio_a, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(send(radio_b, BM_GETCHECK, 0, 0), 1);
    // 9 is no check state, so a result that was never written cannot pass for one.
    UINT checked = 9;
    driver.call([&] { checked = IsDlgButtonChecked(dialog, radio_b); });
    EXPECT_EQ(checked, 1u);
}

}  // namespace dialog_tests
