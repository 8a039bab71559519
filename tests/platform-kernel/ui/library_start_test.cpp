// A library loaded by a program under the test driver finds the standard control
// classes as it would in a fresh process: also in the second program of a test
// process, and before any dialog has been made.
#include <gtest/gtest.h>

#include "platform/test_driver.h"
#include "platform/windows.h"

namespace {

using platform::testing::Driver;

struct LoadResult {
    int entries = -1;
    int standard_classes = -1;
};

// A program whose only work is to load the test library, ask it what its entry
// saw, and free it again.
LoadResult load_the_library_as_a_program()
{
    LoadResult result;
    Driver driver;
    driver.start([&result](HINSTANCE, HINSTANCE, LPSTR, int) {
        HINSTANCE library = LoadLibrary("ktestmod.dll");
        if (library < 32) return 1;
        using Count = int (*)();
        auto ask = [library](const char* name) {
            return reinterpret_cast<Count>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
        };
        if (Count entries = ask("ktest_entry_count")) result.entries = entries();
        if (Count classes = ask("ktest_standard_classes_at_entry")) result.standard_classes = classes();
        FreeLibrary(library);
        return 0;
    });
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(driver.exit_code(), 0);
    return result;
}

TEST(LibraryStart, StandardClassesAreThereForEveryProgramOfTheProcess)
{
    for (int program = 1; program <= 2; ++program) {
        SCOPED_TRACE(program);
        LoadResult r = load_the_library_as_a_program();
        EXPECT_GE(r.entries, 1);
        EXPECT_EQ(r.standard_classes, 6);
    }
}

}  // namespace
