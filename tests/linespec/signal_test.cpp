// Sampling an equation, transforming the spectrum, and the partial spectra the
// animation builds from it.
#include <gtest/gtest.h>

#include <cmath>

#include "animation.h"
#include "linespec/fft_complex.h"
#include "lumira/blocks.h"
#include "lumira/expression.h"
#include "program_state.h"
#include "signal_builder.h"

namespace linespec {
namespace {

// Follows a signal from its equation to the frames of the animation, without a window.
// sample_equation fills two series with the same values; transform_spectrum turns the second into
// its spectrum in place, and fill_partial_spectrum copies a growing part of that into a buffer,
// which an inverse transform turns back into a curve. The order is fixed, as each step works on
// what the one before left. The tests also cover empty input, memory that runs out and a buffer of
// the wrong length.
TEST(SampleEquation, SamplesStartAtTheStartAndStopBeforeTheEnd)
{
    lumira::expression_state evaluator;
    sample_array signal, spectrum;
    const double step = 2 * TWO_PI / 128;
    sample_equation(evaluator, "x", 128, -TWO_PI, step, signal, spectrum);
    ASSERT_EQ(signal.count, 128);
    ASSERT_EQ(spectrum.count, 128);
    for (int i = 0; i < 128; ++i) {
        EXPECT_EQ(signal.real(i), static_cast<float>(i * step - TWO_PI)) << i;
        EXPECT_EQ(signal.imag(i), 0.0f);
        EXPECT_EQ(spectrum.real(i), signal.real(i));
    }
    EXPECT_NEAR(signal.real(1) - signal.real(0), M_PI / 32, 1e-6);
    EXPECT_LT(signal.real(127), static_cast<float>(TWO_PI));
}

TEST(SampleEquation, EachBuildStartsFromEmptySeries)
{
    lumira::expression_state evaluator;
    sample_array signal, spectrum;
    sample_equation(evaluator, "1", 64, 0.0, 1.0, signal, spectrum);
    // Leaves the spectrum long and marked as transformed, so the next build has both a length and
    // a flag to reset.
    transform_spectrum(spectrum, 64);
    sample_equation(evaluator, "2", 8, 0.0, 1.0, signal, spectrum);
    EXPECT_EQ(signal.count, 8);
    EXPECT_EQ(spectrum.count, 8);
    EXPECT_EQ(spectrum.transformed, 0);
    EXPECT_EQ(signal.real(7), 2.0f);
    // An empty equation samples nothing at all.
    sample_equation(evaluator, "", 8, 0.0, 1.0, signal, spectrum);
    EXPECT_EQ(signal.count, 0);
    // Transforming an empty series changes nothing: the count stays 0.
    transform_spectrum(spectrum, 8);
    EXPECT_EQ(spectrum.count, 0);
}

TEST(TransformSpectrum, ForwardTransformOfTheSamples)
{
    lumira::expression_state evaluator;
    sample_array signal, spectrum;
    sample_equation(evaluator, "1", 8, 0.0, 1.0, signal, spectrum);
    transform_spectrum(spectrum, 8);
    EXPECT_EQ(spectrum.transformed, 1);
    EXPECT_EQ(signal.transformed, 0);
    // Element 0 is the plain sum of the samples, eight times 1, as the forward transform does not
    // divide by the count. The other elements cancel to exactly 0.
    EXPECT_EQ(spectrum.real(0), 8.0f);
    for (int k = 1; k < 8; ++k) EXPECT_EQ(std::hypot(spectrum.real(k), spectrum.imag(k)), 0.0f) << k;
}

TEST(TransformSpectrum, SeriesLeftShortByMemoryIsNotTransformed)
{
    // 100 samples fit, then every allocation fails: neither series reaches 128,
    // and 100 is no power of two for the transform.
    for (long failing_from : {3L, 150L, 201L}) {
        SCOPED_TRACE(failing_from);
        lumira::expression_state evaluator;
        sample_array signal, spectrum;
        // Taken after the evaluator is built, so its own blocks are not counted as left over
        // below.
        const long live_before = lumira::alloc_hooks::live_blocks();
        lumira::alloc_hooks::reset_allocation_count();
        lumira::alloc_hooks::fail_allocations_from(failing_from);
        sample_equation(evaluator, "cos(x)", 128, -TWO_PI, TWO_PI / 64, signal, spectrum);
        // Lifted before the transform, so what stops it is the short series and not another failed
        // allocation.
        lumira::alloc_hooks::fail_allocations_from(0);
        EXPECT_LT(spectrum.count, 128);
        transform_spectrum(spectrum, 128);
        // The short series is emptied instead of being kept as samples that could be taken for a
        // spectrum.
        EXPECT_EQ(spectrum.count, 0);
        EXPECT_EQ(spectrum.transformed, 0);
        clear_samples(signal);
        // With the spectrum emptied by the transform and the signal cleared here, blocks still
        // alive would be a leak on the failure path.
        EXPECT_EQ(lumira::alloc_hooks::live_blocks(), live_before);
    }
}

sample_array spectrum_of(const char* equation, std::uint16_t n)
{
    lumira::expression_state evaluator;
    sample_array signal, spectrum;
    // Covers -2*pi to 2*pi whatever n is: 8 samples lie pi/2 apart, 16 lie pi/4 apart.
    sample_equation(evaluator, equation, n, -TWO_PI, 2 * TWO_PI / n, signal, spectrum);
    transform_spectrum(spectrum, n);
    return spectrum;
}

sample_array zeros(int n)
{
    sample_array buffer;
    // Appending also raises the count to n, which fill_partial_spectrum compares with the length
    // of the spectrum.
    for (int i = 0; i < n; ++i) append_sample(buffer, 0.0f, 0.0f);
    return buffer;
}

TEST(PartialSpectrum, PairsJoinFromTheOutsideIn)
{
    // For 8 elements the pairs are (0,7), (1,6), (2,5), (3,4).
    const sample_array spectrum = spectrum_of("cos(x)+cos(2*x)+x", 8);
    const int pairs[4][2] = {{0, 7}, {1, 6}, {2, 5}, {3, 4}};
    sample_array buffer = zeros(8);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        buffer.items[2] = 99.0f;  // stale content must be overwritten
        fill_partial_spectrum(spectrum, k, buffer);
        for (int pair = 0; pair < 4; ++pair) {
            for (int element : pairs[pair]) {
                // Frame k holds pairs 0 to k: at k = 1 elements 0, 7, 1 and 6 carry the spectrum
                // and the other four must be 0.
                const bool taken = pair <= k;
                EXPECT_EQ(buffer.real(element), taken ? spectrum.real(element) : 0.0f) << element;
                EXPECT_EQ(buffer.imag(element), taken ? spectrum.imag(element) : 0.0f) << element;
            }
        }
    }
}

TEST(PartialSpectrum, LastFrameIsTheSignal)
{
    for (std::uint16_t n : {8, 128, 1024}) {
        SCOPED_TRACE(n);
        lumira::expression_state evaluator;
        sample_array signal, spectrum;
        sample_equation(evaluator, "cos(x)+cos(4*x)/2", n, -TWO_PI, 2 * TWO_PI / n, signal, spectrum);
        transform_spectrum(spectrum, n);
        sample_array frame = zeros(n);
        // n / 2 - 1 is the last pair, 3 for 8 elements, so the frame holds the whole spectrum. It
        // is a separate buffer because the inverse transform overwrites it.
        fill_partial_spectrum(spectrum, n / 2 - 1, frame);
        fft_complex(frame, n, -1);
        // The inverse does not scale, so the sum is divided by n here. The tolerance allows for
        // float rounding, which grows with the number of elements.
        for (int i = 0; i < n; ++i) EXPECT_NEAR(frame.real(i) / n, signal.real(i), 1e-4) << i;
    }
}

TEST(PartialSpectrum, BufferOfAnotherLengthIsLeftAlone)
{
    const sample_array spectrum = spectrum_of("cos(x)", 16);
    sample_array buffer = zeros(8);
    buffer.items[0] = 5.0f;
    fill_partial_spectrum(spectrum, 3, buffer);
    // Frame 3 would have written element 0, so the 5 still there shows that the call returned
    // without touching the shorter buffer.
    EXPECT_EQ(buffer.real(0), 5.0f);
}

}  // namespace
}  // namespace linespec
