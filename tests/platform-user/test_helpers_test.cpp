// The shared test helpers: geometry records compare and print by value, pixel
// comparisons name the first wrong pixel, and the message box steps read the
// text and press the named button or say that it is not there.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/test_pixels.h"
#include "platform/test_steps.h"
#include "platform/windows.h"

using platform::testing::WrongPixels;

// Feeds the shared test helpers known values and checks both their answers and the exact text they
// print. Where a helper is meant to fail a test, a gtest-spi macro catches that failure and looks
// for a piece of its message, so the surrounding test still passes. The message box tests go
// through a Driver, whose program runs until the box is answered.
TEST(TestValues, RectanglesPointsAndSizesCompareEveryField)
{
    const RECT r{1, 2, 30, 40};
    // Each entry differs from r in one field, so a comparison that skipped a field would take one
    // of them for equal.
    const RECT others[] = {{0, 2, 30, 40}, {1, 0, 30, 40}, {1, 2, 0, 40}, {1, 2, 30, 0}};
    EXPECT_EQ(r, (RECT{1, 2, 30, 40}));
    for (const RECT& other : others) EXPECT_NE(r, other) << ::testing::PrintToString(other);
    EXPECT_EQ((POINT{3, -4}), (POINT{3, -4}));
    EXPECT_NE((POINT{3, -4}), (POINT{-4, 3}));
    EXPECT_EQ((SIZE{5, 6}), (SIZE{5, 6}));
    EXPECT_NE((SIZE{5, 6}), (SIZE{6, 5}));
    // 40000 does not fit a signed 16-bit field: 40000 - 65536 = -25536.
    EXPECT_EQ(platform::testing::rect(-1, 2, 40000, 4), (RECT{-1, 2, -25536, 4})) << "16 bits, as RECT holds them";
}

TEST(TestValues, FailuresShowTheValues)
{
    // The size in brackets is right minus left and bottom minus top: 30 - (-1) = 31 and 40 - 2 =
    // 38.
    EXPECT_EQ(::testing::PrintToString(RECT{-1, 2, 30, 40}), "{-1, 2, 30, 40} (31 x 38)");
    EXPECT_EQ(::testing::PrintToString(POINT{3, -4}), "(3, -4)");
    EXPECT_EQ(::testing::PrintToString(SIZE{5, 6}), "5 x 6");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ((RECT{0, 0, 10, 10}), (RECT{0, 0, 10, 12})), "{0, 0, 10, 12} (10 x 12)");
    EXPECT_EQ(::testing::PrintToString(platform::testing::LoggedMessage{7, WM_SIZE, 2, 0x00640032}),
              "{window 7, message 0x5, wParam 0x2, lParam 0x640032}");
}

TEST(PixelChecks, WrongPixelsCountAndNameTheFirst)
{
    WrongPixels wrong;
    wrong.check(0, 0, 0x112233, 0x112233);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(::testing::PrintToString(wrong), "no wrong pixel");
    wrong.check(3, 1, 0x00FF00, 0x000000);
    // A later mismatch raises the count, but the report keeps the position and colours of the
    // first.
    wrong.check(4, 1, 0x00FF00, 0xFFFFFF);
    EXPECT_EQ(wrong.count(), 2);
    EXPECT_EQ(::testing::PrintToString(wrong), "2 wrong pixels, the first at (3, 1): expected 0x00FF00, shown 0x000000");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(wrong, 0), "the first at (3, 1)");
}

TEST(PixelChecks, SamePixelsNamesTheFirstDifferenceByRowAndColumn)
{
    const std::vector<uint32_t> expected = {1, 2, 3, 4, 5, 6};  // 3 x 2
    EXPECT_TRUE(platform::testing::same_pixels(expected, expected, 3));
    std::vector<uint32_t> shown = expected;
    // In rows of 3, index 4 is column 4 % 3 = 1 of row 4 / 3 = 1, where 5 was expected.
    shown[4] = 0xABCDEF;
    shown[5] = 0;
    const ::testing::AssertionResult result = platform::testing::same_pixels(shown, expected, 3);
    EXPECT_FALSE(result);
    EXPECT_STREQ(result.message(), "2 wrong pixels, the first at (1, 1): expected 0x000005, shown 0xABCDEF");
    // Both pixels given match the start of the expected ones, so the length alone makes this fail.
    const ::testing::AssertionResult shorter = platform::testing::same_pixels({1, 2}, expected, 3);
    EXPECT_FALSE(shorter);
    EXPECT_STREQ(shorter.message(), "2 pixels shown, 6 expected");
}

TEST(MessageBoxSteps, ReadTheTextAndPressTheNamedButton)
{
    platform::testing::Driver driver;
    int result = 0;
    // The program is a single MessageBox call, so finished() tells whether a button has been
    // pressed.
    driver.start([&](HINSTANCE, HINSTANCE, LPSTR, int) {
        result = MessageBox(0, "Replace the file?", "Question", MB_YESNO);
        return 0;
    });
    HWND box = driver.find("", "Question");
    ASSERT_NE(box, 0);
    EXPECT_EQ(platform::testing::message_text(driver, box), "Replace the file?");
    EXPECT_NE(platform::testing::describe_windows(driver).find(": Question]"), std::string::npos);
    // Asking for a button that is not there reports a failure and leaves the box open for the next
    // answer.
    EXPECT_NONFATAL_FAILURE(platform::testing::answer(driver, box, "Maybe"), "no button Maybe");
    EXPECT_FALSE(driver.finished());
    platform::testing::answer(driver, box, "&No");
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(result, IDNO);
}

TEST(MessageBoxSteps, AMissingWindowFailsTheStep)
{
    // The statement given to EXPECT_FATAL_FAILURE cannot use local variables of the test, so the
    // driver is made inside it.
    EXPECT_FATAL_FAILURE(
        {
            platform::testing::Driver inner;
            platform::testing::click_on(inner, 0);
        },
        "window");
}
