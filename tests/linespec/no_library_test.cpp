// Without the control library the program says so and ends before any dialog.
// This test program lives in a folder of its own, where no library is found.
#include <gtest/gtest.h>

#include "library_missing.h"
#include "program_start.h"
#include "platform/windows.h"

namespace {

TEST(NoLibrary, LibraryErrorAndExitCodeZero)
{
    platform::testing::Driver driver(linespec_tests::linespec_options());
    driver.start(linespec_tests::run_linespec);
    lumira::test_support::expect_library_error_and_end(
        driver, [&] { return driver.find("", "Lumira - 1D Fast Fourier Transform"); },
        [&](HWND) { driver.press(VK_RETURN); });
}

}  // namespace
