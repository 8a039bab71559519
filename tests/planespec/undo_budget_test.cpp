// The undo steps of all windows share one memory budget: the oldest go first,
// and a window whose step cannot be kept loses its older ones too.
#include <gtest/gtest.h>

#include "lumira/blocks.h"
#include "fourier_tools.h"

namespace {

// Builds an empty spectrum of the given size as the data both tests remember. One step takes w * h
// * sizeof(fftelement) bytes, so the size chosen here decides how much of the budget a step uses.
std::unique_ptr<frequency::fftdata2D> spectrum(int16_t w, int16_t h)
{
    auto data = std::make_unique<frequency::fftdata2D>();
    EXPECT_EQ(data->allocate(w, h), 1);
    data->domain = frequency::FOURIER_DOMAIN;
    return data;
}

TEST(UndoBudget, OldestStepsGoFirstAcrossWindows)
{
    // The history is shared by the whole process, so a step left by another test would spoil the
    // byte counts below.
    planespec::reset_undo_history();
    const HWND first = 11, second = 12;
    auto big = spectrum(1024, 1024);  // 8 MiB a step: 32 fit
    planespec::remember_before_filter(first, *big);
    // With the step of the first window, 41 steps are offered and 32 fit, so nine must go,
    // beginning with that window's. The budget is a whole number of these steps, which is why the
    // held bytes can equal it exactly.
    for (int i = 0; i < 40; ++i) planespec::remember_before_filter(second, *big);
    EXPECT_EQ(planespec::undo_bytes_held(), planespec::UNDO_BUDGET_BYTES);
    EXPECT_FALSE(planespec::can_undo(first)) << "the oldest step was dropped first";
    EXPECT_TRUE(planespec::can_undo(second));

    planespec::forget_undo_steps(second);
    EXPECT_EQ(planespec::undo_bytes_held(), 0u);
    EXPECT_FALSE(planespec::can_undo(second));
}

TEST(UndoBudget, AStepThatCannotBeKeptDropsTheWindowsOlderSteps)
{
    planespec::reset_undo_history();
    const HWND window = 21, other = 22;
    auto small = spectrum(64, 64);
    planespec::remember_before_filter(window, *small);
    planespec::remember_before_filter(other, *small);
    lumira::alloc_hooks::fail_allocations_from(1);
    planespec::remember_before_filter(window, *small);
    // Ends the forced failures before the checks, leaving only the call above without memory.
    lumira::alloc_hooks::reset_allocation_count();
    EXPECT_FALSE(planespec::can_undo(window)) << "undo would skip the filter whose step is missing";
    EXPECT_TRUE(planespec::can_undo(other));
    EXPECT_EQ(planespec::undo_bytes_held(), 64u * 64u * sizeof(frequency::fftelement));
    planespec::reset_undo_history();
}

}  // namespace
