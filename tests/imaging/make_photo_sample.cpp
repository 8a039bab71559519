// Writes the photo sample of samples/ (run by hand, not by the build):
// make_photo_sample <output.jpg>. A 256 x 192 landscape, as a camera would store
// a JPEG.
#include <cstdio>

#include "photo_encode.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.jpg>\n", argv[0]);
        return 2;
    }
    photo_encode::jpeg_image photo;
    photo.width = 256;
    photo.height = 192;
    photo.quality = 90;
    photo.samples = photo_encode::landscape_rgb(photo.width, photo.height);
    const photo_encode::bytes file = photo_encode::encode_jpeg(photo);
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 1;
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}
