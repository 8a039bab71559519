// libpng writing into a string through its write callback.
#include "png_encode.h"

#include <png.h>

namespace linespec {

namespace {

// Encodes pixels through libpng, with a callback that appends each block of output to the caller's
// string. After the size check, encode_png creates the two libpng structs, sets the error return
// point and then writes header, rows and end in that order. An error inside libpng jumps back to
// the setjmp branch, which frees the structs and returns false; the string may then hold part of a
// file.
void append_bytes(png_structp png, png_bytep data, png_size_t size)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// A string needs no flushing, but with a null callback libpng would use its default one, which
// takes the io pointer for a FILE.
void no_flush(png_structp) {}

}  // namespace

bool encode_png(int width, int height, const std::vector<std::uint32_t>& pixels, std::string& out)
{
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return false;
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    // Built before setjmp so that an error jump does not skip its destructor; it is released by
    // the normal return.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, append_bytes, no_flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = pixels[static_cast<std::size_t>(y) * width + x];
            // The casts keep the low eight bits, so 0x00112233 becomes the bytes 0x11, 0x22, 0x33.
            row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(c >> 16);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(c >> 8);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(c);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace linespec
