// Writing an 8-bit picture8 as a PNG file through the one file writer.
//
// The bytes libpng makes go to a file_replacement, so the target takes its name
// only when every write has succeeded; a failed export leaves an existing file as
// it was. libpng's errors jump back to the setjmp in encode, across libpng's
// frames and the callbacks below only.
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "imaging/photo_files.h"
#include "imaging/picture.h"
#include "lumira/file_replace.h"
#include "lumira/report.h"

namespace imaging {

namespace {

void write_bytes(png_structp png, png_bytep data, size_t length)
{
    auto* file = static_cast<lumira::file_replacement*>(png_get_io_ptr(png));
    if (!file->write(data, length)) png_error(png, "write failed");
}
void flush_bytes(png_structp) {}
void on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void on_warning(png_structp, png_const_charp) {}

// 1 when written; libpng's errors come back here through setjmp.
int16_t encode(png_structp png, png_infop info, const picture8& image, bool grey, lumira::file_replacement& file)
{
    if (setjmp(png_jmpbuf(png))) return 0;
    png_set_write_fn(png, &file, write_bytes, flush_bytes);
    const png_uint_32 width = static_cast<png_uint_32>(image.width);
    const png_uint_32 height = static_cast<png_uint_32>(image.height);
    png_set_IHDR(png, info, width, height, 8, grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!grey) {
        png_color entries[256];
        const int count = image.ncolors < 256 ? image.ncolors : 256;
        for (int i = 0; i < count; ++i)
            entries[i] = png_color{image.palette[3 * i], image.palette[3 * i + 1], image.palette[3 * i + 2]};
        png_set_PLTE(png, info, entries, count);
    }
    png_write_info(png, info);
    lumira::report_busy();
    lumira::report_status("[Arial,12,100] Saving PNG image ...");
    for (int y = 0; y < image.height; ++y) {
        png_write_row(png, image.rows[y]);
        lumira::report_progress((y + 1) * 100 / image.height);
    }
    png_write_end(png, nullptr);
    return 1;
}

}  // namespace

int16_t savepng(const picture8& image, const char* path)
{
    if (!image.rows || image.bits != 8 || !path || image.width <= 0 || image.height <= 0) return 0;
    const bool grey = is_grey_ramp_picture(image);
    // Every index of an indexed file must name an entry of its palette.
    if (!grey && (!image.palette || image.ncolors < 256)) return 0;
    lumira::file_replacement file(path);
    if (!file.is_open()) return 0;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    if (!png) return 0;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return 0;
    }
    int16_t written = encode(png, info, image, grey, file);
    png_destroy_write_struct(&png, &info);
    written = written && file.commit() ? 1 : 0;
    lumira::report_status("");
    return written;
}

}  // namespace imaging
