// Memory running out while the program samples or animates: elements are dropped,
// nothing is read or written past a series, and the program goes on.
#include "program_fixture.h"

#include "lumira/blocks.h"
#include "program_state.h"

namespace linespec_tests {
namespace {

using namespace linespec;

class OutOfMemory : public LinespecTest {
protected:
    // Runs `step` with every allocation of a series' block failing from the n-th on.
    template <typename Step>
    void with_allocations_failing_from(long n, Step step)
    {
        driver->call([n] {
            lumira::alloc_hooks::reset_allocation_count();
            lumira::alloc_hooks::fail_allocations_from(n);
        });
        step();
        driver->call([] { lumira::alloc_hooks::fail_allocations_from(0); });
    }
    int animation_ticks()
    {
        press_button(ID_ANIMATE);
        int ticks = 0;
        while (text_of(ID_ANIMATE) == "&Stop" && ticks < 200) {
            driver->advance(ANIMATION_PERIOD_MS);
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(OutOfMemory, ShortSignalIsDrawnAndItsSpectrumDropped)
{
    start();
    type_into(ID_EQUATION, "x");
    with_allocations_failing_from(101, [&] { press_button(ID_DRAW); });
    int signal_count = 0, spectrum_count = 0;
    driver->call([&] {
        signal_count = program().signal_array.count;
        spectrum_count = program().spectrum_array.count;
    });
    EXPECT_GT(signal_count, 0);
    EXPECT_LT(signal_count, 128);
    EXPECT_EQ(spectrum_count, 0);
    EXPECT_EQ(text_of(ID_SIGNAL_UPPER_LABEL), "6.28");  // the first 50 samples of x, from -2 pi
    // With no spectrum the animation has nothing to add and ends at once.
    EXPECT_LE(animation_ticks(), 3);
    // Enough memory again: the next Draw is whole.
    press_button(ID_DRAW);
    driver->call([&] { spectrum_count = program().spectrum_array.count; });
    EXPECT_EQ(spectrum_count, 128);
}

TEST_F(OutOfMemory, AnimationBuffersLeftShortEndTheRun)
{
    start();
    press_button(ID_ANIMATE);
    // The first tick fills the two buffers: let them come out short.
    with_allocations_failing_from(40, [&] { driver->advance(ANIMATION_PERIOD_MS); });
    int ticks = 1;
    while (text_of(ID_ANIMATE) == "&Stop" && ticks < 200) {
        driver->advance(ANIMATION_PERIOD_MS);
        ++ticks;
    }
    EXPECT_LE(ticks, 3);
    EXPECT_EQ(text_of(ID_STATUS_LINE), "");
    // A new run with memory enough refills both buffers and goes the whole way.
    EXPECT_EQ(animation_ticks(), 128 / 2 + 2);
}

}  // namespace
}  // namespace linespec_tests
