// "Play Signal": the sampled signal heard as a tone (linespec/tone.h) through the
// platform's sound output. The whole remaining tone is queued at once, so no
// timer has to keep up with the device; a timer of its own (id 2) looks every
// 20 ms whether the period has changed (the animation's partial rebuild, a new
// signal) and then replaces what the device has not taken yet, from the very
// sample it goes on from.
#pragma once

#include "platform/types.h"

namespace linespec {

inline constexpr unsigned SOUND_TIMER = 2;
inline constexpr unsigned SOUND_PERIOD_MS = 20;

// Opens the output once; false when there is no audio device.
bool sound_available();
bool sound_playing();
// Starts the tone, or fades a playing one out.
void toggle_signal_sound(HWND dialog);
// As the dialog ends: silence and the output closed.
void end_signal_sound(HWND dialog);

}  // namespace linespec
