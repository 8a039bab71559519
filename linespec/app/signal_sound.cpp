// The tone's bookkeeping: how far it has been queued, and which period it plays.
#include "signal_sound.h"

#include <memory>
#include <vector>

#include "animation.h"
#include "linespec/tone.h"
#include "platform/sound.h"
#include "platform/user.h"
#include "program_state.h"

namespace linespec {

namespace {

struct sound_state {
    std::unique_ptr<tone_stream> stream;
    std::int64_t queued_until = 0;  // the next sample to queue
    std::vector<float> period;      // what the tone plays
    std::vector<float> signal;      // the signal the scale was taken from
    double scale = 0.0;             // that of the signal's own tone
    bool playing = false;
};

sound_state& state()
{
    static sound_state s;
    return s;
}

std::vector<float> signal_values()
{
    std::vector<float> out;
    const sample_array& signal = program().signal_array;
    for (int i = 0; i < signal.count; ++i) out.push_back(signal.real(i));
    return out;
}

// What the signal plot shows now: the animation's latest frame (the real part of
// the partial rebuild, divided by N as it is drawn), otherwise the signal.
std::vector<float> shown_period()
{
    std::vector<float> out;
    const animation_record& a = animation();
    if (a.animating && a.animation_state == ANIMATION_ADDING && a.pairs_added > 0 && a.animation_buffers) {
        const sample_array& frame = (*a.animation_buffers)[1 - a.next_buffer];
        for (int i = 0; i < frame.count; ++i) out.push_back(frame.real(i) / static_cast<float>(frame.count));
        return out;
    }
    return signal_values();
}

// Takes a new scale when the signal is not the one it was taken from.
bool follow_signal(sound_state& s, int rate)
{
    std::vector<float> now = signal_values();
    if (now == s.signal && !s.signal.empty()) return false;
    s.signal = std::move(now);
    s.scale = tone_scale(tone_waveform(s.signal.data(), static_cast<int>(s.signal.size()), rate, TONE_FREQUENCY));
    return true;
}

// Takes back what the device has not taken and queues the rest of the tone anew.
void requeue()
{
    sound_state& s = state();
    s.queued_until -= SoundOutputTakeBack();
    if (s.queued_until < 0) s.queued_until = 0;
    const std::int64_t rest = s.stream->length() - s.queued_until;
    if (rest <= 0) return;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(rest));
    s.stream->render(s.queued_until, samples.data(), static_cast<int>(rest));
    if (SoundOutputQueue(samples.data(), static_cast<DWORD>(rest))) s.queued_until += rest;
}

void stop_feeding(HWND dialog)
{
    state().playing = false;
    KillTimer(dialog, SOUND_TIMER);
}

void sound_tick(HWND dialog, UINT, UINT, DWORD)
{
    sound_state& s = state();
    if (!s.playing || !s.stream) return;
    const bool rescaled = follow_signal(s, SoundOutputRate());
    std::vector<float> now = shown_period();
    if (rescaled || now != s.period) {
        s.period = std::move(now);
        s.stream->set_period(s.period.data(), static_cast<int>(s.period.size()), s.scale);
        requeue();
    }
    if (s.queued_until >= s.stream->length() && SoundOutputQueued() == 0) stop_feeding(dialog);
}

void start(HWND dialog)
{
    sound_state& s = state();
    const int rate = SoundOutputRate();
    if (rate <= 0) return;
    SoundOutputTakeBack();
    s.stream = std::make_unique<tone_stream>(rate);
    s.signal.clear();
    follow_signal(s, rate);
    s.period = shown_period();
    s.stream->set_period(s.period.data(), static_cast<int>(s.period.size()), s.scale);
    s.queued_until = 0;
    requeue();
    s.playing = true;
    SetTimer(dialog, SOUND_TIMER, SOUND_PERIOD_MS, sound_tick);
}

void fade_out(HWND dialog)
{
    sound_state& s = state();
    s.queued_until -= SoundOutputTakeBack();
    if (s.queued_until < 0) s.queued_until = 0;
    s.stream->end_at(s.queued_until);
    requeue();
    stop_feeding(dialog);
}

}  // namespace

bool sound_available() { return SoundOutputOpen() != FALSE; }

bool sound_playing() { return state().playing; }

void toggle_signal_sound(HWND dialog)
{
    if (!sound_available()) return;
    if (state().playing) fade_out(dialog);
    else start(dialog);
}

void end_signal_sound(HWND dialog)
{
    KillTimer(dialog, SOUND_TIMER);
    SoundOutputClose();
    state() = sound_state{};
}

}  // namespace linespec
