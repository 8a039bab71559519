// Saves the screen of the running driver when a test fails, so that a failing
// UI test can be looked at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/test_driver.h"

namespace platform::testing {

namespace {

class ScreenshotOnFailure : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (!result.failed() || saved_) return;
        Driver* d = Driver::current();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        if (!d || !info) return;
        const char* dir = std::getenv("LUMIRA_TEST_SCREENSHOTS");
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (auto& c : name)
            if (c == '/') c = '_';
        std::string path = std::string(dir && *dir ? dir : ".") + "/" + name + ".png";
        saved_ = d->save_screenshot(path);
        if (saved_) std::fprintf(stderr, "screen saved to %s\n", path.c_str());
    }
    void OnTestStart(const ::testing::TestInfo&) override { saved_ = false; }
    bool saved_ = false;
};

}  // namespace

void save_screenshots_on_failure()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScreenshotOnFailure);
}

}  // namespace platform::testing
