// The start without the control library: the program says where the file must
// be, without an owner and with the stop icon, and ends with 0 without a frame.
#include <gtest/gtest.h>

#include "library_missing.h"
#include "platform/test_steps.h"
#include "program_start.h"
#include "platform/windows.h"

namespace {

TEST(NoLibrary, TheProgramSaysWhereTheLibraryMustBeAndEnds)
{
    platform::testing::Driver driver(planespec_tests::planespec_options());
    driver.start(planespec_tests::run_planespec);
    lumira::test_support::expect_library_error_and_end(
        driver, [&] { return driver.find("PLANESPEC_FRAME_CLASS"); },
        [&](HWND box) { platform::testing::answer(driver, box, "OK"); });
}

}  // namespace
