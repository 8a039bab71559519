// Combo boxes and list boxes as a user meets them: the drop-down list by mouse and
// keyboard, the notifications and their order, the list box keys.
#include "dialog_fixture.h"

namespace dialog_tests {

TEST_F(DialogTest, DropDownListOpensOnAClickAndAChoiceClosesIt)
{
    open();
    HWND combo = item(combo_list);
    EXPECT_EQ(driver.text(combo), "View Amplitude");
    click_on(combo);
    EXPECT_EQ(send(combo_list, CB_GETDROPPEDSTATE, 0, 0), TRUE);
    EXPECT_EQ(record().count(combo_list, CBN_DROPDOWN), 1);
    HWND popup = driver.find("ComboLBox");
    ASSERT_NE(popup, 0);
    ASSERT_TRUE(driver.visible(popup));
    // The list lies below the field, over the dialog.
    EXPECT_GE(driver.window_rect(popup).top, driver.window_rect(combo).bottom - 1);
    const RECT lr = driver.client_rect(popup);
    const int item_height = static_cast<int>(send(combo_list, CB_GETITEMHEIGHT, 0, 0));
    driver.click(lr.left + 5, lr.top + item_height + item_height / 2);  // the second entry
    EXPECT_EQ(send(combo_list, CB_GETDROPPEDSTATE, 0, 0), FALSE);
    EXPECT_FALSE(driver.visible(popup));
    EXPECT_EQ(send(combo_list, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(driver.text(combo), "View Phase");
    const std::vector<WORD> order = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP, CBN_SELCHANGE};
    EXPECT_EQ(record().codes_of(combo_list), order);
    EXPECT_EQ(driver.capture(), 0);
}

TEST_F(DialogTest, AClickOutsideTheOpenListClosesItUnchanged)
{
    open();
    click_on(item(combo_list));
    ASSERT_EQ(send(combo_list, CB_GETDROPPEDSTATE, 0, 0), TRUE);
    click_on(item(name_edit));
    EXPECT_EQ(send(combo_list, CB_GETDROPPEDSTATE, 0, 0), FALSE);
    EXPECT_EQ(send(combo_list, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(record().count(combo_list, CBN_SELCHANGE), 0);
    EXPECT_EQ(record().count(combo_list, CBN_CLOSEUP), 1);
}

TEST_F(DialogTest, KeyboardChangesTheSelectionAndOpensTheList)
{
    open();
    driver.call([&] { SetFocus(item(combo_list)); });
    driver.press(VK_DOWN);
    EXPECT_EQ(send(combo_list, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(record().count(combo_list, CBN_SELCHANGE), 1);
    driver.press(VK_DOWN);  // already the last entry: nothing changes
    EXPECT_EQ(record().count(combo_list, CBN_SELCHANGE), 1);
    // Alt+Down opens, arrows move within the open list, Enter chooses and closes.
    driver.press(VK_DOWN, {VK_MENU});
    EXPECT_EQ(send(combo_list, CB_GETDROPPEDSTATE, 0, 0), TRUE);
    driver.press(VK_UP);
    EXPECT_EQ(record().count(combo_list, CBN_SELCHANGE), 1);
    driver.press(VK_RETURN);
    EXPECT_EQ(send(combo_list, CB_GETDROPPEDSTATE, 0, 0), FALSE);
    EXPECT_FALSE(driver.finished());  // Enter went to the list, not to the dialog
    EXPECT_EQ(send(combo_list, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(record().count(combo_list, CBN_SELCHANGE), 2);
    // F4 opens, Escape closes without a choice and without ending the dialog.
    driver.press(VK_F4);
    EXPECT_EQ(send(combo_list, CB_GETDROPPEDSTATE, 0, 0), TRUE);
    driver.press(VK_DOWN);
    driver.press(VK_ESCAPE);
    EXPECT_FALSE(driver.finished());
    EXPECT_EQ(send(combo_list, CB_GETDROPPEDSTATE, 0, 0), FALSE);
    EXPECT_EQ(send(combo_list, CB_GETCURSEL, 0, 0), 0);
    // A letter picks the next entry that starts with it.
    driver.type("v");
    EXPECT_EQ(send(combo_list, CB_GETCURSEL, 0, 0), 1);
    // Tab with the list open moves on and closes the list.
    driver.press(VK_F4);
    driver.press(VK_TAB);
    EXPECT_EQ(driver.focus(), item(IDOK));
    EXPECT_EQ(send(combo_list, CB_GETDROPPEDSTATE, 0, 0), FALSE);
}

TEST_F(DialogTest, TypingInAComboFieldRaisesEditChangeButProgramTextDoesNot)
{
    open();
    driver.call([&] { SetWindowText(item(combo_edit), "cos(x)"); });
    EXPECT_EQ(record().count(combo_edit, CBN_EDITCHANGE), 0);
    EXPECT_EQ(driver.text(item(combo_edit)), "cos(x)");
    click_on(item(combo_edit));
    driver.press(VK_END);
    driver.type("+1");
    EXPECT_EQ(driver.text(item(combo_edit)), "cos(x)+1");
    EXPECT_EQ(record().count(combo_edit, CBN_EDITCHANGE), 2);
    EXPECT_EQ(record().count(combo_edit, CBN_EDITUPDATE), 2);
}

TEST_F(DialogTest, ChoosingFromAComboListSendsSelChangeBeforeTheFieldShowsTheChoice)
{
    open();
    driver.call([&] {
        SetWindowText(item(combo_edit), "typed");
        SetFocus(item(combo_edit));
    });
    driver.press(VK_DOWN);  // the first entry
    ASSERT_EQ(record().count(combo_edit, CBN_SELCHANGE), 1);
    for (const Command& c : record().commands) {
        if (c.id == combo_edit && c.code == CBN_SELCHANGE) {
            EXPECT_EQ(c.text_then, "typed");
        }
    }
    EXPECT_EQ(driver.text(item(combo_edit)), "cos(x)");
    EXPECT_EQ(record().count(combo_edit, CBN_EDITCHANGE), 0);
    // The same through the mouse on the arrow button.
    const RECT r = driver.window_rect(item(combo_edit));
    driver.click(r.right - 4, (r.top + r.bottom) / 2);
    ASSERT_EQ(send(combo_edit, CB_GETDROPPEDSTATE, 0, 0), TRUE);
    HWND popup = driver.find("ComboLBox");
    const RECT lr = driver.client_rect(popup);
    const int h = static_cast<int>(send(combo_edit, CB_GETITEMHEIGHT, 0, 0));
    driver.click(lr.left + 5, lr.top + 2 * h + h / 2);
    EXPECT_EQ(driver.text(item(combo_edit)), "x");
    EXPECT_EQ(record().count(combo_edit, CBN_SELCHANGE), 2);
}

// The field's text, typed or set by the program, is where the list stands: the
// arrows go on from the entry that holds it, and the list opens with it highlighted.
TEST_F(DialogTest, EditComboArrowsAndOpenListStartFromTheFieldsText)
{
    open();
    driver.call([&] {
        SetWindowText(item(combo_edit), "sin(x)");  // nothing selected yet
        SetFocus(item(combo_edit));
    });
    driver.press(VK_DOWN);
    EXPECT_EQ(send(combo_edit, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(driver.text(item(combo_edit)), "x");
    driver.press(VK_UP);
    driver.press(VK_UP);
    EXPECT_EQ(driver.text(item(combo_edit)), "cos(x)");
    EXPECT_EQ(record().count(combo_edit, CBN_SELCHANGE), 3);

    // Typed text: the open list highlights its entry (exactly, else the first that
    // begins with it); Escape closes it and gives the typed text back.
    const struct {
        const char* typed;
        LRESULT highlighted;
    } cases[] = {{"sin(x)", 1}, {"X", 2}, {"si", 1}, {"tan(x)", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        driver.press('A', {VK_CONTROL});
        driver.type(c.typed);
        driver.press(VK_F4);
        ASSERT_EQ(send(combo_edit, CB_GETDROPPEDSTATE, 0, 0), TRUE);
        EXPECT_EQ(send(combo_edit, CB_GETCURSEL, 0, 0), c.highlighted);
        driver.press(VK_ESCAPE);
        EXPECT_EQ(driver.text(item(combo_edit)), c.typed);
    }
    // Arrows in the open list show each entry in the field; Enter chooses it.
    driver.press(VK_F4);
    driver.press(VK_DOWN);
    EXPECT_EQ(driver.text(item(combo_edit)), "cos(x)");
    driver.press(VK_DOWN);
    EXPECT_EQ(driver.text(item(combo_edit)), "sin(x)");
    const int before = record().count(combo_edit, CBN_SELCHANGE);
    driver.press(VK_RETURN);
    EXPECT_EQ(send(combo_edit, CB_GETDROPPEDSTATE, 0, 0), FALSE);
    EXPECT_EQ(send(combo_edit, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(record().count(combo_edit, CBN_SELCHANGE), before + 1);
}

TEST_F(DialogTest, OpenListShowsWholeEntriesOnly)
{
    open();
    driver.call([&] {
        for (int i = 0; i < 20; ++i)
            SendDlgItemMessage(dialog, combo_edit, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("more"));
    });
    for (int id : {combo_edit, combo_list}) {
        SCOPED_TRACE(id);
        driver.call([&] { SendDlgItemMessage(dialog, id, CB_SHOWDROPDOWN, TRUE, 0); });
        HWND popup = 0;
        for (HWND w : driver.top_level_windows())
            if (driver.class_name(w) == "ComboLBox" && driver.visible(w)) popup = w;
        ASSERT_NE(popup, 0);
        const RECT lr = driver.client_rect(popup);
        const int h = static_cast<int>(send(id, CB_GETITEMHEIGHT, 0, 0));
        EXPECT_GT(lr.bottom - lr.top, h);
        EXPECT_EQ((lr.bottom - lr.top) % h, 0) << "client height " << lr.bottom - lr.top << ", entries " << h;
        driver.call([&] { SendDlgItemMessage(dialog, id, CB_SHOWDROPDOWN, FALSE, 0); });
    }
}

TEST_F(DialogTest, ComboMessagesKeepListAndFieldInStep)
{
    open();
    EXPECT_EQ(send(combo_edit, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(send(combo_edit, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("new")), 0);
    EXPECT_EQ(send(combo_edit, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("SIN(X)")), 2);
    EXPECT_EQ(send(combo_edit, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("co")), 1);
    EXPECT_EQ(send(combo_edit, CB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(driver.text(item(combo_edit)), "sin(x)");
    EXPECT_EQ(send(combo_edit, CB_GETLBTEXTLEN, 3, 0), 1);
    EXPECT_EQ(send(combo_edit, CB_SETCURSEL, 9, 0), CB_ERR);
    send(combo_edit, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(send(combo_edit, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(driver.text(item(combo_edit)), "");
    EXPECT_EQ(record().count(combo_edit, CBN_SELCHANGE), 0);
    EXPECT_EQ(record().count(combo_edit, CBN_EDITCHANGE), 0);
}

TEST_F(DialogTest, ListBoxKeysAndClicksSelectAndNotify)
{
    open();
    HWND box = item(list);
    click_on(box);  // the middle of the box: an entry there is selected
    const LRESULT clicked = send(list, LB_GETCURSEL, 0, 0);
    EXPECT_GE(clicked, 0);
    EXPECT_EQ(record().count(list, LBN_SELCHANGE), 1);
    driver.press(VK_HOME);
    EXPECT_EQ(send(list, LB_GETCURSEL, 0, 0), 0);
    driver.press(VK_END);
    EXPECT_EQ(send(list, LB_GETCURSEL, 0, 0), 6);
    // The list scrolled to show the last entry.
    EXPECT_GT(send(list, LB_GETTOPINDEX, 0, 0), 0);
    driver.type("c");
    EXPECT_EQ(send(list, LB_GETCURSEL, 0, 0), 2);
    driver.press(VK_UP);
    EXPECT_EQ(send(list, LB_GETCURSEL, 0, 0), 1);
    const int changes = record().count(list, LBN_SELCHANGE);
    send(list, LB_SETCURSEL, 4, 0);  // the program's own change is not reported
    EXPECT_EQ(record().count(list, LBN_SELCHANGE), changes);
    char text[32] = {};
    EXPECT_EQ(send(list, LB_GETTEXT, 4, reinterpret_cast<LPARAM>(text)), 5);
    EXPECT_STREQ(text, "elder");
    driver.double_click(centre_of(box).x, driver.client_rect(box).top + 3);
    EXPECT_EQ(record().count(list, LBN_DBLCLK), 1);
}

TEST_F(DialogTest, ListBoxScrollBarComesAndGoesWithTheNeed)
{
    open();
    auto has_bar = [&] { return (GetWindowLong(item(list), GWL_STYLE) & WS_VSCROLL) != 0; };
    bool shown = false, after_delete = true, again = false;
    driver.call([&] {
        shown = has_bar();  // seven entries, about four rows
        for (int i = 0; i < 5; ++i) SendDlgItemMessage(dialog, list, LB_DELETESTRING, 0, 0);
        after_delete = has_bar();
        for (int i = 0; i < 5; ++i) SendDlgItemMessage(dialog, list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("kiwi"));
        again = has_bar();
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(after_delete);
    EXPECT_TRUE(again);
    // Clicking the bar's lower arrow scrolls the list by one entry.
    const RECT w = driver.window_rect(item(list));
    driver.click(w.right - 4, w.bottom - 4);
    EXPECT_EQ(send(list, LB_GETTOPINDEX, 0, 0), 1);
}

}  // namespace dialog_tests

namespace dialog_tests {

namespace {

const DialogControlResource simple_controls[] = {
    {"combobox", 30, "", 4, 4, 80, 60, WS_VISIBLE | WS_TABSTOP | CBS_SIMPLE},
    {"button", 31, "&Three", 4, 70, 60, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTO3STATE},
};
const DialogResource simple_dialog = {.caption = "Simple", .style = WS_POPUP | WS_CAPTION, .cx = 90, .cy = 84,
                                      .font_name = "MS Sans Serif", .point_size = 8, .controls = simple_controls};

BOOL simple_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        record() = Record{};
        for (const char* s : {"one", "two", "three"})
            SendDlgItemMessage(dialog, 30, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        return TRUE;
    }
    if (message == WM_COMMAND) record().commands.push_back(Command{wParam, HIWORD(lParam), LOWORD(lParam), {}});
    return FALSE;
}

}  // namespace

TEST_F(DialogTest, SimpleComboShowsItsListAlwaysAndThreeStateButtonsCycle)
{
    driver.start([](HINSTANCE instance, HINSTANCE, LPSTR, int) {
        return DialogBoxIndirect(instance, &simple_dialog, 0, simple_proc);
    });
    dialog = driver.find(DIALOG_CLASS_NAME, "Simple");
    ASSERT_NE(dialog, 0);
    HWND combo = item(30);
    driver.type("tw");
    EXPECT_EQ(driver.text(combo), "tw");
    EXPECT_EQ(record().count(30, CBN_EDITCHANGE), 2);
    // The list lies under the field inside the combo box; a click on its second entry
    // chooses it.
    const RECT r = driver.window_rect(combo);
    const int h = static_cast<int>(send(30, CB_GETITEMHEIGHT, 0, 0));
    const int field = h + 8;
    driver.click(r.left + 10, r.top + field + h + h / 2 + 1);
    EXPECT_EQ(send(30, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(driver.text(combo), "two");
    EXPECT_EQ(record().count(30, CBN_SELCHANGE), 1);
    EXPECT_EQ(send(30, CB_GETDROPPEDSTATE, 0, 0), FALSE);
    // Three clicks take a three-state button through checked, indeterminate, clear.
    for (LRESULT expected : {1, 2, 0}) {
        click_on(item(31));
        EXPECT_EQ(send(31, BM_GETCHECK, 0, 0), expected);
    }
}

}  // namespace dialog_tests
