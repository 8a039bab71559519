// Run-time libraries: finding the shared object from the classic file name, one entry
// per process, the exit procedure on the last free, refused loads, and the module
// queries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kernel/directories.h"
#include "kernel/modules.h"
#include "platform/kernel.h"
#include "platform/resources.h"
#include "platform/user.h"
#include "temporary_folder.h"

namespace {

// Loads real shared objects and watches their entry and exit. The test library exports a count of
// its entries and accepts an observer, for which count_exit is passed so that these globals record
// when and why the exit procedure ran. All tests share one process, so each load is matched by a
// free or by unload_all_libraries; otherwise a later test would find the library already loaded
// and its use count too high.
int exit_calls = 0;
int last_exit_parameter = -1;
void count_exit(int parameter) {
    ++exit_calls;
    last_exit_parameter = parameter;
}

// The caller states the function's type and nothing checks it against the export, so a wrong type
// is undefined behaviour when called. A missing export comes back as null.
template <typename Function>
Function library_function(HINSTANCE library, const char* name) {
    // Through void (*)(): the generic function type that any function pointer converts to.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

TEST(LoadLibrary, EntryOnceAndExitProcedureOnTheLastFree) {
    HINSTANCE first = LoadLibrary("KTESTMOD.DLL");  // libktestmod.so beside the executable
    ASSERT_GE(first, 32) << "error " << first;
    HINSTANCE second = LoadLibrary("ktestmod.dll");
    EXPECT_EQ(second, first);
    EXPECT_EQ(GetModuleUsage(first), 2);

    auto entry_count = library_function<int (*)()>(first, "ktest_entry_count");
    auto observe_exit = library_function<void (*)(void (*)(int))>(first, "ktest_observe_exit");
    ASSERT_NE(entry_count, nullptr);
    ASSERT_NE(observe_exit, nullptr);
    // Two loads but one entry: the second only raised the use count.
    EXPECT_EQ(entry_count(), 1);
    WNDCLASS registered{};
    EXPECT_TRUE(GetClassInfo(0, "ktestclass", &registered)) << "the entry registered a global class";
    // Has to be handed over before the last free, because the library itself calls it on the way
    // out.
    observe_exit(count_exit);
    exit_calls = 0;

    FreeLibrary(second);
    EXPECT_EQ(exit_calls, 0);
    EXPECT_EQ(GetModuleHandle("KTESTMOD"), first);
    FreeLibrary(first);
    EXPECT_EQ(exit_calls, 1);
    EXPECT_EQ(last_exit_parameter, WEP_FREE_DLL);
    EXPECT_EQ(GetModuleHandle("ktestmod"), 0);
    // The handle is stale by now and serves only as a key that must no longer find anything.
    EXPECT_EQ(platform::find_bitmap_resource(first, "Glyph"), nullptr) << "resources leave with the module";
    EXPECT_FALSE(GetClassInfo(0, "KTestClass", &registered));

    // Loaded again after the last free, the library starts afresh.
    HINSTANCE again = LoadLibrary("ktestmod.dll");
    ASSERT_GE(again, 32);
    // A count of 1 rather than 2 shows that the library's own variables were set up anew, not kept
    // from the first load.
    EXPECT_EQ(library_function<int (*)()>(again, "ktest_entry_count")(), 1);
    FreeLibrary(again);
}

TEST(LoadLibrary, ModuleQueriesAndOwnExportsOnly) {
    HINSTANCE library = LoadLibrary("ktestmod.dll");
    ASSERT_GE(library, 32);
    char path[512];
    int n = GetModuleFileName(library, path, sizeof path);
    EXPECT_GT(n, 0);
    EXPECT_EQ(std::filesystem::path(path).filename(), "libktestmod.so");
    EXPECT_EQ(GetModuleHandle("KTESTMOD.DLL"), library);
    EXPECT_NE(GetProcAddress(library, "WEP"), nullptr);
    // The library links the platform, but the platform's functions are not its exports.
    EXPECT_EQ(GetProcAddress(library, "LoadLibrary"), nullptr);
    EXPECT_EQ(GetProcAddress(library, "no_such_function"), nullptr);
    // An ordinal is a small number in place of a name pointer, so it must be recognised before
    // anything reads it as a string. Ordinals find nothing here.
    EXPECT_EQ(GetProcAddress(library, MAKEINTRESOURCE(1)), nullptr);
    FreeLibrary(library);
}

TEST(LoadLibrary, ErrorsAreClassicCodesBelow32) {
    // The codes tell apart a name found nowhere, a folder that does not exist and a library that
    // was found but refused to start.
    struct Case {
        const char* name;
        HINSTANCE expected;
    } cases[] = {
        {"nosuchlib.dll", LOADLIBRARY_FILE_NOT_FOUND},
        {"", LOADLIBRARY_FILE_NOT_FOUND},
        {"/no/such/folder/ktestmod.dll", LOADLIBRARY_PATH_NOT_FOUND},
        {"krefuse.dll", LOADLIBRARY_INIT_FAILED},  // its entry returns 0
    };
    for (const Case& c : cases) EXPECT_EQ(LoadLibrary(c.name), c.expected) << c.name;
    EXPECT_EQ(GetModuleHandle("krefuse"), 0) << "a refused library is not kept";

    // A file that is not a shared object.
    TemporaryWindowsFolder scratch;
    const std::string& folder = scratch.path();
    std::string fake = folder + "/fake.so";
    // The name fits and the file exists, so the search succeeds and the failure has to come from
    // the contents, with a code of its own.
    FILE* file = std::fopen(fake.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("not an object", file);
    std::fclose(file);
    // FAKE.DLL finds fake.so: upper-case names are tried in lower case too.
    EXPECT_EQ(LoadLibrary((folder + "/FAKE.DLL").c_str()), LOADLIBRARY_INVALID_FORMAT);
}

TEST(LoadLibrary, SystemDirectoryIsSearchedAfterTheExecutableFolder) {
    TemporaryWindowsFolder scratch;
    const std::string& folder = scratch.path();
    // The copy gets a name that does not exist beside the executable, so only the system directory
    // can supply it.
    std::filesystem::copy_file(platform::kernel::executable_folder() + "/libktestmod.so", folder + "/sysonly.so",
                               std::filesystem::copy_options::overwrite_existing);
    // Fails before the variable is set, which proves that the later success comes from the system
    // directory.
    EXPECT_EQ(LoadLibrary("sysonly.dll"), LOADLIBRARY_FILE_NOT_FOUND);
    setenv("LUMIRA_SYSTEM_DIR", folder.c_str(), 1);
    HINSTANCE library = LoadLibrary("SYSONLY.DLL");
    char system[512];
    // The return value is the length without the terminator.
    EXPECT_EQ(GetSystemDirectory(system, sizeof system), folder.size());
    // Unset before the assertion below, which would leave the test on failure and pass the
    // variable on to later ones.
    unsetenv("LUMIRA_SYSTEM_DIR");
    ASSERT_GE(library, 32);
    EXPECT_EQ(GetModuleHandle("sysonly.dll"), library);
    EXPECT_STREQ(system, folder.c_str());
    FreeLibrary(library);
}

TEST(LoadLibrary, ExitProceduresRunAtProcessEnd) {
    HINSTANCE library = LoadLibrary("ktestmod.dll");
    ASSERT_GE(library, 32);
    library_function<void (*)(void (*)(int))>(library, "ktest_observe_exit")(count_exit);
    exit_calls = 0;
    // The library still has a user here. Unloading ignores the count, runs the exit procedure once
    // and drops the module, so no FreeLibrary follows.
    platform::kernel::unload_all_libraries();
    EXPECT_EQ(exit_calls, 1);
    EXPECT_EQ(last_exit_parameter, WEP_SYSTEM_EXIT);
    EXPECT_EQ(GetModuleHandle("ktestmod"), 0);
}

}  // namespace
