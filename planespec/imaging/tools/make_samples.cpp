// Writes the sample images a new user can open at once:
//   rings-8bit.bmp     256 x 256 grey concentric rings (a ring in the spectrum), by savebmp
//   edges-8bit.bmp     256 x 256 a bright square and disc with sharp edges on dark grey,
//                      for the ringing of a sharp cut (by savebmp)
//   stripes-4bit.bmp   16-colour diagonal stripes
//   checker-1bit.bmp   a black and white checkerboard
//   colours-24bit.tga  an uncompressed 24-bit colour field
// The program only writes 8-bit BMP files, so the 1- and 4-bit BMP writer and the
// TGA writer live here.
// Usage: make_samples [output folder]
//        make_samples --fuzz-seeds <bmp seed folder> <tga seed folder>   (tiny valid files)
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "imaging/picture.h"

namespace {

using pixel_source = std::function<int(int x, int y)>;

// Appends the lowest `bytes` bytes of value, least significant first, as BMP fields require: 118
// in 4 bytes becomes 118, 0, 0, 0.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, and a failed close counts as failure because
    // buffered bytes may only reach the disk then.
    return std::fclose(f) == 0 && ok;
}

// A bottom-up BMP of 1 or 4 bits with a full colour table (red, green, blue triples).
bool write_packed_bmp(const std::string& path, int width, int height, int bits,
                      const std::vector<std::uint8_t>& rgb, const pixel_source& index)
{
    const std::uint32_t colours = 1u << bits;
    // BMP rows are padded to whole 32-bit words: 200 pixels of 4 bits are 800 bits, (800 + 31) /
    // 32 = 25 words, 100 bytes.
    const std::uint32_t row = (static_cast<std::uint32_t>(width) * bits + 31) / 32 * 4;
    // Pixels follow the 14-byte file header, the 40-byte info header and 4 bytes per colour: 118
    // for 4 bits, 62 for 1 bit.
    const std::uint32_t offset = 14 + 40 + 4 * colours;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put(out, offset + row * height, 4);
    put(out, 0, 4);
    put(out, offset, 4);
    put(out, 40, 4);
    put(out, width, 4);
    put(out, height, 4);
    put(out, 1, 2);
    put(out, bits, 2);
    put(out, 0, 4);
    put(out, row * height, 4);
    put(out, 3780, 4);
    put(out, 3780, 4);
    put(out, colours, 4);
    put(out, colours, 4);
    // The table in the file holds blue, green, red and a zero byte, so each triple is turned
    // round; rgb must hold 3 bytes for every one of the 2 or 16 colours.
    for (std::uint32_t i = 0; i < colours; ++i) {
        out.push_back(rgb[3 * i + 2]);
        out.push_back(rgb[3 * i + 1]);
        out.push_back(rgb[3 * i + 0]);
        out.push_back(0);
    }
    const int per_byte = 8 / bits;
    // A positive height in the header means the bottom row is stored first.
    for (int y = height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> line(row, 0);
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0; at 1 bit, x = 0 shifts by 7 and x = 7 by 0.
            const int shift = 8 - bits * (x % per_byte + 1);
            // The mask keeps an index too large for its bits from spilling into the neighbouring
            // pixel.
            line[x / per_byte] |= static_cast<std::uint8_t>((index(x, y) & (colours - 1)) << shift);
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return write_file(path, out);
}

// An uncompressed 24-bit TGA, bottom row first, pixels blue, green, red.
bool write_tga(const std::string& path, int width, int height,
               const std::function<void(int, int, std::uint8_t*)>& colour,
               std::uint8_t descriptor = 0, const std::string& id = "")
{
    // Header bytes not set below stay zero, which means no colour map and an origin at 0, 0.
    std::vector<std::uint8_t> out(18, 0);
    // The length field is a single byte, so id may have at most 255 characters.
    out[0] = static_cast<std::uint8_t>(id.size());
    out[2] = 2;
    out[17] = descriptor;
    out[12] = static_cast<std::uint8_t>(width);
    out[13] = static_cast<std::uint8_t>(width >> 8);
    out[14] = static_cast<std::uint8_t>(height);
    out[15] = static_cast<std::uint8_t>(height >> 8);
    out[16] = 24;
    out.insert(out.end(), id.begin(), id.end());
    const bool top_first = (descriptor & 0x20) != 0;
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            // The colour function is given y counted from the top in either order; only the order
            // in which rows are written changes.
            const int y = top_first ? row : height - 1 - row;
            std::uint8_t rgb[3];
            colour(x, y, rgb);
            out.push_back(rgb[2]);
            out.push_back(rgb[1]);
            out.push_back(rgb[0]);
        }
    return write_file(path, out);
}

bool write_rings(const std::string& path)
{
    constexpr int size = 256;
    imaging::picture8 image;
    if (!image.create(size, size, 8, 256)) return false;
    imaging::setgraypalette(image);
    const double pi = std::acos(-1.0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half-pixel shift puts the centre between the four middle pixels: x = 127 gives
            // -0.5 and x = 128 gives 0.5, so the rings are symmetric.
            const double r = std::hypot(x - size / 2 + 0.5, y - size / 2 + 0.5);
            // One ring every 12 pixels; the level runs from 0.5 to 254.5, so the cast to an
            // integer stays within a byte.
            const double level = 127.5 + 127.0 * std::cos(2.0 * pi * r / 12.0);
            image.setindex(static_cast<int16_t>(x), static_cast<int16_t>(y),
                           static_cast<int16_t>(level));
        }
    return image.savebmp(path.c_str()) == 1;
}

