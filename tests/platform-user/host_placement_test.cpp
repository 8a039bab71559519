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
