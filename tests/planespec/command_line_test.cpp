// The command line of planespec: split back into the arguments the process entry
// joined, and the options answered without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"

namespace {

using args = std::vector<std::string>;

TEST(CommandLine, SplitsIntoTheArgumentsTheEntryQuoted)
{
    // Read the C++ escapes first: the row with "ends in" is the raw line "ends in\\" x, whose two
    // backslashes give one, whose next quote closes the argument, and whose x is a second
    // argument.
    struct Case {
        const char* line;
        args expected;
    } cases[] = {
        {"", {}},
        {"  a.bmp \t b.png  ", {"a.bmp", "b.png"}},
        {"\"my photo.jpg\" next.png", {"my photo.jpg", "next.png"}},
        {"\"\"", {""}},
        {"a\\b\\", {"a\\b\\"}},                  // backslashes not before a quote stay
        {"\"say \\\"cheese\\\".png\"", {"say \"cheese\".png"}},
        {"\"ends in\\\\\" x", {"ends in\\", "x"}},  // 2n backslashes before a quote: n
        {"half\" quoted\"name", {"half quotedname"}},
        {"\"unclosed name", {"unclosed name"}},
    };
    for (const Case& c : cases) EXPECT_EQ(planespec::split_command_line(c.line), c.expected) << c.line;
    // A null line gives no arguments, as the empty line does, whereas a bare pair of quotes gives
    // one empty argument.
    EXPECT_TRUE(planespec::split_command_line(nullptr).empty());
}

TEST(CommandLine, HelpAndVersionEndAtOnceAndFilesStartTheProgram)
{
    // An expected 0 or 2 means the options were answered here; -1 means the program goes on to
    // start.
    struct Case {
        args argv;
        int expected;
        const char* printed;  // begins the standard output
    } cases[] = {
        {{"planespec", "--help"}, 0, "Usage: planespec [FILE]..."},
        {{"planespec", "a.png", "--version"}, 0, "planespec (Lumira) "},
        {{"planespec", "--frobnicate"}, 2, ""},
        {{"planespec", "a.png", "b.jpg"}, -1, ""},
        {{"planespec", "--", "--help"}, -1, ""},  // a file of that name
        {{"planespec", "-"}, -1, ""},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv;
        // The loop takes references, so the pointers lead into the strings held in cases; copies
        // would die at each step and leave them dangling.
        for (const std::string& a : c.argv) argv.push_back(a.c_str());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int answered = planespec::answer_text_options(static_cast<int>(argv.size()), argv.data());
        // Both captures end before the checks, because gtest reports failures on standard output
        // and a running capture would swallow them.
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(answered, c.expected) << c.argv.back();
        // Searching back from position 0 tests for a prefix, so a row with an empty text accepts
        // whatever was printed.
        EXPECT_EQ(out.rfind(c.printed, 0), 0u) << out;
        if (answered == 2) {
            EXPECT_NE(err.find("unknown option '--frobnicate'"), std::string::npos);
        }
    }
    testing::internal::CaptureStdout();
    const char* help[] = {"planespec", "--help"};
    planespec::answer_text_options(2, help);
    const std::string usage = testing::internal::GetCapturedStdout();
    for (const char* variable : {"LUMIRA_BACKEND", "LUMIRA_SCREEN", "LUMIRA_DEPTH", "LUMIRA_SCALE", "LUMIRA_SCREENSHOT",
                                 "LUMIRA_EXIT_AFTER_MS", "LUMIRA_SYSTEM_DIR", "LUMIRA_WINDOWS_DIR"})
        EXPECT_NE(usage.find(variable), std::string::npos) << variable;
}

}  // namespace
