// Encoding PNG and JPEG files in memory; failures abort the calling test program.
#include "photo_encode.h"

#include <png.h>

#include <cstdio>
#include <jpeglib.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace photo_encode {

namespace {

void append(png_structp png, png_bytep data, size_t length)
{
    // The pointer is the output vector that encode_png registers with png_set_write_fn. libpng
    // delivers the file in many pieces, so each one is added at the end.
    auto* out = static_cast<bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
// Nothing needs flushing for a vector, but a null callback would make libpng install its own,
// which treats the pointer as a stdio file.
void no_flush(png_structp) {}

int channels_of(int colour_type)
{
    switch (colour_type) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    // Plain grey and palette images both have one sample per pixel.
    default: return 1;
    }
}

// Packs one row of samples as the PNG stores them: big-endian 16-bit, bytes, or
// several samples per byte, leftmost in the high bits.
bytes pack_row(const png_image& image, int y)
{
    const int per_row = image.width * channels_of(image.colour_type);
    const std::uint16_t* s = image.samples.data() + static_cast<std::size_t>(y) * per_row;
    bytes row;
    if (image.depth == 16) {
        for (int i = 0; i < per_row; ++i) {
            row.push_back(static_cast<std::uint8_t>(s[i] >> 8));
            row.push_back(static_cast<std::uint8_t>(s[i]));
        }
    } else if (image.depth == 8) {
        for (int i = 0; i < per_row; ++i) row.push_back(static_cast<std::uint8_t>(s[i]));
    } else {
        // Rounds up to whole bytes, so ten 1-bit samples take two. The zero fill matters because
        // the samples are merged in with OR.
        row.assign(static_cast<std::size_t>((per_row * image.depth + 7) / 8), 0);
        for (int i = 0; i < per_row; ++i) {
            const int bit = i * image.depth;
            // With depth 2, sample 5 starts at bit 10, so it goes into byte 1 shifted left by 8 -
            // 2 - 2 = 4. A sample must fit its depth, or its extra bits spill into the neighbour
            // on the left.
            row[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(s[i] << (8 - image.depth - bit % 8));
        }
    }
    return row;
}

}  // namespace

bytes encode_png(const png_image& image)
{
    bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back to this point, so it has to be set before the calls
    // that may fail. Aborting there means no half-written file is returned.
    if (setjmp(png_jmpbuf(png))) std::abort();
    png_set_write_fn(png, &out, append, no_flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
                 image.depth, image.colour_type, image.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> entries;
    for (const auto& e : image.palette) entries.push_back(png_color{e[0], e[1], e[2]});
    if (!entries.empty()) png_set_PLTE(png, info, entries.data(), static_cast<int>(entries.size()));
    if (!image.palette_alpha.empty())
        png_set_tRNS(png, info, image.palette_alpha.data(), static_cast<int>(image.palette_alpha.size()), nullptr);
    png_color_16 grey{};
    // Level 0 is a valid transparent grey, so a negative value means that there is none.
    if (image.transparent_grey >= 0) {
        grey.gray = static_cast<png_uint_16>(image.transparent_grey);
        png_set_tRNS(png, info, nullptr, 0, &grey);
    }
    png_write_info(png, info);
    std::vector<bytes> rows;
    std::vector<png_bytep> pointers;
    // png_write_image runs the interlace passes itself and may go over the rows several times, so
    // all of them are packed first and kept until it returns.
    for (int y = 0; y < image.height; ++y) rows.push_back(pack_row(image, y));
    for (bytes& r : rows) pointers.push_back(r.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

namespace {

// For example 0x0112 becomes 01 12 in big-endian order and 12 01 otherwise.
void put16(bytes& b, unsigned v, bool big)
{
    if (big) {
        b.push_back(static_cast<std::uint8_t>(v >> 8));
        b.push_back(static_cast<std::uint8_t>(v));
    } else {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    }
}
void put32(bytes& b, unsigned v, bool big)
{
    // The order of the two halves must follow the byte order as well, since put16 only arranges
    // the bytes within each half.
    put16(b, big ? v >> 16 : v & 0xFFFF, big);
    put16(b, big ? v & 0xFFFF : v >> 16, big);
}

// "Exif\0\0", a TIFF header and one directory with the orientation and a
// neighbour tag before it, as cameras write them.
bytes exif_block(int orientation, bool big)
{
    bytes b = {'E', 'x', 'i', 'f', 0, 0};
    b.push_back(big ? 'M' : 'I');
    b.push_back(big ? 'M' : 'I');
    put16(b, 42, big);
    // Offsets count from the byte order mark, not from "Exif", so 8 is the directory right after
    // the 8-byte TIFF header.
    put32(b, 8, big);
    put16(b, 2, big);                      // two entries
    put16(b, 0x010F, big);                 // the maker, an ASCII text elsewhere
    put16(b, 2, big);
    put32(b, 6, big);
    // The text follows the directory: 8 + 2 for the entry count + 2 * 12 for the entries + 4 for
    // the next-directory link = 38. Adding an entry moves it by 12.
    put32(b, 38, big);
    put16(b, 0x0112, big);                 // orientation: SHORT, one value
    put16(b, 3, big);
    put32(b, 1, big);
    // A SHORT sits in the first two bytes of the four-byte value field. Writing it with put32
    // would put it in the last two in big-endian order, and readers would see 0.
    put16(b, static_cast<unsigned>(orientation), big);
    put16(b, 0, big);
    put32(b, 0, big);                      // no next directory
    // The explicit length keeps the closing zero, which is part of the six characters the entry
    // announces.
    for (char c : std::string_view("Maker\0", 6)) b.push_back(static_cast<std::uint8_t>(c));
    return b;
}

}  // namespace

bytes encode_jpeg(const jpeg_image& image)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The standard handler ends the program on a fatal error, which is why the calls below have no
    // result checks.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = image.components;
    info.in_color_space = image.components == 1 ? JCS_GRAYSCALE : image.components == 4 ? JCS_CMYK : JCS_RGB;
    // The defaults depend on the colour space, so that is set first; they also reset quality and
    // scan order, so both of those are set afterwards.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, image.quality, TRUE);
    if (image.progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // Extra markers are accepted only between jpeg_start_compress and the first scanline. An
    // orientation of 0 or less writes no Exif block.
    if (image.orientation > 0) {
        const bytes exif = exif_block(image.orientation, image.big_endian_exif);
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    }
    const std::size_t stride = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.components);
    // A copy, because the caller's image is const and the inks may be inverted below.
    std::vector<std::uint8_t> samples = image.samples;
    if (image.components == 4)
        for (std::uint8_t& s : samples) s = static_cast<std::uint8_t>(255 - s);  // Adobe's inverted inks
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = samples.data() + info.next_scanline * stride;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The library may replace the buffer while it grows, so pointer and size are used only after
    // jpeg_finish_compress. The buffer then belongs to the caller, hence the free below.
    bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

std::vector<std::uint8_t> landscape_rgb(int width, int height)
{
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // All measures scale with the picture: 256 x 192 puts the sun at (179.2, 57.6) with a radius
    // of 0.08 * 192 = 15.36.
    const double sun_x = 0.7 * width, sun_y = 0.3 * height, sun_r = 0.08 * (width < height ? width : height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = static_cast<double>(x) / width, v = static_cast<double>(y) / height;
            // The two waves keep the hill line between 0.49 and 0.75 of the height. v grows
            // downwards, so larger values are ground.
            const double hill = 0.62 + 0.08 * std::sin(6.0 * u) + 0.05 * std::sin(17.0 * u + 1.0);
            double r, g, b;
            if (v > hill) {  // grass with furrows
                const double shade = 0.55 + 0.25 * std::sin(40.0 * v + 8.0 * u) * (v - hill);
                r = 70 * shade; g = 150 * shade + 30 * (v - hill); b = 40 * shade;
            } else {  // sky, lighter towards the horizon
                r = 90 + 120 * v; g = 140 + 90 * v; b = 230 - 20 * v;
            }
            const double d = std::hypot(x - sun_x, y - sun_y);
            if (d < sun_r) { r = 255; g = 236; b = 150; }
            else if (d < 3 * sun_r && v <= hill) { const double glow = (3 * sun_r - d) / (2 * sun_r); r += 60 * glow; g += 50 * glow; }
            std::uint8_t* p = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
            // Clamped before the cast, because converting an out-of-range double to a byte is
            // undefined.
            p[0] = static_cast<std::uint8_t>(r > 255 ? 255 : r < 0 ? 0 : r);
            p[1] = static_cast<std::uint8_t>(g > 255 ? 255 : g < 0 ? 0 : g);
            p[2] = static_cast<std::uint8_t>(b > 255 ? 255 : b < 0 ? 0 : b);
        }
    }
    return rgb;
}

jpeg_image landscape_jpeg(int width, int height, int components)
{
    jpeg_image image;
    image.width = width;
    image.height = height;
    image.components = components;
    const auto rgb = landscape_rgb(width, height);
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        for (int c = 0; c < components; ++c)
            image.samples.push_back(components == 1 ? rgb[i + 1] : rgb[i + static_cast<std::size_t>(c % 3)]);
    return image;
}

bool write_file(const char* path, const bytes& file)
{
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // fclose comes first in the condition so the file is closed even after a short write, and
    // because buffered data may fail only at that point.
    return std::fclose(f) == 0 && written;
}

}  // namespace photo_encode
