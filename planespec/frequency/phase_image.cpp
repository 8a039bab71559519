// The phase picture of a spectrum.
#include "frequency/phase_image.h"

#include <cmath>
#include <new>

#include "lumira/report.h"

namespace frequency {

uint8_t phase_level(double radians)
{
    constexpr double PI = 3.14159265358979323846;
    // Angle 0 gives 128, the middle grey; pi gives 256, one past the last level, which the upper
    // clamp below brings back to 255.
    const double v = (radians + PI) * 256.0 / (2.0 * PI);
    // The negated test is true for NaN as well, so NaN never reaches the integer cast.
    if (!(v > 0.0)) return 0;  // also NaN
    if (v >= 255.0) return 255;
    return static_cast<uint8_t>(static_cast<int>(v));
}

std::unique_ptr<imaging::picture8> tophaseimage(const fftdata2D& data)
{
    // Returns null without a message, unlike the allocation failure below.
    if (!data.rows || data.domain != FOURIER_DOMAIN) return nullptr;
    std::unique_ptr<imaging::picture8> image(new (std::nothrow) imaging::picture8);
    if (!image || !image->create(data.width, data.height, 8, 256)) {
        lumira::report_message("Unable to create image !", "planespec", lumira::message_icon::exclamation,
                               true);
        return nullptr;
    }
    imaging::setgraypalette(*image);
    lumira::report_status("[Arial,12,100] Building image from FFT data ...");
    for (int y = 0; y < data.height; ++y) {
        const fftelement* row = data.rows[y];
        uint8_t* pixels = image->rows[y];
        // atan2 of two positive zeros is 0, so elements a filter has zeroed out show as level 128,
        // not black.
        for (int x = 0; x < data.width; ++x)
            pixels[x] = phase_level(std::atan2(static_cast<double>(row[x].im), static_cast<double>(row[x].re)));
        lumira::report_progress((y + 1) * 100 / data.height);
    }
    lumira::report_status("");
    return image;
}

}  // namespace frequency
