// The program's icon as an ARGB picture and a PNG file (see program_icon.h).
#include "backend/program_icon.h"

#include <png.h>

#include <cstdio>

#include "kernel/pixel_art.h"

namespace platform::backend {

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
    if (!path || icon.width <= 0 || icon.height <= 0 ||
        icon.argb.size() != static_cast<size_t>(icon.width) * static_cast<size_t>(icon.height))
        return false;
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(f);
        return false;
    }
    std::vector<png_byte> row(static_cast<size_t>(icon.width) * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(icon.width), static_cast<png_uint_32>(icon.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            const uint32_t c = icon.argb[static_cast<size_t>(y) * static_cast<size_t>(icon.width) + static_cast<size_t>(x)];
            png_byte* p = &row[static_cast<size_t>(x) * 4];
            p[0] = static_cast<png_byte>(c >> 16);
            p[1] = static_cast<png_byte>(c >> 8);
            p[2] = static_cast<png_byte>(c);
            p[3] = static_cast<png_byte>(c >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

}  // namespace platform::backend
