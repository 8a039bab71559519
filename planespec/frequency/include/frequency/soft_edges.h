// Region filters with a soft edge: the rectangle and circle filters scale each
// element by 1 + (factor - 1) x weight, where the weight is 1 inside the region
// (inside as the sharp filters decide it), falls smoothly with the distance
// beyond its border and is 0 far outside. Outside mode takes 1 - weight; a
// mirrored twin counts with the larger of the two weights.
//
// The sharp edge is the specified filter itself, called unchanged, so that its
// results stay bit-identical.
#pragma once

#include <cstdint>

#include "frequency/fftdata2D.h"

namespace frequency {

enum class edge_shape : int16_t { sharp = 0, cosine = 1, butterworth = 2 };

struct edge_settings {
    edge_shape shape = edge_shape::sharp;
    int16_t width = 8;  // cosine taper: elements from weight 1 to weight 0
    int16_t order = 2;  // Butterworth order
};

inline constexpr int16_t EDGE_MAX_WIDTH = 4096;
inline constexpr int16_t EDGE_MAX_ORDER = 32;

// The weight of an element `beyond` elements past the border, for a region
// whose own size (half size, radius) in that direction is `size`: the cosine
// taper falls as half a cosine period over `width`; Butterworth is
// 1 / (1 + (beyond / size)^(2 order)), a half at one region size beyond.
double edge_weight(const edge_settings& edge, double beyond, double size);

void rectfilter_edged(fftdata2D& data, int16_t x1, int16_t y1, int16_t x2, int16_t y2, float factor,
                      int16_t flags, const edge_settings& edge);
void circlefilter_edged(fftdata2D& data, int16_t cx, int16_t cy, int16_t r1, int16_t r2, float factor,
                        int16_t flags, const edge_settings& edge);

}  // namespace frequency
