// What the PNG and JPEG readers share: the pictures they fill and the laying of
// a transparent colour over white.
#pragma once

#include <cstdint>
#include <memory>

#include "picture.h"

namespace imaging {

// An 8-bit picture8 of 256 colours, rows allocated, the palette the grey ramp;
// null when memory runs out.
std::unique_ptr<picture8> make_grey_picture(int width, int height);
// A picture24 with its rows allocated; null when memory runs out.
std::unique_ptr<picture24> make_colour_picture(int width, int height);

// A channel value seen through `alpha` (255 opaque) in front of white, rounded.
inline std::uint8_t over_white(unsigned value, unsigned alpha)
{
    return static_cast<std::uint8_t>((value * alpha + 255u * (255u - alpha) + 127u) / 255u);
}

}  // namespace imaging
