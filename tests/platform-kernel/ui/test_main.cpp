// The message box and file dialog tests run the boxes under the test driver; a failing
// test leaves a screenshot.
#include <gtest/gtest.h>

#include "platform/test_driver.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    platform::testing::save_screenshots_on_failure();
    return RUN_ALL_TESTS();
}
