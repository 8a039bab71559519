// The FRQ file: a 10-byte header of five little-endian 16-bit fields (width,
// height, domain, image width, image height) and then the rows from the top down,
// each element as real then imaginary part, little-endian 32-bit floats.
//
// The reader trusts nothing in the file: it refuses sizes an fftdata2D cannot have,
// a domain other than +1 or -1, image sizes outside 1..W and 1..H, and a file
// shorter than its header announces (checked against the file's size before any
// row is allocated, and again by every read, through the readers' bounded byte
// source). On refusal nothing stays allocated and the object is unchanged.
#include <bit>
#include <utility>

#include "frequency/fftdata2D.h"
#include "imaging/byte_source.h"
#include "lumira/file_replace.h"
#include "lumira/report.h"

namespace frequency {

namespace {

using imaging::read_failure;

constexpr std::size_t header_bytes = 10;

int16_t get16(const uint8_t* p) { return static_cast<int16_t>(imaging::le16(p)); }

void put16(uint8_t* p, int16_t value)
{
    const auto v = static_cast<uint16_t>(value);
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// Rows are stored as the host's floats; the file's are little-endian.
void swap_float_bytes(void* data, std::size_t bytes)
{
    if constexpr (std::endian::native == std::endian::big) {
        auto* p = static_cast<uint8_t*>(data);
        for (std::size_t i = 0; i + 4 <= bytes; i += 4) {
            std::swap(p[i], p[i + 3]);
            std::swap(p[i + 1], p[i + 2]);
        }
    } else {
        (void)data;
        (void)bytes;
    }
}

struct frq_header {
    int16_t width, height, domain, imagewidth, imageheight;
};

bool acceptable(const frq_header& h)
{
    return validfftsize(h.width, h.height) && (h.domain == SPACE_DOMAIN || h.domain == FOURIER_DOMAIN) &&
           h.imagewidth >= 1 && h.imagewidth <= h.width && h.imageheight >= 1 &&
           h.imageheight <= h.height;
}

// Reads header and rows into a local object; `data` takes it only once everything
// has been read.
read_failure read_frq_from(fftdata2D& data, imaging::byte_source& in)
{
    uint8_t raw[header_bytes];
    if (!in.read(raw, header_bytes)) return read_failure::truncated;
    const frq_header h{get16(raw), get16(raw + 2), get16(raw + 4), get16(raw + 6), get16(raw + 8)};
    if (!acceptable(h)) return read_failure::damaged;
    const std::size_t rowbytes = sizeof(fftelement) * static_cast<std::size_t>(h.width);
    if (in.size() - header_bytes < rowbytes * static_cast<std::size_t>(h.height)) return read_failure::truncated;

    fftdata2D loaded;
    if (!loaded.allocate(h.width, h.height)) return read_failure::out_of_memory;
    for (int y = 0; y < h.height; ++y) {
        if (!in.read(loaded.rows[y], rowbytes)) return read_failure::truncated;
        swap_float_bytes(loaded.rows[y], rowbytes);
        lumira::report_progress((y + 1) * 100 / h.height);
    }
    loaded.domain = h.domain;
    loaded.imagewidth = h.imagewidth;
    loaded.imageheight = h.imageheight;
    loaded.maxmagnitude = data.maxmagnitude;  // the file does not hold it
    data = std::move(loaded);
    return read_failure::none;
}

read_failure load_with_status(fftdata2D& data, imaging::byte_source& in)
{
    lumira::report_status("[Arial,12,100] Loading FFT data ...");
    const read_failure failure = read_frq_from(data, in);
    lumira::report_status("");
    return failure;
}

}  // namespace

read_failure read_frq(fftdata2D& data, const char* path)
{
    if (data.rows || !path) return read_failure::unsupported;
    imaging::file_source in(path);
    if (!in.is_open()) return read_failure::cannot_open;
    return load_with_status(data, in);
}

int16_t fftdata2D::loadfrq(const char* path) { return read_frq(*this, path) == read_failure::none ? 1 : 0; }

int16_t fftdata2D::loadfrq(const uint8_t* bytes, std::size_t size)
{
    if (rows || (!bytes && size)) return 0;
    imaging::memory_source in(bytes, size);
    return load_with_status(*this, in) == read_failure::none ? 1 : 0;
}

int16_t fftdata2D::savefrq(const char* path) const
{
    if (!rows || !path) return 0;
    // Written beside the target, which it replaces only when complete.
    lumira::file_replacement file(path);
    if (!file.is_open()) return 0;
    lumira::report_status("[Arial,12,100] Saving FFT data ...");

    uint8_t raw[header_bytes];
    put16(raw, width);
    put16(raw + 2, height);
    put16(raw + 4, domain);
    put16(raw + 6, imagewidth);
    put16(raw + 8, imageheight);
    bool written = file.write(raw, header_bytes);

    const std::size_t rowbytes = sizeof(fftelement) * static_cast<std::size_t>(width);
    for (int y = 0; y < height && written; ++y) {
        if constexpr (std::endian::native == std::endian::big) {
            // Never taken on the hosts we build for; kept so the format stays explicit.
            for (int x = 0; x < width && written; ++x) {
                fftelement e = rows[y][x];
                swap_float_bytes(&e, sizeof e);
                written = file.write(&e, sizeof e);
            }
        } else {
            written = file.write(rows[y], rowbytes);
        }
        lumira::report_progress((y + 1) * 100 / height);
    }
    // Buffered bytes reach the disk only here: a full disk shows up at the commit.
    written = written && file.commit();
    lumira::report_status("");
    return written ? 1 : 0;
}

}  // namespace frequency
