// Writing 8-bit RGB or RGBA PNG files row by row: the screenshots and the
// program's icon files.
#pragma once

#include <functional>

namespace platform::backend {

// Fills one row of `width` pixels, `channels` bytes each (R, G, B and, with 4,
// alpha), for the source row given.
using PngRowFill = std::function<void(int y, unsigned char* row)>;

// Writes a PNG of width x (height * repeat) pixels with 3 (RGB) or 4 (RGBA)
// channels; each source row is filled once and written `repeat` times. False
// when the file cannot be written whole.
bool write_png(const char* path, int width, int height, int channels, int repeat, const PngRowFill& fill);

}  // namespace platform::backend