bool write_edges(const std::string& path)
{
    constexpr int size = 256;
    picture8 image;
    if (!image.create(size, size, 8, 256)) return false;
    setgraypalette(image);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int level = 40;
            // The square covers columns 40 to 111 and the disc begins at column 141, so the two
            // never overlap and the order of the tests does not matter.
            if (x >= 40 && x < 112 && y >= 80 && y < 176) level = 220;
            if (std::hypot(x - 180.0, y - 128.0) < 40.0) level = 170;
            image.setindex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(level));
        }
    return image.savebmp(path.c_str()) == 1;
}

bool write_stripes(const std::string& path)
{
    std::vector<std::uint8_t> rgb;
    for (int i = 0; i < 16; ++i) {  // a hue wheel, light to dark
        const double pi = std::acos(-1.0), a = 2.0 * pi * i / 16.0;
        // Red, green and blue follow the same cosine a third of a turn apart: entry 0 has red 254
        // with green and blue near 64. The values stay between 0.5 and 254.5, within a byte.
        for (double phase : {0.0, 2.0 * pi / 3.0, 4.0 * pi / 3.0})
            rgb.push_back(static_cast<std::uint8_t>(127.5 + 127.0 * std::cos(a - phase)));
    }
    // Stripes are 10 pixels wide along x, and the colours repeat after 160 pixels.
    return write_packed_bmp(path, 200, 150, 4, rgb, [](int x, int y) { return (x + y) / 10 % 16; });
}

bool write_checker(const std::string& path)
{
    const std::vector<std::uint8_t> rgb = {0, 0, 0, 255, 255, 255};
    // Squares of 32 pixels fill exactly 4 bytes at 1 bit, and a row of 256 pixels takes 32 bytes,
    // so it needs no padding.
    return write_packed_bmp(path, 256, 256, 1, rgb,
                            [](int x, int y) { return (x / 32 + y / 32) % 2; });
}

bool write_colours(const std::string& path)
{
    return write_tga(path, 160, 120, [](int x, int y, std::uint8_t* rgb) {
        // Dividing by 159 and 119, the last column and row, makes red and green reach exactly 255
        // at the far edges. Blue alternates between 40 and 200 in squares of 20 pixels.
        rgb[0] = static_cast<std::uint8_t>(x * 255 / 159);
        rgb[1] = static_cast<std::uint8_t>(y * 255 / 119);
        rgb[2] = static_cast<std::uint8_t>(((x / 20 + y / 20) % 2) * 160 + 40);
    });
}

// Tiny files of every layout the readers accept, as starting points for fuzzing.
int write_fuzz_seeds(const std::string& bmp_folder, const std::string& tga_folder)
{
    bool ok = true;
    imaging::picture8 eight;
    // Each step runs only while ok still holds, so the first failure skips the files after it.
    ok = ok && eight.create(5, 3, 8, 256);
    if (ok) {
        imaging::setgraypalette(eight);
        // Five pixels are stored in a 6-byte row; clear() also zeroes the sixth byte, which
        // setindex cannot reach.
        eight.clear();
        for (int16_t y = 0; y < 3; ++y)
            for (int16_t x = 0; x < 5; ++x) eight.setindex(x, y, static_cast<int16_t>(40 * y + 9 * x));
        ok = eight.savebmp((bmp_folder + "/gray-5x3-8bit.bmp").c_str()) == 1;
    }
    std::vector<std::uint8_t> sixteen;
    for (int i = 0; i < 16; ++i) sixteen.insert(sixteen.end(), {std::uint8_t(16 * i), std::uint8_t(255 - 16 * i), 128});
    // The largest index is 4 + 7 = 11, within the 16 colours; the odd width leaves half of the
    // third byte unused.
    ok = ok && write_packed_bmp(bmp_folder + "/stripes-5x2-4bit.bmp", 5, 2, 4, sixteen,
                                [](int x, int y) { return x + 7 * y; });
    // Nine pixels put the last one alone in a second byte.
    ok = ok && write_packed_bmp(bmp_folder + "/checker-9x2-1bit.bmp", 9, 2, 1, {0, 0, 0, 255, 255, 255},
                                [](int x, int y) { return (x + y) % 2; });
    const auto colour = [](int x, int y, std::uint8_t* rgb) {
        rgb[0] = static_cast<std::uint8_t>(80 * x);
        rgb[1] = static_cast<std::uint8_t>(100 * y);
        rgb[2] = 7;
    };
    ok = ok && write_tga(tga_folder + "/bottom-up-3x2.tga", 3, 2, colour);
    // The 4-byte id moves the pixels to offset 22, so this seed exercises the skip as well as the
    // top-left origin.
    ok = ok && write_tga(tga_folder + "/top-down-id-2x3.tga", 2, 3, colour, 0x20, "seed");
    std::printf(ok ? "wrote fuzz seeds\n" : "could not write the fuzz seeds\n");
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--fuzz-seeds") return write_fuzz_seeds(argv[2], argv[3]);
    // The folder must already exist, since fopen does not create one.
    const std::string folder = argc > 1 ? argv[1] : "samples";
    struct sample {
        const char* name;
        bool (*write)(const std::string&);
    } const samples[] = {{"rings-8bit.bmp", write_rings},
                         {"edges-8bit.bmp", write_edges},
                         {"stripes-4bit.bmp", write_stripes},
                         {"checker-1bit.bmp", write_checker},
                         {"colours-24bit.tga", write_colours}};
    int failures = 0;
    // A sample that fails does not stop the others; the exit code is 1 if any of them failed.
    for (const sample& s : samples) {
        const std::string path = folder + "/" + s.name;
        if (s.write(path)) {
            std::printf("wrote %s\n", path.c_str());
        } else {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
