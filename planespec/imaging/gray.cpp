// The conversion of any picture to 8-bit grey and the grey ramp palette.
#include "imaging/picture.h"
#include "lumira/report.h"

namespace imaging {

int16_t graylevel(const uint8_t rgb[3])
{
    // Each share truncated on its own: white gives 76 + 149 + 29 = 254.
    const int32_t red = rgb[0], green = rgb[1], blue = rgb[2];
    return static_cast<int16_t>(red * 299 / 1000 + green * 587 / 1000 + blue * 114 / 1000);
}

void setgraypalette(picture8& target)
{
    for (int i = 0; i < 256; ++i) {
        const uint8_t entry[3] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i),
                                  static_cast<uint8_t>(i)};
        target.setpalette(static_cast<int16_t>(i), 1, entry);
    }
}

std::unique_ptr<picture8> togray(const picture& source)
{
    lumira::report_busy();
    lumira::report_status("[Arial,12,100] Converting image to grayscale ...");
    auto gray = std::make_unique<picture8>();
    // The caller clears the status bar, whatever the outcome.
    if (!gray->create(source.width, source.height, 8, 256)) return nullptr;
    for (int16_t x = 0; x < source.width; ++x) {
        for (int16_t y = 0; y < source.height; ++y) {
            uint8_t rgb[3] = {0, 0, 0};
            source.getrgb(x, y, rgb);
            gray->setindex(x, y, graylevel(rgb));
        }
        lumira::report_progress((x + 1) * 100 / source.width);
    }
    setgraypalette(*gray);
    return gray;
}

}  // namespace imaging
