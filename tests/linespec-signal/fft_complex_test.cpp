// The transform against known spectra and against a direct double-precision DFT
// with the same positive exponent.
#include "linespec/fft_complex.h"
#include "linespec/amplitude_phase.h"
#include "lumira/fft_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <bit>
#include <complex>
#include <limits>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace linespec {
namespace {

// Runs fft_complex in place on a sample_array and compares the result with spectra known in
// advance, with a direct double-precision sum and with a second implementation kept here. Helpers
// turn vectors of complex values into a series and back. The first tests allow rounding errors or
// use inputs that have none; the last two compare raw bytes for each available kernel family, so
// there even the order of roundings counts. Those two select a family before transforming and put
// the previous one back afterwards.
constexpr double two_pi = 6.283185307179586;

// A failed append is not reported here and would leave the series short, which is why the
// bit-for-bit test checks the count before it reads 2n floats.
sample_array series_of(const std::vector<std::complex<float>>& values)
{
    sample_array series;
    for (auto v : values) append_sample(series, v.real(), v.imag());
    return series;
}

std::vector<std::complex<float>> random_values(int n, unsigned seed)
{
    // The seed is fixed by the caller, so a failure can be repeated. The braces below draw the
    // real part before the imaginary part.
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    std::vector<std::complex<float>> values(n);
    for (auto& v : values) v = {uniform(generator), uniform(generator)};
    return values;
}

std::vector<std::complex<float>> values_of(const sample_array& series, int n)
{
    std::vector<std::complex<float>> values;
    for (int k = 0; k < n; ++k) values.emplace_back(series.real(k), series.imag(k));
    return values;
}

// A constant gathers in element zero; an impulse spreads evenly. Both exactly.
TEST(fft_complex, constant_and_impulse_give_their_exact_spectra)
{
    struct exact_case {
        const char* what;
        std::vector<std::complex<float>> input, spectrum;
    };
    // Elements not set below are zero. Both inputs only ever add or subtract small whole numbers,
    // such as 1, 2, 4, 8 for the constant, so no rounding occurs and == is fair.
    std::vector<std::complex<float>> impulse(16), gathered(8);
    impulse[0] = {1, 0};
    gathered[0] = {8, 0};
    const exact_case cases[] = {
        {"constant", std::vector<std::complex<float>>(8, {1, 0}), gathered},
        {"impulse", impulse, std::vector<std::complex<float>>(16, {1, 0})},
    };
    for (const exact_case& c : cases) {
        const int n = static_cast<int>(c.input.size());
        sample_array series = series_of(c.input);
        fft_complex(series, n, +1);
        EXPECT_EQ(values_of(series, n), c.spectrum) << c.what;
    }
}

TEST(fft_complex, forward_exponent_is_positive)
{
    std::vector<std::complex<float>> values(8);
    // An impulse at element 1 has the transform's own exponential as its spectrum, so element k
    // shows e^(2πik/8) and with it the sign of the exponent.
    values[1] = {1, 0};
    sample_array forward = series_of(values);
    sample_array inverse = series_of(values);
    fft_complex(forward, 8, +1);
    fft_complex(inverse, 8, -1);
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(forward.real(k), std::cos(two_pi * k / 8), 1e-6) << k;
        EXPECT_NEAR(forward.imag(k), std::sin(two_pi * k / 8), 1e-6) << k;
        EXPECT_NEAR(inverse.imag(k), -std::sin(two_pi * k / 8), 1e-6) << k;
    }
    // sin(45°) is about 0.707; a negative exponent would give -0.707.
    EXPECT_GT(forward.imag(1), 0.7f);
}

// The 1-D program's default signal: cos(x) at 128 points from -2π in steps of π/32.
TEST(fft_complex, two_periods_of_cosine_peak_at_elements_2_and_126)
{
    sample_array series;
    // The step is 4π / 128 = π/32, so a period is 64 points and two fit. The energy splits between
    // elements 2 and 128 - 2 = 126, each n / 2 = 64 high.
    const double step = (two_pi - -two_pi) / 128;
    for (int i = 0; i < 128; ++i) append_sample(series, static_cast<float>(std::cos(i * step + -two_pi)), 0);
    fft_complex(series, 128, +1);
    for (int k = 0; k < 128; ++k) {
        double amplitude = spectrum_amplitude(series.real(k), series.imag(k));
        if (k == 2 || k == 126)
            EXPECT_NEAR(amplitude, 64, 1e-3) << k;
        else
            EXPECT_LT(amplitude, 1e-3) << k;
    }
}

