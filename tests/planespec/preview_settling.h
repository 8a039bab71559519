// Waiting for the inverse previews: their pictures are computed away from the
// program's thread and collected by a timer, so a test (or a screenshot) lets
// real time pass and the program's clock run until none is pending.
#pragma once

#include <chrono>
#include <thread>

#include "fourier_tools.h"
#include "platform/test_driver.h"

namespace planespec_tests {

// True once no preview is pending; false when five thousand rounds were not enough.
inline bool previews_settled(platform::testing::Driver& driver)
{
    for (int i = 0; i < 5000; ++i) {
        bool pending = true;
        driver.call([&] { pending = planespec::previews_pending(); });
        if (!pending) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        driver.advance(20);
    }
    return false;
}

}  // namespace planespec_tests
