// Feeds arbitrary bytes to the FRQ reader; what it accepts must be data every
// other operation can use, so the accepted data is also measured and shown.
#include <cstddef>
#include <cstdint>

#include "frequency/fftdata2D.h"
#include "imaging/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size)
{
    frequency::fftdata2D data;
    if (!data.loadfrq(bytes, size)) {
        if (data.rows) __builtin_trap();
        return 0;
    }
    if (!frequency::validfftsize(data.width, data.height) || data.imagewidth < 1 || data.imagewidth > data.width ||
        data.imageheight < 1 || data.imageheight > data.height)
        __builtin_trap();
    data.findmax();
    auto shown = frequency::toimage(data);
    if (!shown) __builtin_trap();
    // Bounded work per input: the transform of the largest accepted inputs is cheap.
    if (static_cast<long>(data.width) * data.height <= 4096) {
        data.transform();
        data.findmax();
        auto again = frequency::toimage(data);
        if (!again) __builtin_trap();
    }
    return 0;
}
