// Writes the spectrum sample of samples/ with the program's own code: the grey
// rings picture at half size (every second pixel), padded, transformed and saved
// as a frequency file, as the FFT Transform and Save Image commands would.
//
// usage: make_frq_sample <rings-8bit.bmp> <output.frq>
#include <cstdio>
#include <memory>

#include "frequency/fftdata2D.h"
#include "imaging/picture.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <rings-8bit.bmp> <output.frq>\n", argv[0]);
        return 2;
    }
    imaging::picture8 file;
    if (!file.loadbmp(argv[1])) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::unique_ptr<imaging::picture8> grey = imaging::togray(file);
    auto half = std::make_unique<imaging::picture8>();
    if (!grey || !half->create(static_cast<int16_t>(grey->width / 2), static_cast<int16_t>(grey->height / 2), 8, 256))
        return 1;
    imaging::setgraypalette(*half);
    for (int16_t y = 0; y < half->height; ++y)
        for (int16_t x = 0; x < half->width; ++x) half->rows[y][x] = grey->rows[2 * y][2 * x];

    std::unique_ptr<frequency::fftdata2D> data = frequency::fromimage(*half);
    if (!data) return 1;
    data->transform();
    if (!data->savefrq(argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
