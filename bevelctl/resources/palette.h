// The colours every picture of the library is drawn in: the classic sixteen-colour
// set, one character each, so that the pixel art stays readable.
#pragma once

#include "platform/resources.h"

namespace bevelctl::art {

inline constexpr PixelLegendEntry legend[] = {
    {'.', RGB(192, 192, 192)},  // button face
    {'W', RGB(255, 255, 255)},  // highlight
    {'G', RGB(128, 128, 128)},  // shadow
    {'K', RGB(0, 0, 0)},
    {'R', RGB(255, 0, 0)},
    {'M', RGB(128, 0, 0)},
    {'B', RGB(0, 0, 255)},
    {'N', RGB(0, 0, 128)},
    {'Y', RGB(255, 255, 0)},
    {'O', RGB(128, 128, 0)},
};

}  // namespace bevelctl::art
