// Every zoom level's painting and the scroll bars and scrolling of an image
// window, checked pixel by pixel against the zoom arithmetic, on both displays.
#include <cmath>

#include "planespec.h"
#include "program_fixture.h"
#include "zoom.h"

namespace planespec_tests {
namespace {

constexpr int W = 200;
constexpr int H = 150;

// The built picture: every neighbour differs, so an off-by-one sample shows.
int level_at(int x, int y) { return static_cast<int>(std::fmod(x * 7.0 + y * 3.0, 256.0)); }

class ZoomedWindow : public PlanespecTest, public ::testing::WithParamInterface<int> {
protected:
    ZoomedWindow() : PlanespecTest(GetParam()) {}

    void SetUp() override
    {
        start();
        window = build_image("(x*7+y*3)%256", W, H);
        ASSERT_NE(window, 0);
    }

    // Grid points of the client area that do not show what the zoom and the
    // scroll position say; what lies beyond the zoomed picture is not looked at.
    platform::testing::WrongPixels wrong_pixels(int16_t zoom, int scrollx, int scrolly, int step = 5)
    {
        const planespec::zoomfactors f = planespec::zoom_factors(zoom);
        const RECT c = driver->client_rect(window);
        const int drawn_w = planespec::image_to_client(W - scrollx, f);
        const int drawn_h = planespec::image_to_client(H - scrolly, f);
        platform::testing::WrongPixels wrong;
        for (int cy = 0; cy < c.bottom - c.top && cy < drawn_h; cy += step) {
            for (int cx = 0; cx < c.right - c.left && cx < drawn_w; cx += step) {
                const int x = scrollx + planespec::client_to_image(cx, f);
                const int y = scrolly + planespec::client_to_image(cy, f);
                wrong.check(cx, cy, shown_grey(level_at(x, y)), driver->pixel(c.left + cx, c.top + cy));
            }
        }
        return wrong;
    }

    HWND window = 0;
};

TEST_P(ZoomedWindow, EveryZoomLevelPaintsTheSampledPicture)
{
    EXPECT_EQ(wrong_pixels(1, 0, 0, 1), 0);
    int16_t previous = 1;
    for (int16_t zoom = -16; zoom <= 16; ++zoom) {
        if (zoom == 0 || zoom == -1) continue;
        command(planespec::zoom_menu_command(zoom));
        ASSERT_EQ(zoom_of(window), zoom);
        EXPECT_EQ(wrong_pixels(zoom, 0, 0), 0) << "zoom " << zoom;
        EXPECT_TRUE(menu_state(planespec::zoom_menu_command(zoom)) & MF_CHECKED) << "zoom " << zoom;
        if (previous != zoom) {
            EXPECT_FALSE(menu_state(planespec::zoom_menu_command(previous)) & MF_CHECKED) << "zoom " << previous;
        }
        previous = zoom;
    }
}

TEST_P(ZoomedWindow, ScrollingMovesByFourAndSixteenImagePixels)
{
    command(planespec::zoom_menu_command(4));
    const RECT c = driver->client_rect(window);
    ASSERT_LT(c.right - c.left, W) << "the vertical bar has appeared";
    ASSERT_LT(c.bottom - c.top, H) << "the horizontal bar has appeared";

    const int bar_x = c.right + 8;  // the vertical bar, right of the client area
    driver->click(bar_x, c.bottom - 8);  // lower arrow: one line
    EXPECT_EQ(scroll_of(window).y, 4);
    EXPECT_EQ(wrong_pixels(4, 0, 4), 0);

    driver->click(bar_x, c.bottom - 26);  // below the thumb: one page
    EXPECT_EQ(scroll_of(window).y, 20);
    EXPECT_EQ(wrong_pixels(4, 0, 20), 0);

    driver->click(c.right - 8, c.bottom + 8);  // right arrow of the horizontal bar
    EXPECT_EQ(scroll_of(window).x, 4);
    EXPECT_EQ(wrong_pixels(4, 4, 20), 0);

    // Back to 1:1, where the picture fits: no bars, the origin shown again.
    driver->press('1', {VK_MENU});
    EXPECT_EQ(zoom_of(window), 1);
    const RECT whole = client_size(window);
    EXPECT_EQ(whole.right, W);
    EXPECT_EQ(whole.bottom, H);
    EXPECT_EQ(wrong_pixels(1, 0, 0, 2), 0);
}

// The wheel over a zoomed picture scrolls it three lines (12 image pixels) a
// notch; with Shift, across.
TEST_P(ZoomedWindow, TheWheelScrollsAZoomedPicture)
{
    command(planespec::zoom_menu_command(4));
    const RECT c = driver->client_rect(window);
    const int x = (c.left + c.right) / 2, y = (c.top + c.bottom) / 2;
    driver->wheel(x, y, -1);
    EXPECT_EQ(scroll_of(window).y, 12);
    driver->wheel(x, y, -2);
    EXPECT_EQ(scroll_of(window).y, 36);
    driver->wheel(x, y, 1);
    EXPECT_EQ(scroll_of(window).y, 24);
    EXPECT_EQ(wrong_pixels(4, 0, 24), 0);
    driver->key_down(VK_SHIFT);
    driver->wheel(x, y, -1);
    driver->key_up(VK_SHIFT);
    EXPECT_EQ(scroll_of(window).x, 12);
    EXPECT_EQ(scroll_of(window).y, 24);
    EXPECT_EQ(wrong_pixels(4, 12, 24), 0);
}

TEST_P(ZoomedWindow, TheZoomItAlreadyHasRepaintsNothing)
{
    HWND target = window;
    auto blacken = [&] {
        driver->call([target] {
            HDC hdc = GetDC(target);
            RECT r{0, 0, 20, 20};
            FillRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            ReleaseDC(target, hdc);
        });
    };
    blacken();
    driver->press('1', {VK_MENU});
    EXPECT_EQ(at(window, 10, 10), 0u) << "zoom 1:1 again: nothing is redrawn";
    driver->press('2', {VK_MENU});
    EXPECT_EQ(zoom_of(window), 2);
    EXPECT_EQ(wrong_pixels(2, 0, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Displays, ZoomedWindow, ::testing::Values(24, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Depth" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace planespec_tests
