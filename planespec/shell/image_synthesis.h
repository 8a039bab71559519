// The pixel loop of Build Image: one evaluation of the equation per pixel, clamped
// to grey levels. Uses no window: the dialog gives it the picture, the ranges and a
// callback for the progress, which is always called on the caller's thread.
#pragma once

#include "imaging/picture.h"
#include "lumira/expression.h"

#include <functional>

namespace planespec {

// One axis of the user coordinates: the first pixel's value and the step that is
// added once per pixel, in order (never multiplied).
struct synthesis_axis {
    double from;
    double step;
};

// How many threads a build may use: as many as the worker pool has (the machine's
// hardware threads, or LUMIRA_THREADS).
unsigned synthesis_threads();

// Fills every row of `image` (8 bits, created) from `equation`. Pixel (j, i) is
// evaluated with X = j, Y = i and UX, UY advanced along `ux` and `uy`; SX and SY
// are the caller's. When the equation draws no random number, assigns no letter
// and has no listener to tell its errors, rows are independent and are computed on
// `threads` threads; otherwise they are computed in order on this thread. Either
// way the picture and the host inputs left in `state` are the same, and
// `row_done(n)` is called once per finished row with n = 1 .. height.
void synthesise_image(lumira::expression_state& state, const char* equation, imaging::picture8& image,
                      synthesis_axis ux, synthesis_axis uy, unsigned threads,
                      const std::function<void(int rows_done)>& row_done);

}  // namespace planespec
