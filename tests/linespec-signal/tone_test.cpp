// The tone: band-limited resampling that passes through every sample, drops what
// lies above the output's Nyquist frequency, is scaled to 80 % of full scale,
// fades in and out, and changes period or end mid-way without a jump in time.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "linespec/tone.h"

namespace {

using namespace linespec;

std::vector<float> harmonics(int n, std::initializer_list<std::pair<int, double>> parts)
{
    std::vector<float> out(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) {
        double v = 0.0;
        for (const auto& [k, amplitude] : parts) v += amplitude * std::cos(2 * M_PI * k * j / n);
        out[static_cast<std::size_t>(j)] = static_cast<float>(v);
    }
    return out;
}

TEST(ToneWaveform, PassesThroughEverySampleOfThePeriod)
{
    // At 64 output samples per period, every fourth one is a sample of the period;
    // all harmonics of a 16-sample period (up to 8) lie far below Nyquist.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<float> period(16);
    for (float& v : period) v = value(random);
    const std::vector<double> wave = tone_waveform(period.data(), 16, 220 * 64, 220);
    ASSERT_EQ(wave.size(), 64u);
    for (int j = 0; j < 16; ++j) EXPECT_NEAR(wave[static_cast<std::size_t>(4 * j)], period[static_cast<std::size_t>(j)], 1e-5) << j;
}

TEST(ToneWaveform, IsTheCosineOfTheSampledHarmonic)
{
    // Two periods of a cosine over 128 samples: a 440 Hz tone, phase 0 at sample 0.
    const std::vector<float> period = harmonics(128, {{2, 1.0}});
    const std::vector<double> wave = tone_waveform(period.data(), 128, 44100, 220);
    ASSERT_EQ(wave.size(), 2205u);  // 44100 / gcd(44100, 220)
    for (std::size_t m = 0; m < wave.size(); m += 37) EXPECT_NEAR(wave[m], std::cos(2 * M_PI * 440.0 * m / 44100), 1e-5) << m;
    EXPECT_NEAR(tone_scale(wave), 0.8 * 32767, 1e-6);
}

TEST(ToneWaveform, DropsHarmonicsAboveTheOutputsNyquistFrequency)
{
    struct Case {
        int rate;
        int kept;     // the highest harmonic whose frequency lies below rate / 2
        int dropped;  // the next one
    };
    for (const Case& c : {Case{44100, 100, 101}, Case{8000, 18, 19}, Case{22000, 49, 50}}) {
        SCOPED_TRACE(c.rate);
        const std::vector<float> both = harmonics(1024, {{3, 1.0}, {c.kept, 0.5}, {c.dropped, 0.7}, {400, 0.9}});
        const std::vector<float> low = harmonics(1024, {{3, 1.0}, {c.kept, 0.5}});
        const std::vector<double> wave = tone_waveform(both.data(), 1024, c.rate, 220);
        const std::vector<double> expected = tone_waveform(low.data(), 1024, c.rate, 220);
        ASSERT_EQ(wave.size(), expected.size());
        for (std::size_t m = 0; m < wave.size(); ++m) ASSERT_NEAR(wave[m], expected[m], 1e-4) << m;
    }
}

TEST(ToneWaveform, SilenceHasNoScale)
{
    const std::vector<float> flat(64, 0.0f);
    EXPECT_EQ(tone_scale(tone_waveform(flat.data(), 64, 44100, 220)), 0.0);
    // Only a harmonic above Nyquist: nothing of it is heard.
    const std::vector<float> high = harmonics(1024, {{300, 1.0}});
    EXPECT_EQ(tone_scale(tone_waveform(high.data(), 1024, 44100, 220)), 0.0);
}

class ToneStream : public ::testing::Test {
protected:
    static constexpr int RATE = 44100;
    std::vector<float> cosine = harmonics(128, {{2, 1.0}});
    double scale = tone_scale(tone_waveform(cosine.data(), 128, RATE, 220));

    static double expected(std::int64_t m, std::int64_t length, double level)
    {
        if (m >= length) return 0.0;
        const double envelope = std::min({1.0, m / 441.0, (length - m) / 441.0});
        return level * std::cos(2 * M_PI * 440.0 * m / RATE) * envelope;
    }
    std::vector<std::int16_t> rendered(const tone_stream& t, std::int64_t from, int count)
    {
        std::vector<std::int16_t> out(static_cast<std::size_t>(count));
        t.render(from, out.data(), count);
        return out;
    }
};

TEST_F(ToneStream, TwoSecondsWithTenMillisecondFades)
{
    tone_stream t(RATE);
    t.set_period(cosine.data(), 128, scale);
    ASSERT_EQ(t.length(), 2 * RATE);
    ASSERT_EQ(t.fade_samples(), 441);
    const std::vector<std::int16_t> all = rendered(t, 0, 2 * RATE + 10);
    int largest = 0;
    for (std::int64_t m = 0; m < 2 * RATE; ++m) {
        ASSERT_NEAR(all[static_cast<std::size_t>(m)], expected(m, 2 * RATE, 0.8 * 32767), 0.51) << m;
        largest = std::max(largest, std::abs(static_cast<int>(all[static_cast<std::size_t>(m)])));
    }
    EXPECT_EQ(largest, static_cast<int>(std::lround(0.8 * 32767)));
    EXPECT_EQ(all[0], 0);
    for (int m = 2 * RATE; m < 2 * RATE + 10; ++m) EXPECT_EQ(all[static_cast<std::size_t>(m)], 0);
}

TEST_F(ToneStream, StopFadesOutFromWhereItIs)
{
    tone_stream t(RATE);
    t.set_period(cosine.data(), 128, scale);
    t.end_at(10000);
    EXPECT_EQ(t.length(), 10441);
    const std::vector<std::int16_t> tail = rendered(t, 9990, 500);
    for (int i = 0; i < 500; ++i) EXPECT_NEAR(tail[static_cast<std::size_t>(i)], expected(9990 + i, 10441, 0.8 * 32767), 0.51) << i;
    t.end_at(50000);  // a later end never lengthens it again
    EXPECT_EQ(t.length(), 10441);
}

TEST_F(ToneStream, NewPeriodGoesOnAtTheSameSampleAndKeepsTheScale)
{
    tone_stream t(RATE);
    t.set_period(cosine.data(), 128, scale);
    // Half the signal's level: a partial rebuild is as loud as it is, not louder.
    const std::vector<float> half = harmonics(128, {{2, 0.5}});
    t.set_period(half.data(), 128, scale);
    const std::vector<std::int16_t> later = rendered(t, 30000, 300);
    for (int i = 0; i < 300; ++i) EXPECT_NEAR(later[static_cast<std::size_t>(i)], expected(30000 + i, 2 * RATE, 0.4 * 32767), 0.51) << i;
    // Louder than the signal: clipped at full scale, never wrapped around.
    const std::vector<float> loud = harmonics(128, {{2, 3.0}});
    t.set_period(loud.data(), 128, scale);
    for (std::int16_t v : rendered(t, 1000, 2000)) EXPECT_LE(std::abs(static_cast<int>(v)), 32767);
    EXPECT_EQ(rendered(t, 2205 * 3, 1)[0], 32767);
}

}  // namespace
