// What the PNG and JPEG readers share: the pictures they fill and hand out, the
// opening of their files and the laying of a transparent colour over white.
#pragma once

#include <cstdint>
#include <memory>

#include "imaging/byte_source.h"
#include "imaging/picture.h"
#include "imaging/read_failure.h"

namespace imaging {

// An 8-bit picture8 of 256 colours, the palette the grey ramp; null when memory
// runs out. Without `all_rows` only the row table is made (every row null), for a
// reader that allocates each row as it comes: a file that ends early then has
// not made storage for rows it never holds.
std::unique_ptr<picture8> make_grey_picture(int width, int height, bool all_rows = true);
// A picture24, rows allocated as for make_grey_picture; null when memory runs out.
std::unique_ptr<picture24> make_colour_picture(int width, int height, bool all_rows = true);
// Gives row y of a picture made without all its rows its storage; false when
// memory runs out.
bool make_row(picture8& image, int y);
bool make_row(picture24& image, int y);

// What a reader hands out: its grey picture when it made one, else its colour one.
std::unique_ptr<picture> decoded_picture(std::unique_ptr<picture8>& grey, std::unique_ptr<picture24>& colour);

// Reads the file at `path` with `read` (read_png or read_jpeg of a source);
// cannot_open, and no picture, when the file does not open.
read_failure read_photo_file(const char* path, std::unique_ptr<picture>& result,
                             read_failure (*read)(byte_source&, std::unique_ptr<picture>&));

// A channel value seen through `alpha` (255 opaque) in front of white, rounded.
inline std::uint8_t over_white(unsigned value, unsigned alpha)
{
    return static_cast<std::uint8_t>((value * alpha + 255u * (255u - alpha) + 127u) / 255u);
}

}  // namespace imaging
