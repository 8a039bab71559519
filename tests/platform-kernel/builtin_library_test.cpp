// Built-in libraries: LoadLibrary finds them by file name, enters them once,
// counts their users and runs their exit procedure when the last one goes, as
// for a library opened from a shared object.
#include <gtest/gtest.h>

#include <vector>

#include "kernel/builtin_libraries.h"
#include "kernel/modules.h"
#include "platform/kernel.h"

using namespace platform::kernel;

namespace {

// A fake library whose entry and exit procedures only record their calls in these globals, which
// SetUp clears before each test. It is registered once for the whole process, so a test that loads
// it must also let it go, or its use count would carry over into the next.
int entries = 0;
std::vector<int> exits;
bool refuse = false;

int entry(HINSTANCE, WORD, WORD, LPSTR)
{
    // Counted before the answer, so a refused entry shows up too; returning 0 is the refusal.
    ++entries;
    return refuse ? 0 : 1;
}

int exit_procedure(int parameter)
{
    exits.push_back(parameter);
    return 1;
}

const BuiltinLibrary library{"inlib.dll", entry, exit_procedure, nullptr};
// The comma expression runs the registration while the globals are initialised, before any test,
// and after library, which is defined above it.
const bool registered = (register_builtin_library(library), true);

class BuiltinLibraries : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(registered);
        entries = 0;
        exits.clear();
        refuse = false;
    }
};

TEST_F(BuiltinLibraries, EnteredOnceCountedAndLeftByTheLastUser)
{
    HINSTANCE first = LoadLibrary("INLIB.DLL");
    // Handles start at 32; smaller values are error codes.
    ASSERT_GE(first, 32);
    // Only the last part of the path counts, in any letter case.
    HINSTANCE second = LoadLibrary("some/folder/inlib.dll");
    EXPECT_EQ(second, first);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(GetModuleUsage(first), 2);
    EXPECT_EQ(GetModuleHandle("INLIB"), first);
    // Takes the count from 2 to 1, so the exit procedure must not run yet.
    FreeLibrary(first);
    EXPECT_TRUE(exits.empty());
    FreeLibrary(first);
    EXPECT_EQ(exits, std::vector<int>{WEP_FREE_DLL});
    EXPECT_EQ(GetModuleUsage(first), 0);
}

TEST_F(BuiltinLibraries, RefusingEntryLeavesNothingLoaded)
{
    refuse = true;
    EXPECT_EQ(LoadLibrary("inlib.dll"), LOADLIBRARY_INIT_FAILED);
    EXPECT_EQ(GetModuleHandle("INLIB"), 0);
    EXPECT_TRUE(exits.empty());
}

TEST_F(BuiltinLibraries, ProcessEndLeavesThemWithTheSystemExit)
{
    ASSERT_GE(LoadLibrary("inlib.dll"), 32);
    unload_all_libraries();
    // One call, and its parameter tells the end of the process from an ordinary last free.
    EXPECT_EQ(exits, std::vector<int>{WEP_SYSTEM_EXIT});
}

TEST_F(BuiltinLibraries, OtherNamesStillGoToTheFiles)
{
    EXPECT_EQ(find_builtin_library("inlib.so"), nullptr);
    EXPECT_EQ(LoadLibrary("inlibx.dll"), LOADLIBRARY_FILE_NOT_FOUND);
    EXPECT_EQ(entries, 0);
}

}  // namespace
