// Finding the orientation tag in an EXIF block, every offset checked against the
// block's size, and the placement of pixels it asks for.
#include "imaging/exif_orientation.h"

#include <cstring>

namespace imaging {

namespace {

constexpr std::size_t exif_header_bytes = 6;  // "Exif\0\0"
constexpr std::uint16_t orientation_tag = 0x0112;
constexpr std::uint16_t short_type = 3;

struct tiff_reader {
    const std::uint8_t* data;
    std::size_t size;
    bool big_endian;

    bool u16(std::size_t offset, std::uint16_t& value) const
    {
        if (offset > size || size - offset < 2) return false;
        const std::uint8_t* p = data + offset;
        value = big_endian ? static_cast<std::uint16_t>(p[0] << 8 | p[1]) : static_cast<std::uint16_t>(p[1] << 8 | p[0]);
        return true;
    }
    bool u32(std::size_t offset, std::uint32_t& value) const
    {
        std::uint16_t a = 0, b = 0;
        if (!u16(offset, a) || !u16(offset + 2, b)) return false;
        value = big_endian ? (std::uint32_t{a} << 16 | b) : (std::uint32_t{b} << 16 | a);
        return true;
    }
};

}  // namespace

int exif_orientation(const std::uint8_t* data, std::size_t size)
{
    if (!data || size < exif_header_bytes + 8 || std::memcmp(data, "Exif\0\0", exif_header_bytes) != 0) return 1;
    // Offsets inside the block count from the TIFF header after "Exif\0\0".
    tiff_reader tiff{data + exif_header_bytes, size - exif_header_bytes, false};
    if (tiff.data[0] == 'M' && tiff.data[1] == 'M')
        tiff.big_endian = true;
    else if (tiff.data[0] != 'I' || tiff.data[1] != 'I')
        return 1;
    std::uint16_t magic = 0;
    std::uint32_t first_directory = 0;
    if (!tiff.u16(2, magic) || magic != 42 || !tiff.u32(4, first_directory)) return 1;
    std::uint16_t entries = 0;
    if (!tiff.u16(first_directory, entries)) return 1;
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t entry = std::size_t{first_directory} + 2 + 12 * std::size_t{i};
        std::uint16_t tag = 0, type = 0, value = 0;
        std::uint32_t count = 0;
        if (!tiff.u16(entry, tag) || !tiff.u16(entry + 2, type) || !tiff.u32(entry + 4, count) ||
            !tiff.u16(entry + 8, value))
            return 1;
        if (tag != orientation_tag) continue;
        if (type != short_type || count != 1 || value < 1 || value > 8) return 1;
        return value;
    }
    return 1;
}

oriented_point orient(int orientation, int x, int y, int width, int height)
{
    switch (orientation) {
    case 2: return {width - 1 - x, y};                // mirrored left to right
    case 3: return {width - 1 - x, height - 1 - y};   // turned half round
    case 4: return {x, height - 1 - y};               // mirrored top to bottom
    case 5: return {y, x};                            // mirrored along the diagonal
    case 6: return {height - 1 - y, x};               // to be turned a quarter clockwise
    case 7: return {height - 1 - y, width - 1 - x};   // mirrored along the other diagonal
    case 8: return {y, width - 1 - x};                // to be turned a quarter anticlockwise
    default: return {x, y};
    }
}

}  // namespace imaging
