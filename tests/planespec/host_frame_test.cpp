// The frame as the host window's only title bar: under a window manager the host
// window has no decorations, the frame fills it, and the frame tells the manager
// which of its points size the host window; a drag on its caption moves the host
// window, and its caption buttons and system menu act on the host window. The
// driver's headless host plays such an undecorated window and keeps what was
// asked of it.
#include <utility>
#include <vector>

#include "backend/headless.h"
#include "program_fixture.h"
#include "user/queue.h"

namespace planespec_tests {
namespace {

using platform::backend::HostAction;
using platform::backend::HostArea;
using platform::backend::InputEvent;

class HostFrame : public PlanespecTest {
protected:
    void SetUp() override
    {
        start();
        undecorated(true);
        driver->call([this] {
            fx = GetSystemMetrics(SM_CXFRAME);
            fy = GetSystemMetrics(SM_CYFRAME);
            caption = GetSystemMetrics(SM_CYCAPTION);
            button = GetSystemMetrics(SM_CXSIZE);
        });
    }

    static platform::backend::HeadlessBackend& host()
    {
        return *dynamic_cast<platform::backend::HeadlessBackend*>(platform::backend::current());
    }

    void undecorated(bool on)
    {
        driver->call([on] { host().pretend_undecorated_host(on); });
    }

    HostArea area(int x, int y)
    {
        HostArea a = HostArea::normal;
        driver->call([&] { a = platform::backend::ask_host_area(x, y); });
        return a;
    }

    std::vector<HostAction> actions()
    {
        std::vector<HostAction> a;
        driver->call([&] { a = host().host_actions(); });
        return a;
    }

    void host_event(InputEvent::Kind kind, int x, int y = 0)
    {
        driver->call([=] {
            InputEvent e;
            e.kind = kind;
            e.x = x;
            e.y = y;
            platform::user::handle_host_event(e);
        });
        driver->wait_idle();
    }

    // The host window maximised by the window manager: its new state, then its new size.
    void host_maximised(int width, int height)
    {
        host_event(InputEvent::Kind::host_state, 1);
        driver->resize_host(width, height);
    }

    bool zoomed()
    {
        BOOL z = FALSE;
        driver->call([&] { z = IsZoomed(frame); });
        return z != FALSE;
    }

    POINT maximise_button() const
    {
        return POINT{static_cast<int16_t>(width_ - fx - button / 2), static_cast<int16_t>(fy + caption / 2)};
    }

