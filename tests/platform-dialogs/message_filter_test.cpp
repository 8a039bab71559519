// Message filter hooks in a dialog box's loop: the newest hook sees each message
// first and may take it (it then reaches no control), CallNextHookEx hands it on
// to the older one, and an unhooked filter sees nothing more.
#include "dialog_fixture.h"

#include "platform/hooks.h"

namespace dialog_tests {
namespace {

HHOOK older = 0, newer = 0;
int older_saw = 0, newer_saw = 0;
bool take_x = false;

bool is_key(LPARAM lParam, WPARAM vk)
{
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    return msg->message == WM_KEYDOWN && msg->wParam == vk;
}

LRESULT older_filter(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == MSGF_DIALOGBOX && is_key(lParam, 'X')) ++older_saw;
    return CallNextHookEx(older, code, wParam, lParam);
}

bool is_character(LPARAM lParam, WPARAM c)
{
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    return msg->message == WM_CHAR && msg->wParam == c;
}

LRESULT newer_filter(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == MSGF_DIALOGBOX && is_key(lParam, 'X')) {
        ++newer_saw;
        if (take_x) return 1;
    }
    if (code == MSGF_DIALOGBOX && is_character(lParam, 'x') && take_x) return 1;
    return CallNextHookEx(newer, code, wParam, lParam);
}

TEST_F(DialogTest, MessageFiltersSeeTheDialogsKeysNewestFirstAndMayTakeThem)
{
    open();
    ASSERT_EQ(driver.focus(), item(name_edit));
    older_saw = newer_saw = 0;
    take_x = false;
    driver.call([] {
        older = SetWindowsHookEx(WH_MSGFILTER, older_filter, 0, 0);
        newer = SetWindowsHookEx(WH_MSGFILTER, newer_filter, 0, 0);
    });
    ASSERT_NE(older, 0);
    ASSERT_NE(newer, older);

    driver.type("x");  // seen by both, taken by neither
    EXPECT_EQ(text_of(name_edit), "x");
    EXPECT_EQ(newer_saw, 1);
    EXPECT_EQ(older_saw, 1);

    take_x = true;  // the newer one takes key and character: nothing typed, the older sees nothing
    driver.type("x");
    EXPECT_EQ(text_of(name_edit), "x");
    EXPECT_EQ(newer_saw, 2);
    EXPECT_EQ(older_saw, 1);

    BOOL unhooked = FALSE, again = TRUE;
    driver.call([&] {
        unhooked = UnhookWindowsHookEx(newer);
        again = UnhookWindowsHookEx(newer);
    });
    EXPECT_TRUE(unhooked);
    EXPECT_FALSE(again);
    driver.type("x");
    EXPECT_EQ(text_of(name_edit), "xx");
    EXPECT_EQ(newer_saw, 2);
    EXPECT_EQ(older_saw, 2);
    driver.call([] { UnhookWindowsHookEx(older); });
    EXPECT_EQ(SetWindowsHookEx(WH_MSGFILTER + 100, older_filter, 0, 0), 0) << "only message filters are kept";
}

}  // namespace
}  // namespace dialog_tests
