// The sixteen colours of the classic palette, one legend character each ('0' to
// 'f'), as the programs' bitmap resources use them.
#pragma once

#include "platform/resources.h"

namespace kernel_tests {

inline constexpr PixelLegendEntry classic_colours[] = {
    {'0', RGB(0, 0, 0)},       {'1', RGB(128, 0, 0)},   {'2', RGB(0, 128, 0)},   {'3', RGB(128, 128, 0)},
    {'4', RGB(0, 0, 128)},     {'5', RGB(128, 0, 128)}, {'6', RGB(0, 128, 128)}, {'7', RGB(192, 192, 192)},
    {'8', RGB(128, 128, 128)}, {'9', RGB(255, 0, 0)},   {'a', RGB(0, 255, 0)},   {'b', RGB(255, 255, 0)},
    {'c', RGB(0, 0, 255)},     {'d', RGB(255, 0, 255)}, {'e', RGB(0, 255, 255)}, {'f', RGB(255, 255, 255)},
};

}  // namespace kernel_tests
