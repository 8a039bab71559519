// The example program under the driver, on a true-colour and a palette screen:
// the inverted rubber band is drawn while dragging and leaves the screen exactly
// as it was, and the scrolled view moves its lines by whole pixels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/test_driver.h"
#include "platform/windows.h"

int PASCAL WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace {

std::vector<uint32_t> grab(platform::testing::Driver& d, int width, int height)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(d.pixel(x, y));
    return pixels;
}

class ExampleTest : public ::testing::TestWithParam<int> {};

TEST_P(ExampleTest, RubberBandInvertsAndLeavesNoTrace)
{
    platform::testing::Driver d(platform::testing::DriverOptions{400, 300, GetParam(), nullptr, ""});
    d.start(WinMain);
    HWND main = d.find("ExampleMain");
    ASSERT_NE(main, 0);
    std::vector<uint32_t> before = grab(d, 400, 300);
    POINT from = d.screen_point(main, 20, 20), to = d.screen_point(main, 120, 90);
    d.button_down(from.x, from.y);
    d.move_to(to.x, to.y);
    EXPECT_EQ(d.capture(), main);
    // The band's top edge inverts what was under it.
    POINT on_edge = d.screen_point(main, 60, 20);
    uint32_t under = before[static_cast<size_t>(on_edge.y) * 400 + on_edge.x];
    EXPECT_NE(d.pixel(on_edge.x, on_edge.y), under);
    d.move_to(to.x + 30, to.y + 40);
    d.button_up(to.x + 30, to.y + 40);
    EXPECT_EQ(d.capture(), 0);
    EXPECT_EQ(grab(d, 400, 300), before);
}

TEST_P(ExampleTest, ScrolledViewMovesItsLinesUp)
{
    platform::testing::Driver d(platform::testing::DriverOptions{400, 300, GetParam(), nullptr, ""});
    d.start(WinMain);
    HWND main = d.find("ExampleMain");
    HWND view = d.find_child(main, 1);
    ASSERT_NE(view, 0);
    POINT p = d.screen_point(view, 2, 2);
    d.click(p.x, p.y);
    EXPECT_EQ(d.focus(), view);
    std::vector<uint32_t> row16, row0;
    for (int x = 0; x < 100; ++x) row16.push_back(d.client_pixel(view, x, 20));
    d.press(VK_DOWN);
    for (int x = 0; x < 100; ++x) row0.push_back(d.client_pixel(view, x, 4));
    EXPECT_EQ(row0, row16);
}

INSTANTIATE_TEST_SUITE_P(Depths, ExampleTest, ::testing::Values(24, 8));

}  // namespace
