// Writes the seed files of the PNG and JPEG fuzz targets (run by hand, not by the
// build): make_photo_seeds <corpus folder>.
#include <png.h>

#include <cstdio>
#include <string>

#include "photo_encode.h"

namespace {

void save(const std::string& path, const photo_encode::bytes& b)
{
    if (!photo_encode::write_file(path.c_str(), b)) std::fprintf(stderr, "could not write %s\n", path.c_str());
}

// The caller must pass the channel count that fits the colour type, since it alone sets how many
// samples are made and is not checked against type.
photo_encode::png_image png(int type, int depth, int width, int height, int channels)
{
    photo_encode::png_image i;
    i.colour_type = type;
    i.depth = depth;
    i.width = width;
    i.height = height;
    const int top = (1 << depth) - 1;
    // 37 is odd and top + 1 is a power of two, so every value from 0 to top turns up once before
    // the pattern repeats. At depth 4 the samples run 0, 5, 10, 15, 4, 9 and so on.
    for (int k = 0; k < width * height * channels; ++k) i.samples.push_back(static_cast<std::uint16_t>((k * 37) % (top + 1)));
    return i;
}

photo_encode::jpeg_image jpeg(int width, int height, int components)
{
    photo_encode::jpeg_image i = photo_encode::landscape_jpeg(width, height, components);
    i.quality = 50;
    return i;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string corpus = argv[1];
    const std::string p = corpus + "/fuzz_loadpng/", j = corpus + "/fuzz_loadjpeg/";

    save(p + "grey-1bit-9x3.png", photo_encode::encode_png(png(PNG_COLOR_TYPE_GRAY, 1, 9, 3, 1)));
    photo_encode::png_image keyed = png(PNG_COLOR_TYPE_GRAY, 4, 5, 2, 1);
    // Of the ten samples only k = 7 gives 3 (259 % 16), so exactly one pixel, the third of the
    // second row, matches the key.
    keyed.transparent_grey = 3;
    save(p + "grey-4bit-keyed-5x2.png", photo_encode::encode_png(keyed));
    photo_encode::png_image palette = png(PNG_COLOR_TYPE_PALETTE, 2, 6, 2, 1);
    // Two-bit samples run 0 to 3, so four entries cover every index used.
    palette.palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    // One alpha fewer than there are colours: PNG takes entries past the end of the list as
    // opaque, here index 3.
    palette.palette_alpha = {255, 128, 0};
    save(p + "palette-2bit-alpha-6x2.png", photo_encode::encode_png(palette));
    save(p + "grey-alpha-16bit-3x3.png", photo_encode::encode_png(png(PNG_COLOR_TYPE_GRAY_ALPHA, 16, 3, 3, 2)));
    // Nine is one more than the 8x8 interlace pattern, so the passes also meet a partial tile at
    // the right and bottom.
    photo_encode::png_image interlaced = png(PNG_COLOR_TYPE_RGB_ALPHA, 8, 9, 9, 4);
    interlaced.interlaced = true;
    save(p + "rgba-interlaced-9x9.png", photo_encode::encode_png(interlaced));
    save(p + "rgb-16bit-4x2.png", photo_encode::encode_png(png(PNG_COLOR_TYPE_RGB, 16, 4, 2, 3)));

    save(j + "colour-baseline-24x16.jpg", photo_encode::encode_jpeg(jpeg(24, 16, 3)));
    // Neither side is a multiple of 8, so the edge blocks are only partly covered by the picture.
    photo_encode::jpeg_image progressive = jpeg(17, 9, 3);
    progressive.progressive = true;
    save(j + "colour-progressive-17x9.jpg", photo_encode::encode_jpeg(progressive));
    save(j + "grey-8x8.jpg", photo_encode::encode_jpeg(jpeg(8, 8, 1)));
    save(j + "cmyk-16x8.jpg", photo_encode::encode_jpeg(jpeg(16, 8, 4)));
    photo_encode::jpeg_image turned = jpeg(16, 8, 3);
    // EXIF orientation 6 means a quarter turn for display, so the stored 16x8 is shown as 8x16.
    turned.orientation = 6;
    turned.big_endian_exif = true;
    save(j + "exif-turned-16x8.jpg", photo_encode::encode_jpeg(turned));
    return 0;
}
