// What the fuzz targets of the picture readers do: feed the bytes to the reader
// through a memory-backed source and, for a picture it accepted, read every
// pixel back, as index and as colour, and convert small pictures to grey, as
// the program does with what it opens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "imaging/byte_source.h"
#include "imaging/photo_files.h"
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

// The fuzzer's result for a sum: 0 unless the improbable all-ones sum, which
// only keeps the sum in use.
inline int fuzz_result(unsigned sum) { return sum == 0xFFFFFFFFu ? 1 : 0; }

// A reader that loads into a picture of its own class (loadbmp, loadtga).
template <class Picture>
int fuzz_loader(int16_t (Picture::*load)(imaging::byte_source&), const uint8_t* data, size_t size)
{
    imaging::memory_source source(data, size);
    Picture image;
    if (!(image.*load)(source)) return 0;
    return fuzz_result(read_back(image));
}

// A reader that makes the picture it accepts (read_png, read_jpeg).
inline int fuzz_photo_reader(imaging::read_failure (*read)(imaging::byte_source&, std::unique_ptr<imaging::picture>&),
                             const uint8_t* data, size_t size)
{
    imaging::memory_source source(data, size);
    std::unique_ptr<imaging::picture> image;
    if (read(source, image) != imaging::read_failure::none) return 0;
    if (!image) __builtin_trap();  // accepted, so there must be a picture
    return fuzz_result(read_back(*image));
}
