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
        if (!result.failed() || saved_) return;
        Driver* d = Driver::current();
        if (!d || name_.empty()) return;
        const char* dir = std::getenv("LUMIRA_TEST_SCREENSHOTS");
        std::string path = std::string(dir && *dir ? dir : ".") + "/" + name_ + ".png";
        saved_ = d->save_screenshot(path);
        if (saved_) std::fprintf(stderr, "screen saved to %s\n", path.c_str());
    }
    std::string name_;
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
