// The true-colour picture: three bytes per pixel, red first.
#include <cstring>

#include "imaging/picture.h"
#include "imaging/row_storage.h"

namespace imaging {

picture24::~picture24() { release(); }

void picture24::clear()
{
    if (!rows) return;
    for (int y = 0; y < height; ++y) std::memset(rows[y], 0, 3 * static_cast<std::size_t>(width));
}

void picture24::release()
{
    if (!rows) return;
    free_rows(rows, height);
    rows = nullptr;
}

void picture24::setrgb(int16_t x, int16_t y, const uint8_t rgb[3])
{
    if (!rows || x < 0 || x >= width || y < 0 || y >= height) return;
    std::memcpy(rows[y] + 3 * x, rgb, 3);
}

int16_t picture24::getrgb(int16_t x, int16_t y, uint8_t rgb[3]) const
{
    if (!rows || x < 0 || x >= width || y < 0 || y >= height) return 0;
    std::memcpy(rgb, rows[y] + 3 * x, 3);
    return 1;
}

void picture24::setcolor(int16_t x, int16_t y, const double colour[3])
{
    if (!rows || x < 0 || x >= width || y < 0 || y >= height) return;
    uint8_t* pixel = rows[y] + 3 * x;
    // Truncation toward zero of a value nominally 0..1; values outside that range
    // are held to the byte's range rather than wrapped.
    for (int i = 0; i < 3; ++i) {
        const double scaled = colour[i] * 255.0;
        pixel[i] = scaled >= 255.0 ? 255 : scaled > 0.0 ? static_cast<uint8_t>(scaled) : 0;
    }
}

int16_t picture24::getcolor(int16_t x, int16_t y, double colour[3]) const
{
    if (!rows || x < 0 || x >= width || y < 0 || y >= height) return 0;
    const uint8_t* pixel = rows[y] + 3 * x;
    for (int i = 0; i < 3; ++i) colour[i] = pixel[i] / 255.0;
    return 1;
}

}  // namespace imaging
