// The example dialog program, run as a user would run it.
#include <gtest/gtest.h>

#include "platform/test_driver.h"
#include "platform/windows.h"

namespace example_dialogs {
int run(HINSTANCE instance);
}
extern "C" const ResourceTable* LumiraModuleResources();

TEST(ExampleDialogs, NamesTypedAndAddedFillTheListAndTheBarSetsTheLevel)
{
    platform::testing::Driver driver(platform::testing::DriverOptions{.resources = LumiraModuleResources()});
    driver.start([](HINSTANCE instance, HINSTANCE, LPSTR, int) { return example_dialogs::run(instance); });
    HWND dialog = driver.find(DIALOG_CLASS_NAME, "Lumira dialog controls");
    ASSERT_NE(dialog, 0);
    driver.type("pear\n");   // Enter in the name field adds the name
    driver.type("apple");
    driver.press('A', {VK_MENU});
    HWND list = driver.find_child(dialog, 102);
    EXPECT_EQ(driver.text(driver.find_child(dialog, 114)), "2 entries");
    EXPECT_EQ(driver.text(driver.find_child(dialog, 100)), "");
    // Sorted: "apple" comes first; choosing it shows it below the list.
    const RECT r = driver.client_rect(list);
    driver.click(r.left + 10, r.top + 4);
    EXPECT_EQ(driver.text(driver.find_child(dialog, 103)), "apple");
    HWND bar = driver.find_child(dialog, 111);
    const RECT b = driver.window_rect(bar);
    driver.click(b.right - 3, (b.top + b.bottom) / 2);
    EXPECT_EQ(driver.text(driver.find_child(dialog, 112)), "6");
    EXPECT_EQ(driver.text(driver.find_child(dialog, 105)), "Red");
    driver.press(VK_ESCAPE);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(driver.exit_code(), IDCANCEL);
}
