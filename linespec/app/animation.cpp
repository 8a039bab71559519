// The animation's states: starting (buffers zeroed, the signal redrawn), adding one
// pair per tick (partial spectrum, inverse transform, frames and markers swapped
// by drawing them twice), stopping (status cleared, timer ended, button restored).
#include "animation.h"

#include "linespec/fft_complex.h"
#include "linespec/resource_ids.h"
#include "platform/dialogs.h"
#include "platform/user.h"
#include "plots.h"
#include "program_state.h"

namespace linespec {

namespace {

// Runs the build-up as a state machine in one shared record, moved on by timer ticks. Starting
// only sets the timer and a stop request only changes the state, so preparing, drawing and
// cleaning up all happen inside animation_tick. With 8 elements and no request, one tick prepares,
// four add pairs and a sixth stops.
void set_status(const char* text) { SetDlgItemText(program().main_window, ID_STATUS_LINE, text); }

void prepare(std::array<sample_array, 2>& buffers, int n)
{
    animation_record& a = animation();
    for (sample_array& buffer : buffers) {
        clear_samples(buffer);
        // Zero elements bring each buffer to the spectrum's length, which add_pair checks before
        // it writes.
        for (int i = 0; i < n; ++i) append_sample(buffer, 0.0f, 0.0f);
    }
    draw_plot(program().signal_array, program().main_window, ID_SIGNAL_PANEL, 1);
    set_status("  Adding frequency pairs ...");
    a.pairs_added = 0;
    a.next_buffer = 0;
    a.animation_state = ANIMATION_ADDING;
}

void add_pair(std::array<sample_array, 2>& buffers, int n)
{
    animation_record& a = animation();
    const sample_array& spectrum = program().spectrum_array;
    sample_array& built = buffers[a.next_buffer];
    sample_array& previous = buffers[1 - a.next_buffer];
    // A buffer that memory left short, or a spectrum rebuilt since the start, would
    // be written past its end: such a run ends here.
    if (built.count != n || previous.count != n) {
        a.animation_state = ANIMATION_STOPPING;
        return;
    }
    const int k = a.pairs_added;
    fill_partial_spectrum(spectrum, k, built);
    fft_complex(built, n, -1);
    HWND dialog = program().main_window;
    // On the first pair the other buffer was never drawn, so drawing it here would add a frame
    // instead of removing one.
    if (k != 0) draw_plot(previous, dialog, ID_SIGNAL_PANEL, 0);
    draw_plot(built, dialog, ID_SIGNAL_PANEL, 0);
    // Removes the markers that the previous tick drew for this same k.
    if (k != 0) draw_pair_markers(k, dialog, ID_SPECTRUM_PANEL);
    a.next_buffer = static_cast<std::int16_t>(1 - a.next_buffer);
    a.pairs_added = static_cast<std::int16_t>(a.pairs_added + 1);
    // The last pair draws no new markers, as no later tick would remove them. With n = 8, k = 3
    // raises the count to 4 and ends the build-up.
    if (a.pairs_added >= n / 2) a.animation_state = ANIMATION_STOPPING;
    else draw_pair_markers(a.pairs_added, dialog, ID_SPECTRUM_PANEL);
}

void stop()
{
    animation_record& a = animation();
    HWND dialog = program().main_window;
    set_status("");
    KillTimer(dialog, ANIMATION_TIMER);
    SetDlgItemText(dialog, ID_ANIMATE, "&Animate");
    a.animating = false;
    // The next start relies on this state to prepare the buffers afresh.
    a.animation_state = ANIMATION_STARTING;
}

}  // namespace

animation_record& animation()
{
    static animation_record record;
    return record;
}

// Also frees the buffers, but leaves a running timer alone.
void reset_animation() { animation() = animation_record{}; }

void start_animation(HWND dialog)
{
    SetDlgItemText(dialog, ID_ANIMATE, "&Stop");
    SetTimer(dialog, ANIMATION_TIMER, ANIMATION_PERIOD_MS, animation_tick);
    animation().animating = true;
}

void request_animation_stop() { animation().animation_state = ANIMATION_STOPPING; }

void fill_partial_spectrum(const sample_array& spectrum, int k, sample_array& buffer)
{
    const int n = spectrum.count;
    if (buffer.count != n) return;
    for (int i = 0; i < n / 2; ++i) {
        const int twin = n - 1 - i;
        for (int element : {i, twin}) {
            // Both elements follow the pair's number: with n = 8 and k = 1, elements 0, 1, 6 and 7
            // are copied. The rest must be zeroed each time, since the buffer still holds an
            // earlier transform's result.
            const bool taken = i <= k;
            buffer.items[2 * element] = taken ? spectrum.items[2 * element] : 0.0f;
            buffer.items[2 * element + 1] = taken ? spectrum.items[2 * element + 1] : 0.0f;
        }
    }
}

void animation_tick(HWND, UINT, UINT, DWORD)
{
    animation_record& a = animation();
    if (!a.animation_buffers) a.animation_buffers = std::make_unique<std::array<sample_array, 2>>();
    // Read anew on each tick, so that a spectrum of another length shows up as a mismatch with the
    // buffers.
    const int n = program().spectrum_array.count;
    switch (a.animation_state) {
    case ANIMATION_STARTING: prepare(*a.animation_buffers, n); break;
    case ANIMATION_ADDING: add_pair(*a.animation_buffers, n); break;
    default: stop(); break;
    }
}

}  // namespace linespec
