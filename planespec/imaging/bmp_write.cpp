// Writing an 8-bit picture8 as a BMP file with a 256-entry colour table.
//
// Every write is checked, so a full disk is reported as failure instead of leaving
// a truncated file that claims success. The file is written beside the target and
// takes its name only when complete: a failed save leaves an existing file intact.
#include <cstring>

#include "imaging/picture.h"
#include "lumira/file_replace.h"
#include "lumira/report.h"

namespace imaging {

namespace {

constexpr std::uint32_t pixel_offset = 14 + 40 + 4 * 256;  // 1078

void put16(std::uint8_t* p, std::uint32_t value)
{
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}
void put32(std::uint8_t* p, std::uint32_t value)
{
    put16(p, value & 0xFFFF);
    put16(p + 2, value >> 16);
}

}  // namespace

int16_t picture8::savebmp(const char* path) const
{
    if (!rows || bits != 8 || !path) return 0;
    lumira::file_replacement file(path);
    if (!file.is_open()) return 0;

    const std::uint32_t row_bytes = static_cast<std::uint16_t>(rowbytes);
    const std::uint32_t pad = row_bytes % 4 != 0 ? 4 - row_bytes % 4 : 0;
    const std::uint32_t image_bytes = (row_bytes + pad) * static_cast<std::uint32_t>(height);

    std::uint8_t header[pixel_offset] = {};
    header[0] = 'B';
    header[1] = 'M';
    put32(header + 2, image_bytes + pixel_offset);
    put32(header + 10, pixel_offset);
    std::uint8_t* info = header + 14;
    put32(info + 0, 40);
    put32(info + 4, static_cast<std::uint32_t>(width));
    put32(info + 8, static_cast<std::uint32_t>(height));
    put16(info + 12, 1);
    put16(info + 14, 8);
    put32(info + 20, image_bytes);
    put32(info + 24, 3780);
    put32(info + 28, 3780);
    put32(info + 32, static_cast<std::uint32_t>(ncolors));
    put32(info + 36, static_cast<std::uint32_t>(ncolors));
    std::uint8_t* table = info + 40;
    const int entries = ncolors < 256 ? ncolors : 256;
    for (int i = 0; palette && i < entries; ++i) {
        table[4 * i + 0] = palette[3 * i + 2];
        table[4 * i + 1] = palette[3 * i + 1];
        table[4 * i + 2] = palette[3 * i + 0];
    }
    if (!file.write(header, sizeof header)) return 0;

    lumira::report_busy();
    lumira::report_status("[Arial,12,100] Saving BMP image ...");
    const std::uint8_t zeros[4] = {0, 0, 0, 0};
    bool written = true;
    for (int y = height - 1; written && y >= 0; --y) {
        written = file.write(rows[y], row_bytes) && file.write(zeros, pad);
        if (written) lumira::report_progress((height - y) * 100 / height);
    }
    written = written && file.commit();
    lumira::report_status("");
    return written ? 1 : 0;
}

}  // namespace imaging
