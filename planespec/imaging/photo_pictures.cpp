// The pictures the PNG and JPEG readers fill, and the grey ramp test.
#include "photo_pictures.h"

#include "photo_files.h"
#include "row_storage.h"

namespace imaging {

std::unique_ptr<picture8> make_grey_picture(int width, int height)
{
    auto image = std::make_unique<picture8>();
    if (!image->create(static_cast<int16_t>(width), static_cast<int16_t>(height), 8, 256)) return nullptr;
    setgraypalette(*image);
    return image;
}

std::unique_ptr<picture24> make_colour_picture(int width, int height)
{
    uint8_t** rows = alloc_rows(height, 3 * static_cast<std::size_t>(width));
    if (!rows) return nullptr;
    auto image = std::make_unique<picture24>();
    image->width = static_cast<int16_t>(width);
    image->height = static_cast<int16_t>(height);
    image->bits = 24;
    image->rows = rows;
    return image;
}

bool is_grey_ramp_picture(const picture& image)
{
    const auto* indexed = dynamic_cast<const picture8*>(&image);
    if (!indexed || indexed->bits != 8 || indexed->ncolors != 256 || !indexed->palette || !indexed->rows) return false;
    for (int i = 0; i < 256; ++i) {
        const uint8_t* entry = indexed->palette + 3 * i;
        if (entry[0] != i || entry[1] != i || entry[2] != i) return false;
    }
    return true;
}

}  // namespace imaging
