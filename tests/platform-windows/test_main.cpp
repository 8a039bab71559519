// Test main: a failing test that ran a program leaves a screenshot behind.
#include <gtest/gtest.h>

#include "platform/test_driver.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    platform::testing::save_screenshots_on_failure();
    return RUN_ALL_TESTS();
}