    int fx = 0, fy = 0, caption = 0, button = 0;
};

TEST_F(HostFrame, EachPartOfTheFrameAnswersTheWindowManager)
{
    const int w = width_, h = height_;
    ASSERT_EQ(driver->window_rect(frame).right, w) << "the frame fills the host window";
    const struct {
        const char* part;
        int x, y;
        HostArea expected;
    } cases[] = {
        {"caption (the program's: dragged, it asks for the move itself)", w / 2, fy + caption / 2, HostArea::normal},
        {"top left corner", 1, 1, HostArea::top_left},
        {"top edge", w / 2, 1, HostArea::top},
        {"top right corner", w - 2, 1, HostArea::top_right},
        {"right edge", w - 2, h / 2, HostArea::right},
        {"bottom right corner", w - 2, h - 2, HostArea::bottom_right},
        {"bottom edge", w / 2, h - 2, HostArea::bottom},
        {"bottom left corner", 1, h - 2, HostArea::bottom_left},
        {"left edge", 1, h / 2, HostArea::left},
        {"system menu box", fx + caption / 2, fy + caption / 2, HostArea::normal},
        {"maximise button", w - fx - button / 2, fy + caption / 2, HostArea::normal},
        {"minimise button", w - fx - button - button / 2, fy + caption / 2, HostArea::normal},
        {"menu bar", 12, fy + caption + 6, HostArea::normal},
        {"workspace", w / 2, h / 2, HostArea::normal},
        {"outside the host", w + 5, h / 2, HostArea::normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(area(c.x, c.y), c.expected);
    }

    // A decorated host (headless, the driver, LUMIRA_HOST_FRAME=1) hands the
    // window manager nothing.
    undecorated(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(area(c.x, c.y), HostArea::normal);
    }
}

TEST_F(HostFrame, WindowsOverTheFrameKeepTheirPresses)
{
    // An image window's caption is the program's to drag inside the workspace.
    ASSERT_NE(build_image("x", 64, 64), 0);
    const RECT image = driver->window_rect(image_windows().front());
    EXPECT_EQ(area((image.left + image.right) / 2, image.top + fy + caption / 2), HostArea::normal);

    // While a modal dialog is up, the disabled frame's caption is not dragged.
    driver->press('B', {VK_CONTROL});
    ASSERT_NE(dialog("Build Image"), 0);
    EXPECT_EQ(area(width_ / 2, fy + 2), HostArea::normal);
    EXPECT_EQ(area(width_ - 2, height_ - 2), HostArea::normal);
    driver->press(VK_ESCAPE);
    EXPECT_EQ(area(width_ - 2, height_ - 2), HostArea::bottom_right);
}

TEST_F(HostFrame, CaptionButtonsActOnTheHostWindow)
{
    const POINT max = maximise_button();
    driver->click(max.x - button, max.y);  // minimise
    driver->click(max.x, max.y);           // maximise
    EXPECT_EQ(actions(), (std::vector{HostAction::minimise, HostAction::maximise}));
    EXPECT_FALSE(zoomed()) << "the frame itself neither shrinks to an icon nor grows";
    BOOL iconic = TRUE;
    driver->call([&] { iconic = IsIconic(frame); });
    EXPECT_FALSE(iconic);

    // The window manager maximises the host: the frame shows it, its caption on
    // the host's top edge and the restore button where the maximise button was.
    host_maximised(1000, 700);
    ASSERT_TRUE(zoomed());
    EXPECT_EQ(area(500, 1), HostArea::normal) << "a maximised host is neither dragged nor sized";
    const RECT r = driver->window_rect(frame);
    EXPECT_EQ(r.top, -fy);
    EXPECT_EQ(r.right, 1000 + fx);
    EXPECT_EQ(driver->pixel(150, caption / 2), 0x000080u) << "the active caption along the top";

    driver->click(1000 - button / 2, caption / 2);  // restore
    EXPECT_EQ(actions().back(), HostAction::restore);
    host_event(InputEvent::Kind::host_state, 0);
    driver->resize_host(width_, height_);
    EXPECT_FALSE(zoomed());
    const RECT back = driver->window_rect(frame);
    EXPECT_EQ(back.left, 0);
    EXPECT_EQ(back.top, 0);
    EXPECT_EQ(back.right, width_);
    EXPECT_EQ(back.bottom, height_);
}

TEST_F(HostFrame, ACaptionDragMovesTheHostAndADoubleClickMaximisesIt)
{
    const int x = width_ / 2, y = fy + caption / 2;
    // A press and release in place: nothing for the host yet.
    driver->click(x, y);
    EXPECT_TRUE(actions().empty());
    EXPECT_EQ(driver->capture(), HWND(0));

    // Moving a few pixels with the button held hands the move to the window manager;
    // the frame itself stays where it is in the host.
    driver->drag(POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)},
                 POINT{static_cast<int16_t>(x + 40), static_cast<int16_t>(y + 30)});
    EXPECT_EQ(actions(), std::vector{HostAction::drag});
    EXPECT_EQ(driver->window_rect(frame).left, 0);
    EXPECT_EQ(driver->capture(), HWND(0));

    // Both presses of a double click reach the frame: the host is maximised.
    driver->double_click(x, y);
    EXPECT_EQ(actions(), (std::vector{HostAction::drag, HostAction::maximise}));
    host_maximised(1000, 700);
    driver->double_click(500, caption / 2);
    EXPECT_EQ(actions().back(), HostAction::restore) << "a double click on the maximised caption restores";
}

TEST_F(HostFrame, TheSystemMenuMovesSizesAndClosesTheHost)
{
    // Alt+Space opens the frame's system menu; its items go to the host window.
    const std::pair<char, HostAction> items[] = {
        {'M', HostAction::move}, {'S', HostAction::size}, {'N', HostAction::minimise}, {'X', HostAction::maximise}};
    std::vector<HostAction> expected;
    for (const auto& [key, action] : items) {
        SCOPED_TRACE(key);
        driver->press(VK_SPACE, {VK_MENU});
        driver->press(key);
        expected.push_back(action);
        EXPECT_EQ(actions(), expected);
    }
    EXPECT_FALSE(zoomed());
    EXPECT_TRUE(driver->visible(frame));

    driver->press(VK_F4, {VK_MENU});
    EXPECT_TRUE(driver->finished()) << "Alt+F4 closes the program";
}

}  // namespace
}  // namespace planespec_tests
