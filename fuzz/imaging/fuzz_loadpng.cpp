// Feeds arbitrary bytes to the PNG reader, then reads every pixel of what it
// accepted and converts it to grey.
#include <cstddef>
#include <cstdint>

#include "read_back.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz_photo_reader(&imaging::read_png, data, size);
}
