// Without the control library the program says so and ends before any dialog.
// This test program lives in a folder of its own, where no library is found.
#include <gtest/gtest.h>

#include "program_start.h"
#include "platform/windows.h"

namespace {

TEST(NoLibrary, LibraryErrorAndExitCodeZero)
{
    platform::testing::Driver driver(linespec_tests::linespec_options());
    driver.start(linespec_tests::run_linespec);
    HWND box = driver.find("", "Library Error");
    ASSERT_NE(box, 0);
    bool text_found = false;
    for (HWND child : driver.children(box))
        text_found = text_found || driver.text(child) ==
                                       "Unable to open 'BEVELCTL.DLL' !\nThis file must be in the SYSTEM directory.";
    EXPECT_TRUE(text_found);
    EXPECT_EQ(driver.find("", "Lumira - 1D Fast Fourier Transform"), 0);
    driver.press(VK_RETURN);
    ASSERT_TRUE(driver.finished());
    EXPECT_EQ(driver.exit_code(), 0);
}

}  // namespace
