// Space-domain data from an 8-bit grey picture: the picture's bytes as real parts
// in the top-left corner, zeros everywhere else. Rows are filled on all cores.
#include <new>

#include "frequency/fftdata2D.h"
#include "imaging/picture.h"
#include "lumira/report.h"
#include "row_batches.h"

namespace frequency {

std::unique_ptr<fftdata2D> fromimage(const imaging::picture8& image)
{
    if (!image.rows || image.bits != 8 || image.width < 1 || image.height < 1) return nullptr;
    const int32_t w = nextpow2(image.width);
    const int32_t h = nextpow2(image.height);
    if (!validfftsize(w, h)) return nullptr;

    std::unique_ptr<fftdata2D> data(new (std::nothrow) fftdata2D);
    if (!data || !data->allocate(static_cast<int16_t>(w), static_cast<int16_t>(h))) return nullptr;
    data->imagewidth = image.width;
    data->imageheight = image.height;
    data->domain = SPACE_DOMAIN;

    lumira::report_status("[Arial,12,100] Building FFT data for image ...");
    fftelement* const* rows = data->rows;
    rows_in_batches(
        h, w,
        [&](int y) {
            if (y >= image.height) return;
            const uint8_t* pixels = image.rows[y];
            fftelement* row = rows[y];
            for (int x = 0; x < image.width; ++x) row[x].re = pixels[x];
        },
        [&](int y) { lumira::report_progress((y + 1) * 100 / h); });
    lumira::report_status("");
    return data;
}

}  // namespace frequency
