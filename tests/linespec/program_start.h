// How every linespec test program runs linespec under the test driver: the
// program's resources on a 640 x 480 screen, and its entry.
#pragma once

#include "dialogs.h"
#include "linespec/resources.h"
#include "platform/test_driver.h"

namespace linespec_tests {

inline platform::testing::DriverOptions linespec_options(int depth = 24)
{
    platform::testing::DriverOptions options;
    options.depth = depth;
    options.width = 640;
    options.height = 480;
    options.resources = &linespec::program_resources();
    return options;
}

inline int run_linespec(HINSTANCE instance, HINSTANCE, LPSTR, int) { return linespec::run_program(instance); }

}  // namespace linespec_tests
