// Reading the filter dialogs' fields and stepping them with the spin arrows.
#include "filter_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frequency/fftdata2D.h"
#include "platform/messages.h"

namespace planespec {

// Turns dialog text into numbers and computes the next field value or fan point from them, without
// touching a window. The scan functions accept trailing text, so "12abc" reads as 12.
bool scan_float(const char* text, float& value) { return std::sscanf(text, "%f", &value) == 1; }

bool scan_double(const char* text, double& value) { return std::sscanf(text, "%lf", &value) == 1; }

int32_t region_spin(int32_t value, int code, int32_t cap)
{
    // A value already above the cap is pulled down to it.
    if (code == SB_LINEUP) return std::min(value + 1, cap);
    if (code == SB_LINEDOWN) return std::max(value - 1, 1);
    return value;
}

int16_t fan_spin(int16_t degrees, int code)
{
    // 90 and -90 degrees are the same line through the centre, so stepping past one continues
    // beside the other.
    if (code == SB_LINEUP) return degrees == 90 ? -89 : static_cast<int16_t>(degrees + 1);
    if (code == SB_LINEDOWN) return degrees == -90 ? 89 : static_cast<int16_t>(degrees - 1);
    return degrees;
}

float fan_fold_degrees(float degrees)
{
    // Both steps can apply: 460 becomes 100, then -80. Angles below -90 are left as they are.
    if (degrees > 270.0f) degrees -= 360.0f;
    if (degrees > 90.0f) degrees -= 180.0f;
    return degrees;
}

bool fan_opposite_sides(int16_t x0, int16_t x1, int16_t width)
{
    const int16_t centre = static_cast<int16_t>(width / 2);
    return (x0 < centre && centre <= x1) || (x1 < centre && centre <= x0);
}

void fan_point(int16_t degrees, int sign, int16_t width, int16_t height, int16_t& x, int16_t& y)
{
    const double radians = degrees * 0.0174532925199433;
    // At 0 degrees and width 256, x is 1128, or -872 with sign -1.
    x = static_cast<int16_t>(std::trunc(std::cos(radians) * 1000 * sign + width / 2));
    y = static_cast<int16_t>(std::trunc(std::sin(radians) * 1000 * sign + height / 2));
}

double fan_degrees(int16_t a, int16_t b) { return frequency::fanangle(a, b) * 57.2957795130823; }

}  // namespace planespec
