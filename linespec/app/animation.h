// The animation: on each tick of timer 1 one more pair of spectrum elements joins
// a partial spectrum, whose inverse transform is drawn over the signal plot as a
// frame that replaces the previous one, while two markers in the spectrum plot
// show how far the build-up has come. Any command to the dialog asks it to stop;
// the next tick stops it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "linespec/sample_array.h"
#include "platform/types.h"

namespace linespec {

enum animation_phase : std::int16_t {
    ANIMATION_STARTING = 0,
    ANIMATION_ADDING = 1,
    ANIMATION_STOPPING = 2,
};

struct animation_record {
    bool animating = false;
    std::int16_t animation_state = ANIMATION_STARTING;
    // Made on the first tick ever, kept until the program ends.
    std::unique_ptr<std::array<sample_array, 2>> animation_buffers;
    std::int16_t pairs_added = 0;
    std::int16_t next_buffer = 0;
};

animation_record& animation();
void reset_animation();

// The Animate command while not animating: "&Stop" on the button, timer 1 at 25 ms.
void start_animation(HWND dialog);
// Any command while animating: the next tick stops.
void request_animation_stop();

// Pair i is elements i and N-1-i of `spectrum`. Writes every element of `buffer`
// (which holds as many as `spectrum`): the pairs 0..k copied, the others zero.
void fill_partial_spectrum(const sample_array& spectrum, int k, sample_array& buffer);

void animation_tick(HWND hwnd, UINT message, UINT id, DWORD time);

}  // namespace linespec
