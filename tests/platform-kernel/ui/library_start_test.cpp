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

namespace {

// The test library registers "KTestClass" as a global class; a program's dialog
// template names it in other letters.
const DialogControlResource library_class_controls[] = {
    {"ktestCLASS", 10, "from the library", 4, 4, 60, 10, WS_VISIBLE},
    {"button", IDOK, "OK", 4, 20, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
};
const DialogResource library_class_dialog = {
    .caption = "Library class", .style = WS_POPUP | WS_CAPTION, .x = 0, .y = 0, .cx = 80, .cy = 40,
    .font_name = "MS Sans Serif", .point_size = 8, .controls = library_class_controls};

BOOL closing_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_COMMAND && wParam == IDOK) EndDialog(dialog, 7);
    return FALSE;
}

TEST(LibraryStart, ADialogTemplateNamesTheLibrarysGlobalClassInOtherLetters)
{
    Driver driver;
    int result = 0;
    driver.start([&result](HINSTANCE instance, HINSTANCE, LPSTR, int) {
        HINSTANCE library = LoadLibrary("KTestMod.dll");
        if (library < 32) return 1;
        result = DialogBoxIndirect(instance, &library_class_dialog, 0, closing_proc);
        FreeLibrary(library);
        return 0;
    });
    HWND dialog = driver.find(DIALOG_CLASS_NAME, "Library class");
    ASSERT_NE(dialog, 0);
    HWND control = driver.find_child(dialog, 10);
    ASSERT_NE(control, 0);
    EXPECT_EQ(driver.class_name(control), "KTestClass");
    EXPECT_EQ(driver.text(control), "from the library");
    driver.press(VK_RETURN);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(driver.exit_code(), 0);
    EXPECT_EQ(result, 7);
}

}  // namespace
