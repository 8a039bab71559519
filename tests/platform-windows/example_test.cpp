// The MDI example program under the driver: its documents open, scroll with
// their bars, draw their own icon, and the menu and shortcuts work.
#include <gtest/gtest.h>

#include "platform/test_driver.h"
#include "platform/windows.h"

namespace example_mdi {
extern const ResourceTable resources;
int run(HINSTANCE instance, int show);
}  // namespace example_mdi

namespace {

int run_example(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    return example_mdi::run(instance, show);
}

std::vector<HWND> documents(platform::testing::Driver& d)
{
    std::vector<HWND> out;
    const HWND client = d.find("mdiclient");
    for (HWND h : d.children(client))
        if (d.class_name(h) == "ExampleDocument") out.push_back(h);
    return out;
}

}  // namespace

TEST(MdiExample, DocumentsOpenScrollMinimiseAndClose)
{
    platform::testing::Driver d(platform::testing::DriverOptions{640, 480, 24, &example_mdi::resources, ""});
    d.start(run_example);
    const HWND frame = d.find("ExampleFrame");
    ASSERT_NE(frame, 0);
    ASSERT_EQ(documents(d).size(), 3u);
    EXPECT_EQ(d.host_title(), "Lumira MDI example");

    d.press('N', {VK_CONTROL});
    ASSERT_EQ(documents(d).size(), 4u);
    const HWND page4 = d.find("ExampleDocument", "Page 4");
    ASSERT_NE(page4, 0);
    EXPECT_EQ(d.focus(), page4);

    // Its vertical bar: a press on the down arrow scrolls one line.
    const RECT c = d.client_rect(page4);
    d.click(c.right + GetSystemMetrics(SM_CXVSCROLL) / 2, c.bottom - 4);
    int pos = -1;
    d.call([&] { pos = GetScrollPos(page4, SB_VERT); });
    EXPECT_EQ(pos, 8);

    // Minimised, it draws a miniature of its page into the icon.
    d.call([&] { SendMessage(page4, WM_SYSCOMMAND, SC_MINIMIZE, 0); });
    const RECT icon = d.client_rect(page4);
    EXPECT_EQ(icon.right - icon.left, 32);
    EXPECT_EQ(d.pixel(icon.left + 1, icon.top + 1), 0xFFFFFFu);
    EXPECT_NE(d.pixel(icon.left + 1, icon.top + 1), d.pixel(icon.left + 1, icon.top + 3));

    // Ctrl+W closes the active one; the window menu lists those left.
    d.press('W', {VK_CONTROL});
    EXPECT_EQ(documents(d).size(), 3u);
    d.press(VK_F4, {VK_CONTROL});
    EXPECT_EQ(documents(d).size(), 2u);
    d.press('W', {VK_MENU});
    d.press('X', {});  // not a window-menu item: the menu beeps and stays
    d.press(VK_ESCAPE);
    d.press(VK_ESCAPE);
    d.press('F', {VK_MENU});
    d.press('X');  // File / Exit
    EXPECT_TRUE(d.finished());
    EXPECT_EQ(d.exit_code(), 0);
}
