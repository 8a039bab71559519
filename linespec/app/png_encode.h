// An RGB image (pixels 0x00RRGGBB, row by row from the top) as the bytes of a
// PNG file, built in memory so that the file itself is written in one go.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace linespec {

// False when libpng fails or the size does not match the pixels.
bool encode_png(int width, int height, const std::vector<std::uint32_t>& pixels, std::string& out);

}  // namespace linespec
