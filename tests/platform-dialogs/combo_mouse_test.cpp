// The open drop-down list of a combo box scrolled with the mouse as a list box
// is: its scroll bar's arrows, page areas and thumb move the entries and keep the
// list open with the selection it had; the wheel moves both by three entries.
#include "dialog_fixture.h"

#include <string>

namespace dialog_tests {

namespace {

struct OpenList : DialogTest {
    HWND popup = 0;
    RECT bar{};  // the list's scroll bar on the screen

    // Fills the drop-down list with 40 entries and opens it by a click.
    void open_long_list()
    {
        open();
        driver.call([&] {
            for (int i = 0; i < 40; ++i) {
                const std::string s = "entry " + std::to_string(i);
                SendDlgItemMessage(dialog, combo_list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
            }
        });
        click_on(item(combo_list));
        ASSERT_EQ(send(combo_list, CB_GETDROPPEDSTATE, 0, 0), TRUE);
        popup = driver.find("ComboLBox");
        ASSERT_NE(popup, 0);
        ASSERT_TRUE(GetWindowLong(popup, GWL_STYLE) & WS_VSCROLL);
        const RECT w = driver.window_rect(popup), c = driver.client_rect(popup);
        bar = RECT{c.right, c.top, static_cast<int16_t>(w.right - 1), c.bottom};
    }
    int top()
    {
        LRESULT t = 0;
        driver.call([&] { t = SendMessage(popup, LB_GETTOPINDEX, 0, 0); });
        return static_cast<int>(t);
    }
    int16_t mid_x() const { return static_cast<int16_t>((bar.left + bar.right) / 2); }
    bool still_open() { return send(combo_list, CB_GETDROPPEDSTATE, 0, 0) == TRUE; }
};

}  // namespace

TEST_F(OpenList, ArrowsAndPageAreasScrollTheOpenList)
{
    open_long_list();
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    const int selected = static_cast<int>(send(combo_list, CB_GETCURSEL, 0, 0));
    driver.click(mid_x(), bar.bottom - arrow / 2);  // down arrow
    EXPECT_TRUE(still_open());
    EXPECT_EQ(top(), 1);
    driver.click(mid_x(), bar.bottom - arrow / 2);
    EXPECT_EQ(top(), 2);
    driver.click(mid_x(), bar.top + arrow / 2);  // up arrow
    EXPECT_EQ(top(), 1);
    driver.click(mid_x(), bar.bottom - arrow - 2);  // the page area above the down arrow
    EXPECT_TRUE(still_open());
    EXPECT_GT(top(), 2);
    driver.click(mid_x(), bar.bottom - arrow - 2);  // again, so the thumb leaves the top
    const int paged = top();
    driver.click(mid_x(), bar.top + arrow + 1);  // the page area below the up arrow
    EXPECT_LT(top(), paged);
    EXPECT_TRUE(still_open());
    EXPECT_EQ(send(combo_list, CB_GETCURSEL, 0, 0), selected);
    EXPECT_EQ(driver.capture(), popup);  // a click outside still closes it
    click_on(item(name_edit));
    EXPECT_FALSE(still_open());
    EXPECT_EQ(record().count(combo_list, CBN_SELCHANGE), 0);
}

TEST_F(OpenList, ThumbDragScrollsAndAClickThenChoosesAnEntry)
{
    open_long_list();
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    const POINT thumb{mid_x(), static_cast<int16_t>(bar.top + arrow + 3)};
    driver.drag(thumb, POINT{thumb.x, static_cast<int16_t>(bar.bottom - arrow - 3)}, 0, 6);
    EXPECT_TRUE(still_open());
    const int bottom_top = top();
    EXPECT_GT(bottom_top, 20);
    const RECT lr = driver.client_rect(popup);
    const int item_height = static_cast<int>(send(combo_list, CB_GETITEMHEIGHT, 0, 0));
    driver.click(lr.left + 5, lr.top + item_height / 2);  // the first entry shown
    EXPECT_FALSE(still_open());
    EXPECT_EQ(send(combo_list, CB_GETCURSEL, 0, 0), bottom_top);
}

TEST_F(OpenList, WheelScrollsTheOpenListAndAListBoxThreeEntriesANotch)
{
    open_long_list();
    const RECT lr = driver.client_rect(popup);
    driver.wheel(lr.left + 10, lr.top + 10, -1);
    EXPECT_EQ(top(), 3);
    driver.wheel(lr.left + 10, lr.top + 10, -2);
    EXPECT_EQ(top(), 9);
    driver.wheel(lr.left + 10, lr.top + 10, 1);
    EXPECT_EQ(top(), 6);
    EXPECT_TRUE(still_open());
    EXPECT_EQ(record().count(combo_list, CBN_SELCHANGE), 0);
    driver.press(VK_ESCAPE);
    EXPECT_FALSE(still_open());

    // The list box of the dialog: seven entries, about four shown.
    const POINT p = centre_of(item(list));
    driver.wheel(p.x, p.y, -1);
    EXPECT_EQ(send(list, LB_GETTOPINDEX, 0, 0), 3);
    driver.wheel(p.x, p.y, 5);
    EXPECT_EQ(send(list, LB_GETTOPINDEX, 0, 0), 0);
}

}  // namespace dialog_tests
