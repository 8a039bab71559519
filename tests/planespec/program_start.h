// How every planespec test program runs planespec under the test driver: the
// program's resources on a screen of a given size, and its entry.
#pragma once

#include "planespec.h"
#include "planespec/resources.h"
#include "platform/test_driver.h"

namespace planespec_tests {

inline platform::testing::DriverOptions planespec_options(int width = 640, int height = 480, int depth = 24)
{
    platform::testing::DriverOptions options;
    options.width = width;
    options.height = height;
    options.depth = depth;
    options.resources = &planespec::program_resources();
    return options;
}

inline int run_planespec(HINSTANCE instance, HINSTANCE previous, LPSTR, int show)
{
    return planespec::run_program(instance, previous, show);
}

}  // namespace planespec_tests
