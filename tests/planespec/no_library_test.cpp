// The start without the control library: the program says where the file must
// be, without an owner and with the stop icon, and ends with 0 without a frame.
#include <gtest/gtest.h>

#include <string>

#include "platform/test_steps.h"
#include "program_start.h"
#include "platform/windows.h"

namespace {

TEST(NoLibrary, TheProgramSaysWhereTheLibraryMustBeAndEnds)
{
    platform::testing::Driver driver(planespec_tests::planespec_options());
    driver.start(planespec_tests::run_planespec);
    HWND box = driver.find("", "Library Error");
    ASSERT_NE(box, 0);
    EXPECT_EQ(platform::testing::message_text(driver, box), "Unable to open 'BEVELCTL.DLL' !\nThis file must be in the SYSTEM directory.");
    EXPECT_EQ(driver.find("PLANESPEC_FRAME_CLASS"), 0);
    platform::testing::answer(driver, box, "OK");
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(driver.exit_code(), 0);
}

}  // namespace
