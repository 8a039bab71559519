// The start without the control library: the program says where the file must
// be, without an owner and with the stop icon, and ends with 0 without a frame.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "planespec.h"
#include "planespec/resources.h"
#include "platform/test_driver.h"
#include "platform/windows.h"

namespace {

TEST(NoLibrary, TheProgramSaysWhereTheLibraryMustBeAndEnds)
{
    platform::testing::DriverOptions options;
    options.resources = &planespec::program_resources();
    platform::testing::Driver driver(options);
    driver.start([](HINSTANCE instance, HINSTANCE previous, LPSTR, int show) {
        return planespec::run_program(instance, previous, show);
    });
    HWND box = driver.find("", "Library Error");
    ASSERT_NE(box, 0);
    std::string text;
    HWND ok = 0;
    for (HWND child : driver.children(box)) {
        std::string name = driver.class_name(child);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == "button")
            ok = child;
        else if (driver.text(child).size() > text.size())
            text = driver.text(child);
    }
    EXPECT_EQ(text, "Unable to open 'BEVELCTL.DLL' !\nThis file must be in the SYSTEM directory.");
    EXPECT_EQ(driver.find("PLANESPEC_FRAME_CLASS"), 0);
    ASSERT_NE(ok, 0);
    const RECT r = driver.window_rect(ok);
    driver.click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(driver.exit_code(), 0);
}

}  // namespace
