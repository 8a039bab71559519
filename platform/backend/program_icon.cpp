// The program's icon as an ARGB picture and a PNG file (see program_icon.h).
#include "backend/program_icon.h"

#include "backend/png_write.h"
#include "kernel/pixel_art.h"

namespace platform::backend {

// Decodes the first icon of a resource table into a magnified ARGB picture, and writes such a
// picture out as RGBA. The two steps meet only in the image, whose pixels are packed row after row
// without padding.
IconImage program_icon_image(const ResourceTable* table, int magnification)
{
    IconImage image;
    if (!table || table->icons.empty() || magnification < 1 || magnification > 16) return image;
    kernel::PixelArt art;
    if (!kernel::decode_icon(*table->icons.begin(), art) || art.width <= 0 || art.height <= 0) return image;
    image.width = art.width * magnification;
    image.height = art.height * magnification;
    image.argb.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Integer division repeats source pixels: at magnification 3, output columns 0 to 2
            // all read source column 0. COLORREF keeps red in its low byte, so red and blue trade
            // places below: 0x000000FF becomes 0xFFFF0000.
            const COLORREF c = art.at(x / magnification, y / magnification);
            uint32_t argb = 0;  // transparent
            if (c != PIXEL_TRANSPARENT && c != PIXEL_INVERTED)
                argb = 0xFF000000u | (static_cast<uint32_t>(GetRValue(c)) << 16) |
                       (static_cast<uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
            image.argb[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)] = argb;
        }
    return image;
}

bool save_icon_png(const IconImage& icon, const char* path)
{
    // The row callback indexes the pixels unchecked, so the count must match the size exactly.
    if (icon.width <= 0 || icon.height <= 0 ||
        icon.argb.size() != static_cast<size_t>(icon.width) * static_cast<size_t>(icon.height))
        return false;
    // Repeat is 1 because the picture already contains its magnification.
    return write_png(path, icon.width, icon.height, 4, 1, [&icon](int y, unsigned char* row) {
        for (int x = 0; x < icon.width; ++x) {
            const uint32_t c = icon.argb[static_cast<size_t>(y) * static_cast<size_t>(icon.width) + static_cast<size_t>(x)];
            unsigned char* p = &row[static_cast<size_t>(x) * 4];
            // PNG wants alpha last, while the packed value has it on top: 0xFF336699 is written as
            // 33 66 99 FF.
            p[0] = static_cast<unsigned char>(c >> 16);
            p[1] = static_cast<unsigned char>(c >> 8);
            p[2] = static_cast<unsigned char>(c);
            p[3] = static_cast<unsigned char>(c >> 24);
        }
    });
}

}  // namespace platform::backend
