// Reading uncompressed 24-bit TGA files into a picture24.
//
// The identification field and any colour map are skipped, the origin flag is
// honoured, and the pixel bytes the header announces are checked against the
// file's size before anything is allocated.
#include <utility>

#include "byte_source.h"
#include "lumira/blocks.h"
#include "lumira/report.h"
#include "picture.h"
#include "row_storage.h"

namespace {

constexpr std::uint32_t header_bytes = 18;
constexpr std::uint32_t largest_width = 21845;   // 3 x width must fit a 65 535-byte row
constexpr std::uint32_t largest_height = 16383;
constexpr std::uint8_t top_left_origin = 0x20;

struct tga_layout {
    int16_t width;
    int16_t height;
    bool top_row_first;
    std::uint64_t pixel_offset;
};

bool read_layout(imaging::byte_source& source, tga_layout& layout)
{
    std::uint8_t header[header_bytes];
    if (!source.read(header, sizeof header)) return false;
    const std::uint32_t id_length = header[0];
    const std::uint8_t colour_map_type = header[1];
    const std::uint8_t image_type = header[2];
    const std::uint32_t map_length = imaging::le16(header + 5);
    const std::uint32_t map_entry_bits = header[7];
    const std::uint32_t width = imaging::le16(header + 12);
    const std::uint32_t height = imaging::le16(header + 14);
    const std::uint8_t depth = header[16];
    const std::uint8_t descriptor = header[17];

    if (image_type != 2 || depth != 24) return false;
    if (width == 0 || width > largest_width || height == 0 || height > largest_height) return false;

    const std::uint64_t map_bytes =
        colour_map_type == 1 ? std::uint64_t{map_length} * ((map_entry_bits + 7) / 8) : 0;
    const std::uint64_t pixel_offset = header_bytes + id_length + map_bytes;
    const std::uint64_t pixel_bytes = 3ull * width * height;
    if (pixel_offset > source.size() || pixel_bytes > source.size() - pixel_offset) return false;

    layout.width = static_cast<int16_t>(width);
    layout.height = static_cast<int16_t>(height);
    layout.top_row_first = (descriptor & top_left_origin) != 0;
    layout.pixel_offset = pixel_offset;
    return true;
}

}  // namespace

int16_t picture24::loadtga(imaging::byte_source& source)
{
    // A picture that already has rows keeps its size: its rows are freed by it.
    if (rows) return 0;
    width = 0;
    height = 0;
    tga_layout layout;
    if (!read_layout(source, layout)) return 0;

    imaging::row_table_guard table(layout.height);
    if (!table.get()) {
        lumira::report_status("");
        return 0;
    }
    lumira::report_busy();
    lumira::report_status("[Arial,12,100] Loading TGA image ...");
    bool complete = source.seek(layout.pixel_offset);
    const std::size_t row_bytes = 3 * static_cast<std::size_t>(layout.width);
    for (int done = 0; complete && done < layout.height; ++done) {
        const int y = layout.top_row_first ? done : layout.height - 1 - done;
        auto* row = static_cast<std::uint8_t*>(lumira::block_alloc(row_bytes));
        table.get()[y] = row;
        complete = row && source.read(row, row_bytes);
        if (!complete) break;
        for (std::size_t i = 0; i < row_bytes; i += 3) std::swap(row[i], row[i + 2]);
        lumira::report_progress((done + 1) * 100 / layout.height);
    }
    lumira::report_status("");
    if (!complete) return 0;

    width = layout.width;
    height = layout.height;
    bits = 24;
    rows = table.release();
    return 1;
}

int16_t picture24::loadtga(const char* path)
{
    if (rows) return 0;
    width = 0;
    height = 0;
    imaging::file_source file(path);
    if (!file.is_open()) {
        lumira::report_status("");
        return 0;
    }
    return loadtga(file);
}
