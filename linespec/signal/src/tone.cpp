// Band-limited resampling of one period. With C_k and S_k the cosine and sine sums
// of the period, the trigonometric interpolant is
//   w(phase) = sum over k of weight_k * (C_k cos(2 pi k phase) + S_k sin(2 pi k phase)),
// weight 1/n for k = 0 and k = n/2, 2/n between; it passes through every sample.
// Only the harmonics whose frequency lies below half the output rate are kept.
// Both sums and the table use tables of cosines indexed modulo their length, so
// no angle grows large and nothing depends on the order of additions across runs.
#include "linespec/tone.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace linespec {

namespace {

constexpr double TWO_PI = 6.283185307179586;

std::vector<double> cosines(int size, double shift)
{
    std::vector<double> c(static_cast<std::size_t>(size));
    for (int m = 0; m < size; ++m) c[static_cast<std::size_t>(m)] = std::cos(TWO_PI * m / size - shift);
    return c;
}

}  // namespace

std::vector<double> tone_waveform(const float* period, int n, int rate, int frequency)
{
    if (!period || n <= 0 || rate <= 0 || frequency <= 0) return {};
    const int common = std::gcd(rate, frequency);
    const int table_size = rate / common;
    const std::int64_t step = frequency / common;  // phase advance per output sample, in 1/table_size
    // Harmonics below the output's Nyquist frequency, and none beyond the period's own.
    int highest = std::min(n / 2, (rate - 1) / (2 * frequency));
    while (highest > 0 && 2LL * highest * frequency >= rate) --highest;

    const std::vector<double> cos_n = cosines(n, 0.0);
    const std::vector<double> sin_n = cosines(n, TWO_PI / 4);
    std::vector<double> c(static_cast<std::size_t>(highest) + 1), s(c.size());
    for (int k = 0; k <= highest; ++k) {
        double sum_c = 0.0, sum_s = 0.0;
        for (int j = 0; j < n; ++j) {
            const std::size_t m = static_cast<std::size_t>((static_cast<std::int64_t>(k) * j) % n);
            sum_c += static_cast<double>(period[j]) * cos_n[m];
            sum_s += static_cast<double>(period[j]) * sin_n[m];
        }
        const double weight = (k == 0 || 2 * k == n) ? 1.0 / n : 2.0 / n;
        c[static_cast<std::size_t>(k)] = weight * sum_c;
        s[static_cast<std::size_t>(k)] = weight * sum_s;
    }

    const std::vector<double> cos_q = cosines(table_size, 0.0);
    const std::vector<double> sin_q = cosines(table_size, TWO_PI / 4);
    std::vector<double> wave(static_cast<std::size_t>(table_size));
    for (int j = 0; j < table_size; ++j) {
        double v = 0.0;
        for (int k = 0; k <= highest; ++k) {
            const std::size_t m = static_cast<std::size_t>((k * step * j) % table_size);
            v += c[static_cast<std::size_t>(k)] * cos_q[m] + s[static_cast<std::size_t>(k)] * sin_q[m];
        }
        wave[static_cast<std::size_t>(j)] = v;
    }
    // What is left of a period whose harmonics all lie above the band is the
    // rounding noise of its float samples: silence, not a tone to be scaled up.
    double loudest_sample = 0.0, loudest_wave = 0.0;
    for (int j = 0; j < n; ++j) loudest_sample = std::max(loudest_sample, std::fabs(static_cast<double>(period[j])));
    for (double v : wave) loudest_wave = std::max(loudest_wave, std::fabs(v));
    if (loudest_wave < 1e-6 * loudest_sample) std::fill(wave.begin(), wave.end(), 0.0);
    return wave;
}

double tone_scale(const std::vector<double>& waveform)
{
    double peak = 0.0;
    for (double v : waveform) peak = std::max(peak, std::fabs(v));
    // Below this the signal is silence: rounding noise of a flat one.
    return peak > 1e-9 ? TONE_PEAK * 32767.0 / peak : 0.0;
}

tone_stream::tone_stream(int rate, int frequency)
    : rate_(rate),
      frequency_(frequency),
      fade_(std::max(1, static_cast<int>(std::lround(rate * TONE_FADE_SECONDS)))),
      length_(std::llround(rate * TONE_SECONDS))
{
}

void tone_stream::set_period(const float* period, int n, double scale)
{
    table_ = tone_waveform(period, n, rate_, frequency_);
    for (double& v : table_) v *= scale;
}

void tone_stream::end_at(std::int64_t from) { length_ = std::min(length_, std::max<std::int64_t>(0, from) + fade_); }

void tone_stream::render(std::int64_t from, std::int16_t* out, int count) const
{
    const std::int64_t size = static_cast<std::int64_t>(table_.size());
    for (int i = 0; i < count; ++i) {
        const std::int64_t m = from + i;
        if (m < 0 || m >= length_ || size == 0) {
            out[i] = 0;
            continue;
        }
        const double envelope = std::min({1.0, static_cast<double>(m) / fade_, static_cast<double>(length_ - m) / fade_});
        const double v = table_[static_cast<std::size_t>(m % size)] * envelope;
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(v), -32767L, 32767L));
    }
}

}  // namespace linespec
