// The message box and file dialog tests run the boxes under the test driver; a failing
// test leaves a screenshot.
#include "platform/test_driver.h"

int main(int argc, char** argv) { return platform::testing::run_tests(argc, argv); }
