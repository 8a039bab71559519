// The phase picture of a spectrum: each element's angle, -pi ... pi, mapped to
// the 256 grey levels (level 0 is -pi), W x H like the magnitude picture.
#pragma once

#include <cstdint>
#include <memory>

#include "frequency/fftdata2D.h"
#include "imaging/picture.h"

namespace frequency {

// The grey level of an angle in radians (-pi ... pi, truncated; pi itself is 255).
uint8_t phase_level(double radians);

// Null for data that are no spectrum or when memory runs out ("Unable to create
// image !" as for the magnitude picture).
std::unique_ptr<imaging::picture8> tophaseimage(const fftdata2D& data);

}  // namespace frequency
