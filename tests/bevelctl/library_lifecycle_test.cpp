// The library's start and end: one start-up however often it is opened, glyphs that
// live from the first open to the last free, and faces owned by their buttons.
#include "bevel_fixture.h"

namespace bevel_tests {

TEST_F(BevelTest, OpeningTwiceStartsOnceAndTheLastFreeDeletesTheGlyphs)
{
    open(100);
    const AfterFree& seen = after_free();
    EXPECT_EQ(seen.glyphs_while_loaded, 6);
    EXPECT_EQ(seen.second, seen.first) << "the second open finds the loaded library";
    EXPECT_EQ(seen.glyphs_after_second_load, 6) << "and loads no glyphs again";

    driver.call([&] {
        EndDialog(dialog, IDOK);
        PostMessage(dialog, WM_NULL, 0, 0);  // the modal loop ends after its next message
    });
    driver.wait_idle();
    ASSERT_TRUE(driver.finished());
    EXPECT_EQ(driver.exit_code(), IDOK);
    EXPECT_EQ(seen.glyphs_after_free, 0);
    EXPECT_FALSE(seen.classes_after_free) << "no class may outlive the library's code";
    EXPECT_TRUE(seen.reload_works);
}

TEST_F(BevelTest, EachPushButtonOwnsItsFacesUntilItIsDestroyed)
{
    open(100);
    int with_buttons = 0, after = 0;
    HWND ok = item(IDOK);
    driver.call([&] {
        with_buttons = live_bitmaps(63, 39);
        DestroyWindow(ok);
        after = live_bitmaps(63, 39);
    });
    EXPECT_EQ(with_buttons - after, 3) << "normal, focused and pressed faces";
}

}  // namespace bevel_tests

namespace bevel_tests {

TEST_F(BevelTest, ClassesExtendThePlatformControlsByTheirOwnWords)
{
    open(100);
    WNDCLASS button{}, base_button{}, label{}, base_label{};
    HWND ok = item(IDOK);
    BITMAP normal{}, focused{}, pressed{};
    driver.call([&] {
        GetClassInfo(0, "BvlButton", &button);
        GetClassInfo(0, "button", &base_button);
        GetClassInfo(0, "BvlStatic", &label);
        GetClassInfo(0, "static", &base_label);
        GetObject(GetWindowWord(ok, button.cbWndExtra - 2), sizeof normal, &normal);
        GetObject(GetWindowWord(ok, button.cbWndExtra - 4), sizeof focused, &focused);
        GetObject(GetWindowWord(ok, button.cbWndExtra - 6), sizeof pressed, &pressed);
    });
    EXPECT_EQ(button.cbWndExtra, base_button.cbWndExtra + 6);
    EXPECT_EQ(label.cbWndExtra, base_label.cbWndExtra + 2);
    EXPECT_EQ(button.style & 0x4000, 0x4000);
    EXPECT_EQ(label.style & 0x4008, 0x4008);
    EXPECT_EQ(button.hInstance, GetModuleHandle("bevelctl.dll"));
    EXPECT_EQ(button.hbrBackground, 0);
    EXPECT_EQ(label.hbrBackground, 0);
    // The three face words of OK hold 16-bit bitmap handles of the 63 x 39 faces.
    for (const BITMAP* face : {&normal, &focused, &pressed}) {
        EXPECT_EQ(face->bmWidth, 63);
        EXPECT_EQ(face->bmHeight, 39);
    }
}

}  // namespace bevel_tests
