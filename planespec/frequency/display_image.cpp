// The display picture of frequency data: a spectrum as log-scaled magnitudes, or
// space-domain data divided by W x H and cut to the size of the source picture.
// Each pixel depends on its element alone: rows are made on all cores.
#include <cmath>
#include <new>

#include "frequency/fftdata2D.h"
#include "imaging/picture.h"
#include "lumira/report.h"
#include "row_batches.h"

namespace frequency {

namespace {

// Truncates toward zero and limits to 0..255. Limiting in float first gives the
// same level for every finite value and keeps NaN and infinities (which a file's
// data may hold) away from an undefined conversion: NaN shows black.
uint8_t level(float v)
{
    if (!(v > -1.0f)) return 0;
    if (v >= 256.0f) return 255;
    return static_cast<uint8_t>(static_cast<int>(v));  // v in (-1, 256): truncates to 0..255
}

void spectrum_levels(const fftdata2D& data, imaging::picture8& image)
{
    const auto scale = static_cast<float>(255.0 / std::log10(static_cast<double>(data.maxmagnitude) + 1.0));
    rows_in_batches(
        data.height, data.width,
        [&](int y) {
            const fftelement* row = data.rows[y];
            uint8_t* pixels = image.rows[y];
            for (int x = 0; x < data.width; ++x) {
                const double re = row[x].re, im = row[x].im;
                const auto m = static_cast<float>(std::sqrt(re * re + im * im));
                const auto v = static_cast<float>(std::log10(static_cast<double>(m) + 1.0) * scale);
                pixels[x] = level(v);
            }
        },
        [&](int y) { lumira::report_progress((y + 1) * 100 / data.height); });
}

void space_levels(const fftdata2D& data, imaging::picture8& image)
{
    const auto n = static_cast<float>(static_cast<int32_t>(data.width) * data.height);
    rows_in_batches(
        image.height, image.width,
        [&](int y) {
            const fftelement* row = data.rows[y];
            uint8_t* pixels = image.rows[y];
            for (int x = 0; x < image.width; ++x) pixels[x] = level(row[x].re / n);
        },
        [&](int y) { lumira::report_progress((y + 1) * 100 / image.height); });
}

}  // namespace

std::unique_ptr<imaging::picture8> toimage(const fftdata2D& data)
{
    if (!data.rows) return nullptr;
    const bool spectrum = data.domain == FOURIER_DOMAIN;
    const int16_t w = spectrum ? data.width : data.imagewidth;
    const int16_t h = spectrum ? data.height : data.imageheight;

    std::unique_ptr<imaging::picture8> image(new (std::nothrow) imaging::picture8);
    // The image sizes are within the data's (the builders and the reader see to it);
    // a picture outside them is refused like one that cannot be made.
    const bool fits = w >= 1 && h >= 1 && w <= data.width && h <= data.height;
    if (!image || !fits || !image->create(w, h, 8, 256)) {
        lumira::report_message("Unable to create image !", "planespec", lumira::message_icon::exclamation,
                               true);
        return nullptr;
    }
    imaging::setgraypalette(*image);
    lumira::report_status("[Arial,12,100] Building image from FFT data ...");
    if (spectrum)
        spectrum_levels(data, *image);
    else
        space_levels(data, *image);
    lumira::report_status("");
    return image;
}

}  // namespace frequency
