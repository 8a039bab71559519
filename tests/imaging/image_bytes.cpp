// Byte-level builders of test images and a temporary folder for file tests.
#include "image_bytes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "imaging/byte_source.h"

namespace imaging_test {
namespace {
// Appends the low count bytes of value, lowest first, and drops the rest: 1078 is 0x436, so four
// bytes give 36 04 00 00.
void put(bytes& out, std::uint64_t value, int count)
{
    for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
}  // namespace

std::int16_t load_bmp(imaging::picture8& p, const bytes& file)
{
    imaging::memory_source source(file.data(), file.size());
    return p.loadbmp(source);
}

std::int16_t load_tga(imaging::picture24& p, const bytes& file)
{
    imaging::memory_source source(file.data(), file.size());
    return p.loadtga(source);
}

std::optional<colour> rgb_at(const imaging::picture& p, std::int16_t x, std::int16_t y)
{
    std::uint8_t rgb[3];
    // The array is uninitialised until getrgb succeeds, so it is read only after this check.
    if (p.getrgb(x, y, rgb) != 1) return std::nullopt;
    return colour{rgb[0], rgb[1], rgb[2]};
}

bytes make_bmp(const bmp_fields& f)
{
    // Separates the header size claimed from the size written: 124 is written in full, while 12 or
    // 0xFFFFFFF0 still goes into the size field but gets a 40-byte header.
    const std::uint64_t written_header = f.info_size > 40 && f.info_size <= 4096 ? f.info_size : 40;
    const std::uint64_t table_end = 14 + written_header + f.table.size();
    // An offset of 0 or more is stored as given, even if wrong; the pixels stay after the gap.
    // With the defaults and a 1024-byte table the computed offset is 14 + 40 + 1024 = 1078.
    const std::uint64_t off_bits = f.off_bits >= 0 ? static_cast<std::uint64_t>(f.off_bits)
                                                   : table_end + f.gap;
    bytes out;
    out.push_back('B');
    out.push_back('M');
    // Counts the bytes really produced, whatever the other fields claim.
    put(out, table_end + f.gap + f.pixels.size(), 4);
    put(out, 0, 4);
    put(out, off_bits, 4);
    put(out, f.info_size, 4);
    put(out, static_cast<std::uint32_t>(f.width), 4);
    // A negative height is stored in two's complement, so -2 becomes FE FF FF FF.
    put(out, static_cast<std::uint32_t>(f.height), 4);
    put(out, f.planes, 2);
    put(out, f.bit_count, 2);
    put(out, f.compression, 4);
    put(out, f.size_image, 4);
    put(out, 3780, 4);
    put(out, 3780, 4);
    put(out, f.colours_used, 4);
    put(out, f.colours_used, 4);
    // A longer header's extra fields are zero; absurd sizes are only claimed.
    out.resize(14 + (f.info_size > 40 && f.info_size <= 4096 ? f.info_size : 40), 0);
    out.insert(out.end(), f.table.begin(), f.table.end());
    out.resize(out.size() + f.gap, 0xEE);
    out.insert(out.end(), f.pixels.begin(), f.pixels.end());
    return out;
}

bytes make_tga(const tga_fields& f)
{
    bytes out;
    // The length field is a single byte, so the identification must not exceed 255 bytes.
    out.push_back(static_cast<std::uint8_t>(f.id.size()));
    out.push_back(f.colour_map_type);
    out.push_back(f.image_type);
    put(out, 0, 2);
    put(out, f.map_length, 2);
    out.push_back(f.map_entry_bits);
    put(out, 0, 4);
    put(out, f.width, 2);
    put(out, f.height, 2);
    out.push_back(f.depth);
    out.push_back(f.descriptor);
    out.insert(out.end(), f.id.begin(), f.id.end());
    // Entry sizes are rounded up to whole bytes: 15 bits take (15 + 7) / 8 = 2.
    out.resize(out.size() + static_cast<std::size_t>(f.map_length) * ((f.map_entry_bits + 7) / 8), 0xEE);
    out.insert(out.end(), f.pixels.begin(), f.pixels.end());
    return out;
}

std::uint32_t le32_at(const bytes& b, std::size_t offset)
{
    // at() throws on an offset past the end. Widening each byte before the shift keeps a high top
    // byte from overflowing a signed int.
    return static_cast<std::uint32_t>(b.at(offset)) | (static_cast<std::uint32_t>(b.at(offset + 1)) << 8) |
           (static_cast<std::uint32_t>(b.at(offset + 2)) << 16) |
           (static_cast<std::uint32_t>(b.at(offset + 3)) << 24);
}

temp_folder::temp_folder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "imaging-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    root_ = pattern;
}

temp_folder::~temp_folder()
{
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root_, ec);
}

std::string temp_folder::write(const char* name, const bytes& content) const
{
    const std::string file = path(name);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    // The stream is closed on return, so the content is flushed before the caller opens the file.
    return file;
}

bytes read_file(const std::string& path)
{
    // A file that cannot be opened comes back as an empty vector, just like an empty file.
    std::ifstream in(path, std::ios::binary);
    return bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace imaging_test
