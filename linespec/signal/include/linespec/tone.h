// The sampled signal as a tone: its samples are one period of a waveform played
// at 220 Hz for 2 seconds, resampled to the output rate with band-limited
// (trigonometric) interpolation: the harmonics of the period up to the output's
// Nyquist frequency, none above it. The loudest sample of the signal's tone is
// 80 % of full scale; a partial rebuild of the signal played in its place keeps
// that scale, so that it sounds as loud as it is. The tone fades in and out over
// 10 ms. Free of any device: it only computes samples.
#pragma once

#include <cstdint>
#include <vector>

namespace linespec {

inline constexpr int TONE_FREQUENCY = 220;
inline constexpr double TONE_SECONDS = 2.0;
inline constexpr double TONE_PEAK = 0.8;  // of full scale, 32767
inline constexpr double TONE_FADE_SECONDS = 0.010;

// The waveform of one period of `n` real samples at output rate `rate` and
// `frequency` Hz, unscaled: output sample m plays values[m % values.size()], since
// the phase m * frequency / rate repeats after rate / gcd(rate, frequency) samples.
// A period with nothing in the band but the rounding noise of its samples gives
// silence.
std::vector<double> tone_waveform(const float* period, int n, int rate, int frequency);

// The factor that makes the largest magnitude of `waveform` TONE_PEAK of full
// scale; 0 for a waveform that is silent (within rounding noise).
double tone_scale(const std::vector<double>& waveform);

// The tone being played: its table may change while it plays (the animation's
// partial rebuild) and its end may be brought forward (a stop fades it out).
class tone_stream {
public:
    explicit tone_stream(int rate, int frequency = TONE_FREQUENCY);

    // The period played from now on, its waveform multiplied by `scale`.
    void set_period(const float* period, int n, double scale);
    // The tone fades out from sample `from` and has ended one fade later.
    void end_at(std::int64_t from);

    std::int64_t length() const { return length_; }
    int fade_samples() const { return fade_; }
    // Samples [from, from + count) of the tone, clipped to full scale; past its end 0.
    void render(std::int64_t from, std::int16_t* out, int count) const;

private:
    int rate_;
    int frequency_;
    int fade_;
    std::int64_t length_;
    std::vector<double> table_;
};

}  // namespace linespec
