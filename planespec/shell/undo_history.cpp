// Undo of filters: whole copies of a window's frequency data taken before each
// filter, newest last, for all windows together within one memory budget.
// When a copy cannot be kept the window's older steps are dropped too: undoing
// past a step that is missing would not give back the state before the filter.
#include <algorithm>
#include <deque>

#include "fourier_tools.h"

namespace planespec {

namespace {

struct undo_step {
    HWND window;
    std::unique_ptr<frequency::fftdata2D> data;
    std::size_t bytes;
};

std::deque<undo_step> steps;  // oldest first
std::size_t held = 0;

std::size_t bytes_of(const frequency::fftdata2D& data)
{
    return static_cast<std::size_t>(data.width) * static_cast<std::size_t>(data.height) * sizeof(frequency::fftelement);
}

void drop_oldest()
{
    held -= steps.front().bytes;
    steps.pop_front();
}

}  // namespace

void remember_before_filter(HWND window, const frequency::fftdata2D& data)
{
    const std::size_t bytes = bytes_of(data);
    if (bytes > UNDO_BUDGET_BYTES) return forget_undo_steps(window);
    while (!steps.empty() && held + bytes > UNDO_BUDGET_BYTES) drop_oldest();
    std::unique_ptr<frequency::fftdata2D> copy = data.clone();
    if (!copy) return forget_undo_steps(window);
    steps.push_back(undo_step{window, std::move(copy), bytes});
    held += bytes;
}

bool can_undo(HWND window)
{
    return window && std::any_of(steps.begin(), steps.end(), [window](const undo_step& s) { return s.window == window; });
}

void undo_filter_command()
{
    HWND window = program.activeimage;
    windowextra* record = window ? record_of(window) : nullptr;
    if (!record || !record->freqdata || !can_undo(window)) return;
    auto step = std::find_if(steps.rbegin(), steps.rend(), [window](const undo_step& s) { return s.window == window; });
    show_wait_cursor();
    record->freqdata = std::move(step->data);
    held -= step->bytes;
    steps.erase(std::next(step).base());
    spectrum_data_changed(window, *record);
}

void forget_undo_steps(HWND window)
{
    for (auto it = steps.begin(); it != steps.end();) {
        if (it->window == window) {
            held -= it->bytes;
            it = steps.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t undo_bytes_held() { return held; }

void reset_undo_history()
{
    steps.clear();
    held = 0;
}

}  // namespace planespec
