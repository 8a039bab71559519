// Feeds arbitrary bytes to the TGA reader through a memory-backed source, then
// reads every pixel of what it accepted and converts it to grey.
#include <cstddef>
#include <cstdint>

#include "imaging/byte_source.h"
#include "imaging/picture.h"
#include "read_back.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    imaging::memory_source source(data, size);
    imaging::picture24 image;
    if (!image.loadtga(source)) return 0;
    const unsigned sum = read_back(image);
    return sum == 0xFFFFFFFFu ? 1 : 0;
}
