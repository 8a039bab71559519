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
    photo_encode::jpeg_image photo = photo_encode::landscape_jpeg(256, 192, 3);
    photo.quality = 90;
    return photo_encode::write_file(argv[1], photo_encode::encode_jpeg(photo)) ? 0 : 1;
}
