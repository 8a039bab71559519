// Writing PNG files (see png_write.h) and saving the screen surface as one
// (screenshots, failed tests).
#include <png.h>

#include <cstdio>
#include <vector>

#include "backend/backend.h"
#include "backend/png_write.h"
#include "gdi/surface.h"

namespace platform::backend {

// Streams a picture to a PNG file through libpng, asking a callback for one source row at a time
// so that only a single row is held in memory. The screen is saved through the same writer,
// widened by its callback and heightened by the repeat count.
bool write_png(const char* path, int width, int height, int channels, int repeat, const PngRowFill& fill)
{
    if (!path || width <= 0 || height <= 0 || (channels != 3 && channels != 4) || repeat < 1) return false;
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(f);
        return false;
    }
    // Built before setjmp, so an error jump does not skip its construction and the return there
    // still frees it.
    std::vector<png_byte> row(static_cast<size_t>(width) * static_cast<size_t>(channels));
    // With no error handlers given, libpng reports a failure in the calls below by jumping back
    // here, where both structures and the file are released.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height * repeat), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        fill(y, row.data());
        for (int copy = 0; copy < repeat; ++copy) png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Buffered data may reach the disk only now, so a failed close also counts as a failed write.
    return std::fclose(f) == 0;
}

bool save_screen_png(const char* path, int scale)
{
    const gdi::Surface& s = gdi::screen();
    if (s.width <= 0 || s.height <= 0 || scale < 1 || scale > 8) return false;
    // At scale 2 a 640x480 screen becomes rows of 1280 pixels, each written twice, giving
    // 1280x960.
    return write_png(path, s.width * scale, s.height, 3, scale, [&s, scale](int y, unsigned char* row) {
        for (int x = 0; x < s.width * scale; ++x) {
            const uint32_t c = s.rgb_at(x / scale, y);
            row[static_cast<size_t>(x) * 3] = static_cast<unsigned char>(c >> 16);
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<unsigned char>(c >> 8);
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<unsigned char>(c);
        }
    });
}

}  // namespace platform::backend
