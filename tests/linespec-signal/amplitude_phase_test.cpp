// Amplitude and phase of single elements: the phase divides re by im.
#include "linespec/amplitude_phase.h"

#include <gtest/gtest.h>

#include <cmath>

namespace linespec {
namespace {

// Checks the two functions that turn one complex element into a phase and an amplitude. The phase
// is atan(re / im) in degrees, so opposite signs of both parts give the same angle, and an im very
// close to zero gives 0 instead of a division.
TEST(amplitude_phase, phase_in_degrees_of_re_over_im)
{
    struct {
        float re, im;
        double degrees;
    } cases[] = {
        {1, 0, 0},          {1, 1, 45},        {-1, 1, -45},      {1, -1, -45},
        {-1, -1, 45},       {0, 1, 0},         {5, 1e-11f, 0},    {5, -9e-11f, 0},
        {1, 1e-9f, 90},     {-3, -4, std::atan(0.75) * 180 / 3.141592653589793},
    };
    for (const auto& c : cases) EXPECT_NEAR(spectrum_phase(c.re, c.im), c.degrees, 1e-6) << c.re << ", " << c.im;
}

TEST(amplitude_phase, amplitude_is_the_undivided_magnitude)
{
    // The magnitude is not divided by the number of samples: 3 and 4 give 5.
    EXPECT_EQ(spectrum_amplitude(3, 4), 5);
    EXPECT_EQ(spectrum_amplitude(-3, -4), 5);
    EXPECT_EQ(spectrum_amplitude(0, 0), 0);
    EXPECT_EQ(spectrum_amplitude(64, 0), 64);
}

}  // namespace
}  // namespace linespec
