// Builds small BMP and TGA files in memory, field by field, so each test can set
// exactly the header value it is about and leave the rest valid; reads them back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "imaging/picture.h"

namespace imaging_test {

using bytes = std::vector<std::uint8_t>;

struct bmp_fields {
    std::int32_t width = 2;
    std::int32_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bit_count = 8;
    std::uint32_t compression = 0;
    std::uint32_t size_image = 0;
    std::uint32_t colours_used = 0;
    std::uint32_t info_size = 40;         // bytes of information header written
    std::int64_t off_bits = -1;           // -1: right after the colour table
    bytes table;                          // colour table as stored (blue, green, red, 0)
    std::uint32_t gap = 0;                // bytes between the table and the pixels
    bytes pixels;                         // stored rows, bottom row first
};

bytes make_bmp(const bmp_fields& f);

struct tga_fields {
    std::uint16_t width = 2;
    std::uint16_t height = 2;
    std::uint8_t image_type = 2;
    std::uint8_t depth = 24;
    std::uint8_t descriptor = 0;
    bytes id;                             // identification field
    std::uint8_t colour_map_type = 0;
    std::uint16_t map_length = 0;
    std::uint8_t map_entry_bits = 0;
    bytes pixels;                         // stored pixels, blue, green, red
};

bytes make_tga(const tga_fields& f);

// Reads a file image from memory with the picture's own reader.
std::int16_t load_bmp(imaging::picture8& p, const bytes& file);
std::int16_t load_tga(imaging::picture24& p, const bytes& file);

// A pixel's colour as getrgb gives it: red, green, blue; none where getrgb refuses.
using colour = std::array<int, 3>;
std::optional<colour> rgb_at(const imaging::picture& p, std::int16_t x, std::int16_t y);

// Little-endian fields of a file image.
std::uint32_t le32_at(const bytes& b, std::size_t offset);

// A file in a fresh temporary folder, removed with it.
class temp_folder {
public:
    temp_folder();
    ~temp_folder();
    std::string path(const char* name) const { return root_ + "/" + name; }
    std::string write(const char* name, const bytes& content) const;

private:
    std::string root_;
};

bytes read_file(const std::string& path);

}  // namespace imaging_test
