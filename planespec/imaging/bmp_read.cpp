// Reading uncompressed 1-, 4- and 8-bit BMP files into a picture8.
//
// Everything the headers announce is checked against the file's size before any
// storage is allocated, so a malformed or truncated file is refused with nothing
// left allocated and no byte read beyond the file or beyond a row block.
#include <cstring>

#include "imaging/byte_source.h"
#include "imaging/picture.h"
#include "imaging/read_failure.h"
#include "imaging/row_storage.h"
#include "lumira/blocks.h"
#include "lumira/report.h"

namespace imaging {

namespace {

constexpr std::uint32_t file_header_bytes = 14;
constexpr std::uint32_t info_header_bytes = 40;
constexpr std::int32_t largest_side = 32767;

struct bmp_layout {
    int16_t width;
    int16_t height;
    int16_t bits;
    int16_t rowbytes;
    std::uint32_t table_entries;     // colour-table entries present in the file
    std::uint64_t table_offset;
    std::uint64_t pixel_offset;
};

// Reads and checks both headers; says why when this reader cannot hold the file.
read_failure read_layout(byte_source& source, bmp_layout& layout)
{
    std::uint8_t header[file_header_bytes + info_header_bytes];
    if (!source.read(header, sizeof header)) return read_failure::truncated;
    const std::uint8_t* info = header + file_header_bytes;

    const std::uint32_t off_bits = le32(header + 10);
    const std::uint32_t info_size = le32(info + 0);
    const std::int32_t width = static_cast<std::int32_t>(le32(info + 4));
    const std::int32_t height = static_cast<std::int32_t>(le32(info + 8));
    const std::uint16_t planes = le16(info + 12);
    const std::uint16_t bit_count = le16(info + 14);
    const std::uint32_t compression = le32(info + 16);
    const std::uint32_t size_image = le32(info + 20);
    const std::uint32_t colours_used = le32(info + 32);

    if (planes != 1) return read_failure::damaged;
    if (compression != 0) return read_failure::compressed;
    if (bit_count != 1 && bit_count != 4 && bit_count != 8) return read_failure::bmp_depth;
    // Shorter headers (the old 12-byte form) lack the fields read above.
    if (info_size < info_header_bytes) return read_failure::unsupported;
    // A negative height would mean top row first; such files are not read.
    if (height < 0) return read_failure::unsupported;
    if (width <= 0 || height == 0) return read_failure::damaged;
    if (width > largest_side || height > largest_side) return read_failure::too_large;

    const std::uint32_t standard_row = (static_cast<std::uint32_t>(width) * bit_count + 31) / 32 * 4;
    const std::uint32_t row = size_image != 0 ? size_image / static_cast<std::uint32_t>(height)
                                              : standard_row;
    // Rows must hold every pixel and fit the 16-bit row length.
    if (row < standard_row) return read_failure::damaged;
    if (row > 32767) return read_failure::too_large;

    const std::uint32_t full_table = 1u << bit_count;
    if (colours_used > full_table) return read_failure::damaged;
    const std::uint32_t entries = colours_used != 0 ? colours_used : full_table;

    const std::uint64_t table_offset = std::uint64_t{file_header_bytes} + info_size;
    const std::uint64_t table_end = table_offset + 4ull * entries;
    // Files that leave the pixel offset unset keep their rows right after the table.
    const std::uint64_t pixel_offset = off_bits != 0 ? off_bits : table_end;
    if (pixel_offset < table_end) return read_failure::damaged;
    const std::uint64_t pixel_bytes = std::uint64_t{row} * static_cast<std::uint64_t>(height);
    if (pixel_offset > source.size() || pixel_bytes > source.size() - pixel_offset) return read_failure::truncated;

    layout.width = static_cast<int16_t>(width);
    layout.height = static_cast<int16_t>(height);
    layout.bits = static_cast<int16_t>(bit_count);
    layout.rowbytes = static_cast<int16_t>(row);
    layout.table_entries = entries;
    layout.table_offset = table_offset;
    layout.pixel_offset = pixel_offset;
    return read_failure::none;
}

// The palette always has an entry for every index the bit count can express, so
// no pixel can name an entry outside it; entries the file does not give are black.
read_failure read_palette(byte_source& source, const bmp_layout& layout, int16_t ncolors,
                          lumira::block_ptr<std::uint8_t>& result)
{
    std::uint8_t table[4 * 256];
    const bool file_colours = layout.bits != 1;  // 1-bit images are always black and white
    if (file_colours) {
        if (!source.seek(layout.table_offset) || !source.read(table, 4 * layout.table_entries))
            return read_failure::truncated;
    }
    auto* palette = lumira::block_alloc_array<std::uint8_t>(3 * static_cast<std::size_t>(ncolors));
    if (!palette) return read_failure::out_of_memory;
    result.reset(palette);
    std::memset(palette, 0, 3 * static_cast<std::size_t>(ncolors));
    if (file_colours) {
        for (std::uint32_t i = 0; i < layout.table_entries; ++i) {
            palette[3 * i + 0] = table[4 * i + 2];
            palette[3 * i + 1] = table[4 * i + 1];
            palette[3 * i + 2] = table[4 * i + 0];
        }
    } else {
        std::memset(palette + 3, 255, 3);
    }
    return read_failure::none;
}

read_failure read_bmp_from(picture8& picture, byte_source& source)
{
    if (picture.rows) return read_failure::unsupported;
    bmp_layout layout;
    if (const read_failure refused = read_layout(source, layout); refused != read_failure::none) return refused;

    row_table_guard table(layout.height);
    if (!table.get()) return read_failure::out_of_memory;
    const int16_t colour_count = static_cast<int16_t>(1 << layout.bits);
    lumira::block_ptr<std::uint8_t> new_palette;
    if (const read_failure refused = read_palette(source, layout, colour_count, new_palette);
        refused != read_failure::none)
        return refused;

    lumira::report_busy();
    lumira::report_status("[Arial,12,100] Loading BMP image ...");
    read_failure failure = source.seek(layout.pixel_offset) ? read_failure::none : read_failure::truncated;
    const std::size_t row_bytes = static_cast<std::size_t>(layout.rowbytes);
    for (int y = layout.height - 1; failure == read_failure::none && y >= 0; --y) {
        auto* row = static_cast<std::uint8_t*>(lumira::block_alloc(row_bytes));
        table.get()[y] = row;
        if (!row)
            failure = read_failure::out_of_memory;
        else if (!source.read(row, row_bytes))
            failure = read_failure::truncated;
        else
            lumira::report_progress((layout.height - y) * 100 / layout.height);
    }
    lumira::report_status("");
    if (failure != read_failure::none) return failure;

    picture.width = layout.width;
    picture.height = layout.height;
    picture.bits = layout.bits;
    picture.rowbytes = layout.rowbytes;
    picture.ncolors = colour_count;
    picture.palette = new_palette.release();
    picture.rows = table.release();
    return read_failure::none;
}

}  // namespace

int16_t picture8::loadbmp(byte_source& source)
{
    return read_bmp_from(*this, source) == read_failure::none ? 1 : 0;
}

int16_t picture8::loadbmp(const char* path) { return read_bmp(*this, path) == read_failure::none ? 1 : 0; }

read_failure read_bmp(picture8& picture, const char* path)
{
    if (picture.rows) return read_failure::unsupported;
    file_source file(path);
    if (!file.is_open()) return read_failure::cannot_open;
    return read_bmp_from(picture, file);
}

}  // namespace imaging
