// The animation as a user sees it: N/2 + 2 ticks of 25 ms from the press of Animate
// to the end, the last frame lying on the signal, a second press, any other button, the
// view box or a repaint of a panel stopping it at the next tick, and a new run starting
// from the first pair.
#include "program_fixture.h"

#include <functional>

#include "plot_geometry.h"
#include "program_state.h"

namespace linespec_tests {
namespace {

using namespace linespec;

constexpr const char* ADDING = "  Adding frequency pairs ...";

class Animation : public LinespecTest {
protected:
    bool running() { return text_of(ID_ANIMATE) == "&Stop"; }

    // Presses Animate and counts the 25 ms ticks until the button reads "&Animate" again.
    int ticks_of_a_whole_run()
    {
        press_button(ID_ANIMATE);
        EXPECT_TRUE(running());
        int ticks = text_of(ID_STATUS_LINE) == ADDING ? 1 : 0;  // one may have passed during the click
        while (running() && ticks < 2000) {
            driver->advance(ANIMATION_PERIOD_MS);
            ++ticks;
            if (ticks == 1) {
                EXPECT_EQ(text_of(ID_STATUS_LINE), ADDING);
            }
        }
        return ticks;
    }
};

TEST_F(Animation, RunsHalfNPlusTwoTicksAndEndsOnTheSignal)
{
    start();
    EXPECT_EQ(ticks_of_a_whole_run(), 128 / 2 + 2);
    EXPECT_EQ(text_of(ID_STATUS_LINE), "");

    // The last frame, drawn by inverting pixels, lies on the red curve: red turned cyan.
    std::vector<float> signal;
    driver->call([&] {
        for (int i = 0; i < program().signal_array.count; ++i) signal.push_back(program().signal_array.real(i));
    });
    const RECT r = driver->client_rect(item(ID_SIGNAL_PANEL));
    const plot_geometry g = make_plot_geometry(
        0, RECT{0, 0, static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top)}, 128, 1.0f);
    int inverted = 0;
    for (int i = 0; i + 1 < static_cast<int>(signal.size()); ++i)
        inverted += driver->client_pixel(item(ID_SIGNAL_PANEL), point_x(g, i), point_y(g, signal[i])) == 0x00FFFF;
    EXPECT_GE(inverted, 120) << "of 127 points of the curve";
}

TEST_F(Animation, SecondPressStopsAtTheNextTickAndAnewRunStartsOver)
{
    start();
    press_button(ID_ANIMATE);
    driver->advance(4 * ANIMATION_PERIOD_MS);
    ASSERT_TRUE(running());
    press_button(ID_ANIMATE);
    driver->advance(ANIMATION_PERIOD_MS);
    EXPECT_FALSE(running());
    EXPECT_EQ(text_of(ID_ANIMATE), "&Animate");
    EXPECT_EQ(text_of(ID_STATUS_LINE), "");
    driver->advance(10 * ANIMATION_PERIOD_MS);
    EXPECT_EQ(text_of(ID_STATUS_LINE), "") << "the timer still runs";

    EXPECT_EQ(ticks_of_a_whole_run(), 128 / 2 + 2);
}

TEST_F(Animation, RepaintedPanelStopsIt)
{
    start();
    press_button(ID_ANIMATE);
    driver->advance(3 * ANIMATION_PERIOD_MS);
    ASSERT_TRUE(running());
    HWND spectrum = item(ID_SPECTRUM_PANEL);
    driver->call([&] { InvalidateRect(spectrum, nullptr, TRUE); });
    driver->advance(ANIMATION_PERIOD_MS);
    EXPECT_FALSE(running());
    EXPECT_EQ(text_of(ID_STATUS_LINE), "");
}

// The stop is asked for by the command itself: while the question or the About box is
// still open, before any panel is repainted, the next tick already ends the run.
TEST_F(Animation, AnyButtonAndTheViewBoxStopIt)
{
    start();
    struct Case {
        const char* name;
        std::function<void()> act;     // leaves a box it opens on the screen
        std::function<void()> finish;  // closes it
    };
    const Case cases[] = {
        {"Draw", [&] { press_button(ID_DRAW); }, [] {}},
        {"Clear List",
         [&] {
             press_button(ID_CLEAR_LIST);
             ASSERT_NE(message_box("Clear List"), 0);
         },
         [&] { answer(message_box("Clear List"), "&No"); }},
        {"About",
         [&] {
             press_button(ID_ABOUT);
             ASSERT_NE(driver->find("", "About"), 0);
         },
         [&] {
             driver->press(VK_RETURN);
             ASSERT_EQ(driver->find("", "About"), 0);
         }},
        {"view box", [&] { choose_entry(ID_VIEW, 1); }, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        press_button(ID_ANIMATE);
        driver->advance(4 * ANIMATION_PERIOD_MS);
        ASSERT_TRUE(running());
        c.act();
        driver->advance(ANIMATION_PERIOD_MS);
        EXPECT_FALSE(running());
        EXPECT_EQ(text_of(ID_STATUS_LINE), "");
        c.finish();
        driver->advance(2 * ANIMATION_PERIOD_MS);
        EXPECT_EQ(text_of(ID_ANIMATE), "&Animate");
        EXPECT_EQ(text_of(ID_STATUS_LINE), "");
    }
}

TEST_F(Animation, EightSamplesTakeFourPairs)
{
    start();
    type_into(ID_SAMPLES, "8");
    press_button(ID_DRAW);
    EXPECT_EQ(ticks_of_a_whole_run(), 8 / 2 + 2);
}

}  // namespace
}  // namespace linespec_tests
