// The start of a program whose control library is not found: both programs say
// where the file must be in a box of their own and end with 0 once it is
// answered, before any window of their own is made.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/test_driver.h"
#include "platform/test_steps.h"

namespace lumira::test_support {

// Checks the Library Error box of a program started under `driver`, that
// `main_window` finds nothing while it is shown, and that the program ends with 0
// after `answer_box` has answered it.
inline void expect_library_error_and_end(platform::testing::Driver& driver, const std::function<HWND()>& main_window,
                                         const std::function<void(HWND box)>& answer_box)
{
    HWND box = driver.find("", "Library Error");
    ASSERT_NE(box, 0);
    EXPECT_EQ(platform::testing::message_text(driver, box),
              "Unable to open 'BEVELCTL.DLL' !\nThis file must be in the SYSTEM directory.");
    EXPECT_EQ(main_window(), 0);
    answer_box(box);
    ASSERT_TRUE(driver.finished());
    EXPECT_EQ(driver.exit_code(), 0);
}

}  // namespace lumira::test_support
