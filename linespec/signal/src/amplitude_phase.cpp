// Amplitude and phase in double precision from the float parts.
#include "linespec/amplitude_phase.h"

#include <cmath>

namespace linespec {

double spectrum_amplitude(float re, float im)
{
    const double r = re;
    const double i = im;
    return std::sqrt(r * r + i * i);
}

double spectrum_phase(float re, float im)
{
    if (im > -1e-10 && im < 1e-10) return 0.0;
    return std::atan(static_cast<double>(re) / static_cast<double>(im)) * 180 / 3.141592653589793;
}

}  // namespace linespec