TEST(fft_complex, forward_then_inverse_gives_n_times_the_input)
{
    // Neither direction divides by n, so the sum below does it before comparing with the input.
    for (int n : {2, 8, 64, 1024}) {
        auto values = random_values(n, 7u + n);
        sample_array series = series_of(values);
        fft_complex(series, n, +1);
        fft_complex(series, n, -1);
        double worst = 0;
        for (int k = 0; k < n; ++k)
            worst = std::max(worst, std::abs(std::complex<double>(series.real(k), series.imag(k)) / double(n) -
                                             std::complex<double>(values[k])));
        EXPECT_LT(worst, 1e-5) << "n = " << n;
    }
}

TEST(fft_complex, matches_a_direct_dft_on_random_input)
{
    for (int n : {8, 32, 256, 1024}) {
        auto values = random_values(n, 100u + n);
        sample_array series = series_of(values);
        fft_complex(series, n, +1);
        // The largest error over all elements is tested once per length; at n = 1024 the bound is
        // 2e-6 * 32 * 10 = 6.4e-4.
        double worst = 0;
        for (int k = 0; k < n; ++k) {
            std::complex<double> sum = 0;
            // Reducing j * k modulo n leaves the exponential unchanged and keeps the angle below
            // one turn, where double precision loses least: for n = 8, j = 3, k = 5 the factor is
            // 15 % 8 = 7.
            for (int j = 0; j < n; ++j)
                sum += std::complex<double>(values[j]) * std::polar(1.0, two_pi * ((long(j) * k) % n) / n);
            worst = std::max(worst, std::abs(sum - std::complex<double>(series.real(k), series.imag(k))));
        }
        // Float rounding grows about with sqrt(n) · log2(n) for inputs of this size.
        EXPECT_LT(worst, 2e-6 * std::sqrt(n) * std::log2(n)) << "n = " << n;
    }
}

TEST(fft_complex, refuses_a_length_that_is_no_power_of_two_or_exceeds_the_series)
{
    auto values = random_values(6, 1);
    sample_array series = series_of(values);
    // Six is no power of two, and 8 is one but more than the six elements held. Both calls must
    // leave the values exactly as they were.
    fft_complex(series, 6, +1);
    fft_complex(series, 8, +1);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(series.real(k), values[k].real());
        EXPECT_EQ(series.imag(k), values[k].imag());
    }
}

// The transform as first written, on the block's 2n floats counted from 1: its own
// bit-reversal walk and one twiddle recurrence per stage.
void float_counted_fft(std::vector<float>& block, int n, int direction)
{
    // Index 1 is block[0]. Real parts sit at odd indices, each followed by its imaginary part.
    auto at = [&](long index) -> float& { return block[index - 1]; };
    const long floats = 2L * n;
    long j = 1;
    for (long i = 1; i < floats; i += 2) {
        // j is the bit-reversed partner of i. Swapping only when j is larger exchanges each pair
        // once: for n = 8, i = 3 and j = 9 swap elements 1 and 4 (001 and 100).
        if (j > i) {
            std::swap(at(j), at(i));
            std::swap(at(j + 1), at(i + 1));
        }
        // Adds one to j from the top bit down: set bits are cleared until a clear one is found,
        // which is then set. For n = 8, j goes 1, 9, 5, 13.
        long m = n;
        while (m >= 2 && j > m) {
            j -= m;
            m >>= 1;
        }
        j += m;
    }
    // mmax is the distance in floats between the two inputs of a butterfly. For n = 8 it runs
    // through 2, 4 and 8, three stages.
    for (long mmax = 2; floats > mmax; mmax *= 2) {
        const double theta = 6.28318530717959 / static_cast<double>(direction * mmax);
        const double s = std::sin(theta / 2);
        // This is cos(theta) - 1, written with the half angle so that small angles keep their
        // digits. The direction changes the sign of wpi but not of wpr.
        const double wpr = -2.0 * s * s;
        const double wpi = std::sin(theta);
        double wr = 1.0, wi = 0.0;
        for (long m = 1; m < mmax; m += 2) {
            // Visits every butterfly of the stage that shares the current twiddle, one in each
            // group of 2 * mmax floats.
            for (long i = m; i <= floats; i += 2 * mmax) {
                const long k = i + mmax;
                // The product is formed in double and narrowed once, while the sums below are in
                // float. Both roundings are part of the expected bits. tr and ti must be ready
                // before at(k) is overwritten, and at(k) is written before at(i) changes.
                const float tr = static_cast<float>(wr * at(k) - wi * at(k + 1));
                const float ti = static_cast<float>(wr * at(k + 1) + wi * at(k));
                at(k) = at(i) - tr;
                at(k + 1) = at(i + 1) - ti;
                at(i) = at(i) + tr;
                at(i + 1) = at(i + 1) + ti;
            }
            // The old wr is kept because the line for wi still needs it after wr has moved on.
            const double w = wr;
            wr = w * wpr - wi * wpi + wr;
            wi = wi * wpr + w * wpi + wi;
        }
    }
}

