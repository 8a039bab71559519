// The frame maximised and restored by mouse while image windows are open: its
// caption, restore button and menu bar stay on the screen (the host window) and
// keep working, and restoring brings back the size it had before.
#include <string>

#include "program_fixture.h"

namespace planespec_tests {
namespace {

class FrameMaximise : public PlanespecTest {
protected:
    void SetUp() override
    {
        start();
        ASSERT_NE(build_image("x", 64, 64), 0);
        ctrl('T');
        ASSERT_EQ(image_windows().size(), 2u);
        driver->call([this] {
            fx = GetSystemMetrics(SM_CXFRAME);
            fy = GetSystemMetrics(SM_CYFRAME);
            caption = GetSystemMetrics(SM_CYCAPTION);
            button = GetSystemMetrics(SM_CXSIZE);
        });
    }

    int hit(int x, int y)
    {
        LRESULT code = 0;
        HWND f = frame;
        driver->call([&] { code = SendMessage(f, WM_NCHITTEST, 0, MAKELPARAM(x, y)); });
        return static_cast<int>(code);
    }

    bool zoomed()
    {
        BOOL z = FALSE;
        HWND f = frame;
        driver->call([&] { z = IsZoomed(f); });
        return z != FALSE;
    }

    // The caption's maximise or restore button, on the screen.
    POINT size_button()
    {
        const RECT r = driver->window_rect(frame);
        return POINT{static_cast<int16_t>(r.right - fx - button / 2), static_cast<int16_t>(r.top + fy + caption / 2)};
    }

    HWND open_popup()
    {
        for (HWND h : driver->top_level_windows())
            if (driver->class_name(h) == "LumiraMenuPopup" && driver->visible(h)) return h;
        return 0;
    }

    // What a user sees along the top of the screen: the caption over the whole
    // width with the restore button at its right end, the menu bar under it, and
    // the File menu opening from it.
    void expect_caption_and_menu_on_screen(int width)
    {
        EXPECT_EQ(hit(width / 2, 1), HTCAPTION) << "the top edge is the caption";
        EXPECT_EQ(driver->pixel(width - 2 * button - 10, caption / 2), 0x000080u) << "drawn as the active caption";
        EXPECT_EQ(hit(width - button / 2, caption / 2), HTMAXBUTTON);
        int menu_top = -1;
        for (int y = 0; y < 3 * caption && menu_top < 0; ++y)
            if (hit(12, y) == HTMENU) menu_top = y;
        ASSERT_GE(menu_top, caption - 2) << "the menu bar lies under the caption";
        EXPECT_GE(driver->client_rect(client()).top, menu_top) << "the documents start below the menu bar";

        driver->click(12, menu_top + 4);
        const HWND popup = open_popup();
        ASSERT_NE(popup, 0) << "File opens from the bar";
        driver->press(VK_ESCAPE);
        driver->press(VK_ESCAPE);
        EXPECT_EQ(open_popup(), 0);
    }

    int fx = 0, fy = 0, caption = 0, button = 0;
};

TEST_F(FrameMaximise, ByTheButtonKeepsCaptionAndMenuOnTheScreenAndRestoreGivesTheSizeBack)
{
    const RECT normal = driver->window_rect(frame);
    ASSERT_EQ(normal.left, 0);
    ASSERT_EQ(normal.right, width_);

    const POINT max = size_button();
    driver->click(max.x, max.y);
    ASSERT_TRUE(zoomed());
    const RECT big = driver->window_rect(frame);
    EXPECT_EQ(big, platform::testing::rect(-fx, -fy, width_ + fx, height_ + fy));
    expect_caption_and_menu_on_screen(width_);

    const POINT restore = size_button();
    EXPECT_EQ(hit(restore.x, restore.y), HTMAXBUTTON);
    driver->click(restore.x, restore.y);
    EXPECT_FALSE(zoomed());
    const RECT back = driver->window_rect(frame);
    EXPECT_EQ(back, normal);
    EXPECT_EQ(image_windows().size(), 2u);

    // A double click on the caption maximises; on the very top edge of the
    // screen, which is then the caption, another one restores.
    driver->double_click(width_ / 2, fy + caption / 2);
    EXPECT_TRUE(zoomed());
    driver->double_click(width_ / 2, 0);
    EXPECT_FALSE(zoomed());
    EXPECT_EQ(driver->window_rect(frame).bottom, normal.bottom);
}

TEST_F(FrameMaximise, ASmallerFrameGetsItsSizeBack)
{
    // The user makes the frame smaller by its bottom-right corner first.
    driver->drag(POINT{static_cast<int16_t>(width_ - 2), static_cast<int16_t>(height_ - 2)},
                 POINT{static_cast<int16_t>(width_ - 202), static_cast<int16_t>(height_ - 152)});
    const RECT small = driver->window_rect(frame);
    ASSERT_EQ(small.right, width_ - 200);
    ASSERT_EQ(small.bottom, height_ - 150);

    driver->click(size_button().x, size_button().y);
    ASSERT_TRUE(zoomed());
    EXPECT_EQ(driver->window_rect(frame).right, width_ + fx);
    expect_caption_and_menu_on_screen(width_);
    driver->click(size_button().x, size_button().y);
    EXPECT_FALSE(zoomed());
    const RECT back = driver->window_rect(frame);
    EXPECT_EQ(back, small);
}

TEST_F(FrameMaximise, WhileTheHostWindowChangesSizeTheFrameFollowsIt)
{
    driver->click(size_button().x, size_button().y);
    ASSERT_TRUE(zoomed());
    driver->resize_host(700, 500);
    const RECT big = driver->window_rect(frame);
    EXPECT_EQ(big.top, -fy);
    EXPECT_EQ(big.right, 700 + fx);
    EXPECT_EQ(big.bottom, 500 + fy);
    expect_caption_and_menu_on_screen(700);

    // Restored, it fills the host window at its new size, as it did before.
    driver->click(size_button().x, size_button().y);
    EXPECT_FALSE(zoomed());
    const RECT back = driver->window_rect(frame);
    EXPECT_EQ(back, (RECT{0, 0, 700, 500}));
}

}  // namespace
}  // namespace planespec_tests
