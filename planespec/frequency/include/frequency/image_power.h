// The image power measure of a spectrum window.
//
// The program's command hands in the window's frequency data and its display
// picture, and a repaint that shows the circles now drawn into the picture before
// the result appears in the "Image Power" message.
#pragma once

#include <cstddef>
#include <functional>

#include "frequency/fftdata2D.h"

namespace frequency {

struct imagepowershares {
    static constexpr int count = 5;
    // Radii as percentages of half the spectrum's height.
    static constexpr int radii[count] = {5, 15, 25, 40, 70};
    double percent[count];  // share of the total power within each radius
};

// Measures the five shares and draws the five circles into `picture`.
imagepowershares measureimagepower(const fftdata2D& data, imaging::picture8& picture);
// The result text of the measure.
void formatimagepower(const imagepowershares& shares, char* text, std::size_t size);
// The whole command: hourglass, measure, repaint, result message.
void imagepower(const fftdata2D& data, imaging::picture8& picture, const std::function<void()>& repaint);

}  // namespace frequency
