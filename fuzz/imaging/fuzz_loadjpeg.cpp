// Feeds arbitrary bytes to the JPEG reader through a memory-backed source, then
// reads every pixel of what it accepted and converts it to grey.
#include <cstddef>
#include <cstdint>

#include "imaging/byte_source.h"
#include "imaging/photo_files.h"
#include "imaging/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    imaging::memory_source source(data, size);
    std::unique_ptr<imaging::picture> image;
    if (imaging::read_jpeg(source, image) != imaging::read_failure::none) return 0;
    if (!image) __builtin_trap();  // accepted, so there must be a picture
    unsigned sum = 0;
    uint8_t rgb[3];
    for (int16_t y = 0; y < image->height; ++y)
        for (int16_t x = 0; x < image->width; ++x) {
            image->getrgb(x, y, rgb);
            sum += rgb[0] + rgb[1] + rgb[2];
        }
    if (static_cast<long>(image->width) * image->height <= 65536) {
        auto gray = imaging::togray(*image);
        if (gray) sum += static_cast<unsigned>(gray->getindex(0, 0));
    }
    return sum == 0xFFFFFFFFu ? 1 : 0;
}
