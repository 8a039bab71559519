// Reading uncompressed 24-bit TGA files into a picture24.
//
// The identification field and any colour map are skipped, the origin flag is
// honoured, and the pixel bytes the header announces are checked against the
// file's size before anything is allocated.
#include <utility>

#include "imaging/byte_source.h"
#include "imaging/picture.h"
#include "imaging/read_failure.h"
#include "imaging/row_storage.h"
#include "lumira/blocks.h"
#include "lumira/report.h"

namespace imaging {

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

// Reads the 18 header bytes and fills layout only when every check has passed, so on any refusal
// its fields stay unset. The kind of image is judged before its size: a run-length file is
// reported as compressed whatever its depth.
read_failure read_layout(byte_source& source, tga_layout& layout)
{
    std::uint8_t header[header_bytes];
    if (!source.read(header, sizeof header)) return read_failure::truncated;
    const std::uint32_t id_length = header[0];
    const std::uint8_t colour_map_type = header[1];
    const std::uint8_t image_type = header[2];
    const std::uint32_t map_length = le16(header + 5);
    const std::uint32_t map_entry_bits = header[7];
    const std::uint32_t width = le16(header + 12);
    const std::uint32_t height = le16(header + 14);
    const std::uint8_t depth = header[16];
    const std::uint8_t descriptor = header[17];

    // Types 9 to 11 are the run-length forms of 1 to 3.
    if (image_type >= 9 && image_type <= 11) return read_failure::compressed;
    if (image_type != 2) return read_failure::unsupported;
    if (depth != 24) return read_failure::tga_depth;
    if (width == 0 || height == 0) return read_failure::damaged;
    if (width > largest_width || height > largest_height) return read_failure::too_large;

    // Entry bits round up to whole bytes: 256 entries of 15 bits take 256 x 2 = 512 bytes to skip.
    // Without a map the length fields are ignored.
    const std::uint64_t map_bytes =
        colour_map_type == 1 ? std::uint64_t{map_length} * ((map_entry_bits + 7) / 8) : 0;
    const std::uint64_t pixel_offset = header_bytes + id_length + map_bytes;
    const std::uint64_t pixel_bytes = 3ull * width * height;
    // The offset is compared first so that the unsigned subtraction cannot wrap below zero.
    if (pixel_offset > source.size() || pixel_bytes > source.size() - pixel_offset) return read_failure::truncated;

    // The limits above, 21845 and 16383, both lie under 32767, so neither cast changes the value.
    layout.width = static_cast<int16_t>(width);
    layout.height = static_cast<int16_t>(height);
    layout.top_row_first = (descriptor & top_left_origin) != 0;
    layout.pixel_offset = pixel_offset;
    return read_failure::none;
}

// Rows gather in the guard and reach the picture only after the last one is read. A failure
// therefore leaves the picture with no rows and a size of 0 x 0, never a partly filled image.
read_failure read_tga_from(picture24& picture, byte_source& source)
{
    // A picture that already has rows keeps its size: its rows are freed by it.
    if (picture.rows) return read_failure::unsupported;
    picture.width = 0;
    picture.height = 0;
    tga_layout layout;
    if (const read_failure refused = read_layout(source, layout); refused != read_failure::none) return refused;

    row_table_guard table(layout.height);
    if (!table.get()) {
        lumira::report_status("");
        return read_failure::out_of_memory;
    }
    lumira::report_busy();
    lumira::report_status("[Arial,12,100] Loading TGA image ...");
    // Seeking to the offset passes over the identification field and the colour map in one step.
    read_failure failure = source.seek(layout.pixel_offset) ? read_failure::none : read_failure::truncated;
    const std::size_t row_bytes = 3 * static_cast<std::size_t>(layout.width);
    for (int done = 0; failure == read_failure::none && done < layout.height; ++done) {
        // Rows are stored by where they belong, not by when they arrive: in a bottom-up file of
        // height 3 the first row read becomes row 2, the next row 1, the last row 0.
        const int y = layout.top_row_first ? done : layout.height - 1 - done;
        auto* row = static_cast<std::uint8_t*>(lumira::block_alloc(row_bytes));
        // The row goes into the table before it is read, so the guard already holds it if the read
        // fails.
        table.get()[y] = row;
        if (!row) {
            failure = read_failure::out_of_memory;
            break;
        }
        if (!source.read(row, row_bytes)) {
            failure = read_failure::truncated;
            break;
        }
        // TGA pixels come as blue, green, red, while picture24 keeps red first; swapping the outer
        // two bytes of each triple converts the row in place.
        for (std::size_t i = 0; i < row_bytes; i += 3) std::swap(row[i], row[i + 2]);
        lumira::report_progress((done + 1) * 100 / layout.height);
    }
    lumira::report_status("");
    if (failure != read_failure::none) return failure;

    picture.width = layout.width;
    picture.height = layout.height;
    picture.bits = 24;
    // Ownership of the table and its rows passes from the guard to the picture here.
    picture.rows = table.release();
    return read_failure::none;
}

}  // namespace

int16_t picture24::loadtga(byte_source& source)
{
    return read_tga_from(*this, source) == read_failure::none ? 1 : 0;
}

int16_t picture24::loadtga(const char* path) { return read_tga(*this, path) == read_failure::none ? 1 : 0; }

read_failure read_tga(picture24& picture, const char* path)
{
    // Tested before the size is cleared, because release() needs the old height to free the rows
    // the picture still has.
    if (picture.rows) return read_failure::unsupported;
    picture.width = 0;
    picture.height = 0;
    file_source file(path);
    if (!file.is_open()) {
        lumira::report_status("");
        return read_failure::cannot_open;
    }
    return read_tga_from(picture, file);
}

}  // namespace imaging
