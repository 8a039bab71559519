// Accelerators through the program's message loop: control characters, Alt
// with a character, a virtual key with Ctrl; WM_COMMAND carries 1 in the high
// word of lParam.
#include <gtest/gtest.h>

#include "windows_program.h"

using namespace windows_test;

TEST(AcceleratorUi, KeystrokesBecomeCommands)
{
    Fixture f;
    logged = {WM_COMMAND};
    f.driver.press('O', {VK_CONTROL});   // control character 15
    f.driver.press('1', {VK_MENU});      // "1" with the Alt flag
    f.driver.press(VK_F5, {VK_CONTROL});  // virtual key with Ctrl
    f.driver.press('O');                  // plain letters are no accelerators
    f.driver.press(VK_F5);                // nor F5 without Ctrl
    f.driver.press('1');
    const auto commands = of(frame, WM_COMMAND);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].wParam, cmd_open);
    EXPECT_EQ(commands[1].wParam, cmd_zoom_normal);
    EXPECT_EQ(commands[2].wParam, cmd_cascade);
    for (const Logged& c : commands) EXPECT_EQ(HIWORD(c.lParam), 1) << c.wParam;
}

TEST(AcceleratorApi, OneHandlePerTableAndTheAnswerOfTranslate)
{
    Fixture f;
    f.call([] {
        const HACCEL a = LoadAccelerators(instance, "TEST_ACCEL");
        EXPECT_NE(a, 0);
        EXPECT_EQ(LoadAccelerators(instance, "test_accel"), a);  // names ignore case
        EXPECT_EQ(LoadAccelerators(instance, "NO_SUCH_TABLE"), 0);
        MSG hit{frame, WM_CHAR, 15, 1, 0, {0, 0}};
        MSG miss{frame, WM_CHAR, 'o', 1, 0, {0, 0}};
        MSG up{frame, WM_KEYUP, VK_F5, 1, 0, {0, 0}};
        EXPECT_TRUE(TranslateAccelerator(frame, a, &hit));
        EXPECT_FALSE(TranslateAccelerator(frame, a, &miss));
        EXPECT_FALSE(TranslateAccelerator(frame, a, &up));
        EXPECT_FALSE(TranslateAccelerator(frame, 0, &hit));
    });
}
