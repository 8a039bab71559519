// What the fuzz targets of the picture readers do with a picture they accepted:
// read every pixel back, as index and as colour, and convert small pictures to
// grey, as the program does with what it opens.
#pragma once

#include <cstdint>

#include "imaging/picture.h"

// A sum of what was read, so that the reads are not optimised away.
inline unsigned read_back(const imaging::picture& image)
{
    unsigned sum = 0;
    uint8_t rgb[3];
    for (int16_t y = 0; y < image.height; ++y)
        for (int16_t x = 0; x < image.width; ++x) {
            sum += static_cast<unsigned>(image.getindex(x, y));
            image.getrgb(x, y, rgb);
            sum += rgb[0] + rgb[2];
        }
    // Keep the grey conversion to small images so the fuzzer stays fast.
    if (static_cast<long>(image.width) * image.height <= 65536) {
        auto gray = imaging::togray(image);
        if (gray) sum += static_cast<unsigned>(gray->getindex(0, 0));
    }
    return sum;
}