// The shared line kernel must give this program's transform bit for bit, at every
// length a series can hold (its block takes at most 8191 elements), in both
// directions, with every kernel family the processor has.
TEST(fft_complex, bit_identical_to_the_float_counted_algorithm)
{
    for (lumira::fft::kernels family : lumira::fft::all_kernels) {
        if (!lumira::fft::kernels_available(family)) continue;
        const lumira::fft::kernels previous = lumira::fft::use_kernels(family);
        for (int n = 2; n <= 4096; n *= 2)
            for (int direction : {+1, -1}) {
                auto values = random_values(n, 31u * n + direction + 2);
                sample_array series = series_of(values);
                ASSERT_EQ(series.count, n);
                // Copied before the transform, which overwrites the series. The items are n pairs
                // of real and imaginary parts.
                std::vector<float> expected(series.items, series.items + 2 * n);
                fft_complex(series, n, direction);
                float_counted_fft(expected, n, direction);
                // Comparing bytes tells -0 from 0 and one NaN from another, which == on floats
                // cannot.
                EXPECT_EQ(std::memcmp(series.items, expected.data(), expected.size() * sizeof(float)), 0)
                    << "n = " << n << " direction " << direction << " " << lumira::fft::kernel_name(family);
            }
        lumira::fft::use_kernels(previous);
    }
}

// The first butterfly of every stage has the twiddle (1, 0): its product is the
// element itself for ordinary values, but 0 * infinity is a NaN, 1 * NaN + 0 * x
// keeps the NaN, and the sign of a zero product can change a zero sum. Special
// values where those butterflies read them, among ordinary ones and among -0s.
TEST(fft_complex, first_butterflies_of_each_stage_keep_special_values_bit_for_bit)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Built from bits so that the payload is known. The second has the quiet bit clear, and any
    // arithmetic on it may set that bit.
    const float nan = std::bit_cast<float>(0x7fc01234u), signalling = std::bit_cast<float>(0x7f801234u);
    const std::complex<float> specials[] = {{2.0f, inf}, {inf, 2.0f},      {-inf, 0.0f},    {nan, 1.0f},
                                            {1.0f, -nan}, {signalling, 1.0f}, {-0.0f, -1.0f}, {1.0f, -0.0f},
                                            {-0.0f, -0.0f}};
    for (lumira::fft::kernels family : lumira::fft::all_kernels) {
        if (!lumira::fft::kernels_available(family)) continue;
        const lumira::fft::kernels previous = lumira::fft::use_kernels(family);
        // The three positions reach the second input of a first butterfly in stages 1, 2 and 3.
        // For n = 64 they are 37, 19 and 9, which bit reversal moves to 41, 50 and 36: odd, 2
        // modulo 4 and 4 modulo 8.
        for (int n : {64, 1024})
            for (bool minus_zeros : {false, true})
                for (std::complex<float> special : specials)
                    for (int at : {n / 2 + 5, n / 4 + 3, n / 8 + 1})
                        for (int direction : {+1, -1}) {
                            // Among -0s a skipped multiplication shows: 1 * -0 - 0 * -0 is +0, and
                            // -0 plus that is +0, whereas adding the element itself would leave
                            // -0.
                            auto values = minus_zeros ? std::vector<std::complex<float>>(n, {-0.0f, -0.0f})
                                                      : random_values(n, 7u * n + at);
                            values[at] = special;
                            sample_array series = series_of(values);
                            std::vector<float> expected(series.items, series.items + 2 * n);
                            fft_complex(series, n, direction);
                            float_counted_fft(expected, n, direction);
                            EXPECT_EQ(std::memcmp(series.items, expected.data(), expected.size() * sizeof(float)), 0)
                                << "n = " << n << (minus_zeros ? " among -0s" : "") << " with " << special
                                << " at " << at << " direction " << direction << " "
                                << lumira::fft::kernel_name(family);
                        }
        lumira::fft::use_kernels(previous);
    }
}

}  // namespace
}  // namespace linespec
