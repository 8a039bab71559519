// The palette picture: storage, pixel packing of 1, 4 and 8 bits, the palette.
#include <cstring>

#include "imaging/picture.h"
#include "imaging/row_storage.h"
#include "lumira/blocks.h"

namespace imaging {

picture8::~picture8() { release(); }

void picture8::clear()
{
    if (!rows) return;
    for (int y = 0; y < height; ++y) std::memset(rows[y], 0, static_cast<std::size_t>(rowbytes));
}

void picture8::release()
{
    if (!rows) return;
    free_rows(rows, height);
    rows = nullptr;
    lumira::block_free(palette);
    palette = nullptr;
}

int16_t picture8::getindex(int16_t x, int16_t y) const
{
    if (!rows || x < 0 || x >= width || y < 0 || y >= height) return -1;
    const uint8_t* row = rows[y];
    switch (bits) {
    case 8: return row[x];
    case 4: return (x % 2 == 0) ? (row[x / 2] >> 4) : (row[x / 2] & 0x0F);
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
    default: return -1;
    }
}

int16_t picture8::getrgb(int16_t x, int16_t y, uint8_t rgb[3]) const
{
    if (!rows || x < 0 || x >= width || y < 0 || y >= height) return 0;
    const int16_t index = getindex(x, y);
    // Only 1, 4 and 8 bits have an index; other depths report a pixel but no colour.
    if (index < 0) return 1;
    // A file's pixel may name an entry beyond its colour table; the palette then
    // still holds it (readers size it for the bit count), but guard all the same.
    if (!palette || index >= ncolors) {
        rgb[0] = rgb[1] = rgb[2] = 0;
        return 1;
    }
    std::memcpy(rgb, palette + 3 * index, 3);
    return 1;
}

int16_t picture8::getcolor(int16_t x, int16_t y, double colour[3]) const
{
    uint8_t rgb[3];
    if (!rows || x < 0 || x >= width || y < 0 || y >= height) return 0;
    if (getindex(x, y) < 0) return 1;
    getrgb(x, y, rgb);
    for (int i = 0; i < 3; ++i) colour[i] = rgb[i] / 255.0;
    return 1;
}

void picture8::setindex(int16_t x, int16_t y, int16_t index)
{
    if (!rows || x < 0 || x >= width || y < 0 || y >= height || bits != 8) return;
    rows[y][x] = static_cast<uint8_t>(index & 0xFF);
}

int16_t picture8::create(int16_t width_, int16_t height_, int16_t bits_, int16_t colours)
{
    int stored;  // bytes per row before rounding to whole 16-bit words
    int colour_count;
    switch (bits_) {
    case 1: colour_count = 2; stored = width_ / 8 + (width_ % 8 != 0 ? 1 : 0); break;
    case 4: colour_count = 16; stored = width_ / 2 + width_ % 2; break;
    case 8: colour_count = colours == 0 ? 256 : colours; stored = width_; break;
    default: return 0;
    }
    if (rows) return 0;  // never leak existing storage
    if (stored % 2 != 0) ++stored;
    // No pixels, no colours, or a row length beyond its 16-bit field.
    if (width_ <= 0 || height_ <= 0 || colour_count <= 0 || stored > 32767) return 0;
    width = width_;
    height = height_;
    bits = bits_;
    ncolors = static_cast<int16_t>(colour_count);
    rowbytes = static_cast<int16_t>(stored);

    lumira::block_ptr<uint8_t> new_palette(
        lumira::block_alloc_array<uint8_t>(3 * static_cast<std::size_t>(colour_count)));
    if (!new_palette) return 0;
    uint8_t** new_rows = alloc_rows(height_, static_cast<std::size_t>(stored));
    if (!new_rows) return 0;
    palette = new_palette.release();
    rows = new_rows;
    return 1;
}

void picture8::setpalette(int16_t first, int16_t count, const uint8_t* rgb)
{
    if (!palette || first < 0 || count < 0 || first + count > ncolors) return;
    std::memcpy(palette + 3 * first, rgb, 3 * static_cast<std::size_t>(count));
}

}  // namespace imaging
