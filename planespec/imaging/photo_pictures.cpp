// The pictures the PNG and JPEG readers fill and hand out, the opening of their
// files, and the grey ramp test.
#include "photo_pictures.h"

#include <utility>

#include "imaging/photo_files.h"
#include "imaging/row_storage.h"
#include "lumira/blocks.h"

namespace imaging {

// Builds the pictures that photo decoders fill, with either every row allocated up front or just a
// table of null row pointers. In the second case make_row must supply row y before anything is
// written to it. decoded_picture then hands over whichever picture was made, and read_photo_file
// runs a reader on an opened file.
std::unique_ptr<picture8> make_grey_picture(int width, int height, bool all_rows)
{
    auto image = std::make_unique<picture8>();
    if (all_rows) {
        if (!image->create(static_cast<int16_t>(width), static_cast<int16_t>(height), 8, 256)) return nullptr;
        setgraypalette(*image);
        return image;
    }
    // Held by a block_ptr until the row table exists, so a failure there frees the palette.
    lumira::block_ptr<uint8_t> palette(lumira::block_alloc_array<uint8_t>(3 * 256));
    if (!palette) return nullptr;
    uint8_t** rows = alloc_row_table(height);
    if (!rows) return nullptr;
    image->width = static_cast<int16_t>(width);
    image->height = static_cast<int16_t>(height);
    image->bits = 8;
    image->ncolors = 256;
    // Width 5 gives 6; the largest allowed width, 32766, is already even and still fits int16_t.
    image->rowbytes = static_cast<int16_t>(width + width % 2);  // as create rounds it
    image->palette = palette.release();
    image->rows = rows;
    // Comes after ncolors and palette are set, because setpalette ignores entries that do not fit.
    setgraypalette(*image);
    return image;
}

std::unique_ptr<picture24> make_colour_picture(int width, int height, bool all_rows)
{
    uint8_t** rows = all_rows ? alloc_rows(height, 3 * static_cast<std::size_t>(width)) : alloc_row_table(height);
    if (!rows) return nullptr;
    auto image = std::make_unique<picture24>();
    image->width = static_cast<int16_t>(width);
    image->height = static_cast<int16_t>(height);
    image->bits = 24;
    image->rows = rows;
    return image;
}

// Call once per row, with y below height: the old pointer is overwritten without being freed.
bool make_row(picture8& image, int y)
{
    image.rows[y] = static_cast<uint8_t*>(lumira::block_alloc(static_cast<std::size_t>(image.rowbytes)));
    return image.rows[y] != nullptr;
}

bool make_row(picture24& image, int y)
{
    image.rows[y] = static_cast<uint8_t*>(lumira::block_alloc(3 * static_cast<std::size_t>(image.width)));
    return image.rows[y] != nullptr;
}

// Empties the pointer it takes from; the result is null when both are null.
std::unique_ptr<picture> decoded_picture(std::unique_ptr<picture8>& grey, std::unique_ptr<picture24>& colour)
{
    if (grey) return std::move(grey);
    return std::move(colour);
}

read_failure read_photo_file(const char* path, std::unique_ptr<picture>& result,
                             read_failure (*read)(byte_source&, std::unique_ptr<picture>&))
{
    result.reset();
    // Closed on return, so the reader must not keep a reference to it.
    file_source file(path);
    if (!file.is_open()) return read_failure::cannot_open;
    return read(file, result);
}

bool is_grey_ramp_picture(const picture& image)
{
    const auto* indexed = dynamic_cast<const picture8*>(&image);
    // Exactly 256 entries are required, which keeps the loop below inside the palette.
    if (!indexed || indexed->bits != 8 || indexed->ncolors != 256 || !indexed->palette || !indexed->rows) return false;
    for (int i = 0; i < 256; ++i) {
        const uint8_t* entry = indexed->palette + 3 * i;
        if (entry[0] != i || entry[1] != i || entry[2] != i) return false;
    }
    return true;
}

}  // namespace imaging
