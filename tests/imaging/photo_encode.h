// PNG and JPEG files made in memory with libpng and libjpeg-turbo, for the tests,
// the fuzz seeds and the benchmarks: every variant the readers must take.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace photo_encode {

using bytes = std::vector<std::uint8_t>;

struct png_image {
    int width = 0, height = 0;
    int colour_type = 0;  // PNG_COLOR_TYPE_*
    int depth = 8;
    bool interlaced = false;
    // width x height x channels samples, row 0 first, each within the depth's range.
    std::vector<std::uint16_t> samples;
    std::vector<std::array<std::uint8_t, 3>> palette;
    std::vector<std::uint8_t> palette_alpha;  // tRNS of a palette file
    int transparent_grey = -1;                // tRNS of a grey file, -1 for none
};
bytes encode_png(const png_image& image);

struct jpeg_image {
    int width = 0, height = 0;
    int components = 3;  // 1 grey, 3 RGB, 4 CMYK (inks stored inverted, with an Adobe marker)
    bool progressive = false;
    int orientation = 0;  // EXIF orientation tag, 0 for no EXIF block
    bool big_endian_exif = false;
    int quality = 95;
    std::vector<std::uint8_t> samples;  // width x height x components, row 0 first
};
bytes encode_jpeg(const jpeg_image& image);

// A smooth photo-like colour picture (sky, a sun, hills) of any size, as RGB samples.
std::vector<std::uint8_t> landscape_rgb(int width, int height);

// The landscape as a JPEG image of 1 component (its green), 3 (RGB) or 4 (R, G,
// B and R again as the fourth ink), at the default quality.
jpeg_image landscape_jpeg(int width, int height, int components);

// Writes the bytes as the file named; false unless all of them were written.
bool write_file(const char* path, const bytes& file);

}  // namespace photo_encode
