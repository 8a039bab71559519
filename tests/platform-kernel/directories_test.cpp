// The Windows directory: where it is found from the environment, that it is made on
// first use, and how its path is handed out into small buffers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/kernel.h"
#include "temporary_folder.h"

namespace {

// Sets (or with null unsets) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::string windows_directory() {
    char buffer[512];
    UINT n = GetWindowsDirectory(buffer, sizeof buffer);
    EXPECT_LT(n, sizeof buffer);
    return std::string(buffer, n);
}

TEST(WindowsDirectory, FoundFromTheEnvironmentAndMadeOnFirstUse) {
    TemporaryWindowsFolder scratch;  // only a place for the folders below
    std::string base = scratch.path();
    using Setting = std::optional<std::string>;
    struct Case {
        Setting windows;
        Setting config;
        Setting home;
        std::string expected;
    } cases[] = {
        {base + "/win/nested/", {}, {}, base + "/win/nested"},
        {{}, base + "/xdg", base + "/home", base + "/xdg/lumira"},
        {{}, "relative/config", base + "/home", base + "/home/.config/lumira"},
        {{}, {}, base + "/home2", base + "/home2/.config/lumira"},
    };
    auto text = [](const Setting& s) { return s ? s->c_str() : nullptr; };
    for (const Case& c : cases) {
        ScopedEnv windows("LUMIRA_WINDOWS_DIR", text(c.windows));
        ScopedEnv config("XDG_CONFIG_HOME", text(c.config));
        ScopedEnv home("HOME", text(c.home));
        EXPECT_EQ(windows_directory(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.expected;
    }
}

TEST(WindowsDirectory, SmallBufferGetsTheSizeNeededAndAnEmptyText) {
    TemporaryWindowsFolder folder;
    char buffer[8] = "unset";
    UINT needed = GetWindowsDirectory(buffer, sizeof buffer);
    EXPECT_EQ(needed, folder.path().size() + 1);
    EXPECT_STREQ(buffer, "");
    char exact[512];
    EXPECT_EQ(GetWindowsDirectory(exact, static_cast<UINT>(needed)), folder.path().size());
    EXPECT_EQ(exact, folder.path());
}

}  // namespace
