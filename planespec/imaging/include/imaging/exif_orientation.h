// The orientation a camera records in a JPEG photo's EXIF block.
#pragma once

#include <cstddef>
#include <cstdint>

namespace imaging {

// The orientation tag (1 to 8) of an APP1 marker's contents, starting with
// "Exif\0\0"; 1 (as stored) when there is none or the block cannot be read.
int exif_orientation(const std::uint8_t* data, std::size_t size);

// Where stored pixel (x, y) of a width x height image goes when shown upright in
// `orientation`; `swaps` tells whether the shown image is height x width.
struct oriented_point {
    int x, y;
};
inline bool orientation_swaps_sides(int orientation) { return orientation >= 5 && orientation <= 8; }
oriented_point orient(int orientation, int x, int y, int width, int height);

}  // namespace imaging
