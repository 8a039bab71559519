// The host window on the display: never off the usable area, centred when it
// fits; a default screen shrinks to what the display can show.
#include <gtest/gtest.h>

#include "backend/host_placement.h"

using platform::backend::DisplayArea;
using platform::backend::fit_screen_to;
using platform::backend::HostPosition;
using platform::backend::place_host_window;

TEST(HostPlacement, TheWindowStartsOnTheUsableArea)
{
    struct Case {
        DisplayArea area;
        int width, height;
        HostPosition expected;
    } cases[] = {
        {{0, 0, 800, 600}, 1024, 768, {0, 0}},     // larger than the screen: top left, not (-112, -84)
        {{0, 0, 800, 600}, 640, 480, {80, 60}},    // fits: centred
        {{0, 0, 800, 600}, 1024, 400, {0, 100}},   // too wide only
        {{0, 24, 1920, 1056}, 1024, 768, {448, 168}},  // below a panel
        {{0, 24, 800, 576}, 800, 600, {0, 24}},    // never under the panel
        {{1920, 0, 1280, 1024}, 640, 480, {2240, 272}},  // a second display
        {{}, 640, 480, {0, 0}},                    // display unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " on " << c.area.width << "x"
                                        << c.area.height << "+" << c.area.x << "+" << c.area.y);
        HostPosition at = place_host_window(c.area, c.width, c.height);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
}

TEST(HostPlacement, ADefaultScreenShrinksToTheUsableArea)
{
    struct Case {
        DisplayArea area;
        int scale;
        int width, height;  // asked
        int fitted_width, fitted_height;
    } cases[] = {
        {{0, 0, 800, 600}, 1, 1024, 768, 800, 600},
        {{0, 0, 1920, 1080}, 1, 1024, 768, 1024, 768},  // fits: unchanged
        {{0, 0, 1920, 1080}, 2, 1024, 768, 960, 540},   // magnified twice
        {{0, 0, 200, 100}, 1, 1024, 768, 320, 320},     // never below the minimum
        {{}, 1, 1024, 768, 1024, 768},                  // display unknown: as asked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area.width << "x" << c.area.height << " scale " << c.scale);
        int width = c.width, height = c.height;
        fit_screen_to(c.area, c.scale, 320, width, height);
        EXPECT_EQ(width, c.fitted_width);
        EXPECT_EQ(height, c.fitted_height);
    }
}

TEST(HostPlacement, TheScaleFollowsTheDisplay)
{
    using platform::backend::choose_scale;
    struct Case {
        const char* display;
        float dpi;
        DisplayArea usable;
        int expected;
    } cases[] = {
        {"ordinary full HD", 96, {0, 0, 1920, 1050}, 1},
        {"dense laptop, full HD", 192, {0, 0, 1920, 1050}, 1},  // 2048 x 1536 would not fit
        {"dense 2880 x 1800", 192, {0, 0, 2880, 1770}, 2},
        {"dense, a little under 192", 180, {0, 0, 2880, 1770}, 2},
        {"between densities", 150, {0, 0, 2880, 1770}, 2},     // the room alone gives 2
        {"4K at 96", 96, {0, 0, 3840, 2100}, 2},                // twice the size in both directions
        {"4K, room three times across only", 0, {0, 0, 3840, 2100}, 2},
        {"5K dense", 288, {0, 0, 5120, 2850}, 3},
        {"8K", 96, {0, 0, 7680, 4300}, 5},
        {"huge, capped", 96, {0, 0, 16384, 16384}, 8},
        {"exactly twice", 96, {0, 0, 2048, 1536}, 2},
        {"one pixel short of twice", 96, {0, 0, 2048, 1535}, 1},
        {"dense but tiny", 384, {0, 0, 1024, 768}, 1},
        {"unknown display", 192, {}, 1},
        {"second display", 96, {1920, 0, 3840, 2160}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        EXPECT_EQ(choose_scale(c.dpi, c.usable, 1024, 768, 8), c.expected);
    }
    // A dialog program's smaller host window magnifies by the same rules.
    EXPECT_EQ(choose_scale(96, {0, 0, 1920, 1050}, 480, 360, 8), 2);
}

TEST(HostPlacement, TheWindowOpensOnTheDisplayHoldingTheMouse)
{
    using platform::backend::display_holding;
    const std::vector<DisplayArea> displays = {{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}, {-1280, 200, 1280, 1024}};
    struct Case {
        int x, y, expected;
    } cases[] = {
        {100, 100, 0}, {1919, 1079, 0}, {1920, 0, 1}, {4479, 1439, 1}, {-1, 500, 2}, {-1280, 200, 2},
        {100, 1200, 0},   // below the first display, on none: the first
        {-5000, -5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(display_holding(displays, c.x, c.y), c.expected);
    }
    EXPECT_EQ(display_holding({}, 10, 10), 0);
}
