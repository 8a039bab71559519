// The image power measure: which share of a spectrum's power lies within five
// radii of the zero frequency, with the circles drawn into the display picture.
#include <cmath>
#include <cstdio>

#include "frequency/image_power.h"
#include "imaging/picture.h"
#include "lumira/report.h"

namespace frequency {

double fftdata2D::ringpower(int16_t R, imaging::picture8& picture) const
{
    double sum = 0.0;
    if (!rows) return sum;
    // The circle is drawn only where the picture has such a pixel.
    const bool drawable = picture.rows && picture.bits == 8;
    const int hw = width / 2, hh = height / 2;
    for (int y = 0; y < height; ++y) {
        const fftelement* row = rows[y];
        const int32_t dy = y - hh + 1;
        for (int x = 0; x < width; ++x) {
            const int32_t dx = x - hw + 1;
            const int d = static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
            if (d > R) continue;
            const double re = row[x].re, im = row[x].im;
            sum += re * re + im * im;
            if (d == R && drawable && x < picture.width && y < picture.height) picture.rows[y][x] = 255;
        }
    }
    return sum;
}

imagepowershares measureimagepower(const fftdata2D& data, imaging::picture8& picture)
{
    imagepowershares result{};
    const double total = data.ringpower(static_cast<int16_t>(2 * data.width), picture);
    const int32_t hh = data.height / 2;
    for (int i = 0; i < imagepowershares::count; ++i) {
        const auto radius = static_cast<int16_t>(hh * imagepowershares::radii[i] / 100);
        const double power = data.ringpower(radius, picture);
        // An all-zero spectrum has no power to share: every ratio shows 0.
        result.percent[i] = total > 0.0 ? power / total * 100.0 : 0.0;
    }
    return result;
}

void formatimagepower(const imagepowershares& shares, char* text, std::size_t size)
{
    if (!text || size == 0) return;
    std::snprintf(text, size,
                  "%%Radii \t= %%Power\n\n5 \t= %0.2lf%%\n15 \t= %0.2lf%%\n25 \t= %0.2lf%%\n40 \t= "
                  "%0.2lf%%\n70 \t= %0.2lf%%",
                  shares.percent[0], shares.percent[1], shares.percent[2], shares.percent[3],
                  shares.percent[4]);
}

void imagepower(const fftdata2D& data, imaging::picture8& picture, const std::function<void()>& repaint)
{
    lumira::report_busy();
    const imagepowershares shares = measureimagepower(data, picture);
    char text[160];
    formatimagepower(shares, text, sizeof text);
    if (repaint) repaint();
    lumira::report_message(text, "Image Power", lumira::message_icon::none, false);
}

}  // namespace frequency
