// Saves the screen of the running driver when a test fails, so that a failing
// UI test can be looked at; and turns the driver's own failures (a program that
// never becomes idle or never ends) into failures of the running test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/test_driver.h"

namespace platform::testing {

namespace {

// Set while the driver gives up on a program that is still running: its screen
// is being drawn and is not read then.
std::atomic<bool> program_running_loose{false};

// Where the screenshots go by default: the folder the tests were started in, not
// whatever folder a program under test has moved to since.
std::string start_folder()
{
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string(".");
}

class ScreenshotOnFailure : public ::testing::EmptyTestEventListener {
    // The test's name is taken when it starts: asking the unit test for it while
    // a result is being reported would wait on the unit test's own lock.
    void OnTestStart(const ::testing::TestInfo& info) override
    {
        saved_ = false;
        name_ = std::string(info.test_suite_name()) + "." + info.name();
        for (auto& c : name_)
            if (c == '/') c = '_';
    }
    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (!result.failed() || saved_ || program_running_loose) return;
        Driver* d = Driver::current();
        if (!d || name_.empty()) return;
        const char* dir = std::getenv("LUMIRA_TEST_SCREENSHOTS");
        std::string path = (dir && *dir ? std::string(dir) : folder_) + "/" + name_ + ".png";
        saved_ = d->save_screenshot(path);
        if (saved_) std::fprintf(stderr, "screen saved to %s\n", path.c_str());
    }
    std::string name_;
    std::string folder_ = start_folder();
    bool saved_ = false;
};

}  // namespace

void report_driver_failure(const std::string& message)
{
    program_running_loose = true;
    ADD_FAILURE() << message;
}

void save_screenshots_on_failure()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScreenshotOnFailure);
}

int run_tests(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    save_screenshots_on_failure();
    return RUN_ALL_TESTS();
}

}  // namespace platform::testing
