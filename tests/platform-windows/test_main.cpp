// Test main: a failing test that ran a program leaves a screenshot behind.
#include "platform/test_driver.h"

int main(int argc, char** argv) { return platform::testing::run_tests(argc, argv); }
