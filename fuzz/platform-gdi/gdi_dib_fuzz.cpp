// Feeds the DIB transfers arbitrary headers, colour tables, source and
// destination rectangles and scan ranges. The harness keeps the caller's
// side of the contract (the bits hold the scan lines it says, the info block
// holds a full colour table); everything else is the fuzzer's.
//
// Input: 40 header bytes, 18 bytes of placement (nine 16-bit values), one
// flag byte, then colour table and pixel bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gdi/display_dc.h"
#include "gdi/surface.h"
#include "platform/gdi.h"

namespace {

// Bitmaps are made at the header's full size and read back whole: beyond this many
// pixels an input only repeats the same rows for longer. Either extent alone can
// still reach its 16-bit limit.
constexpr size_t kMaxPixels = size_t(1) << 16;

int16_t read16(const uint8_t* p)
{
    int16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// Bytes a DIB of this header needs per row, or 0 when the header is absurd
// (the transfers refuse those anyway).
size_t stride_of(const BITMAPINFOHEADER& h)
{
    if (h.biWidth <= 0 || h.biWidth > 32767 || h.biBitCount == 0 || h.biBitCount > 32) return 0;
    return ((size_t(h.biWidth) * h.biBitCount + 31) / 32) * 4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 40 + 18 + 1) return 0;
    BITMAPINFOHEADER h;
    std::memcpy(&h, data, sizeof h);
    const uint8_t* place = data + 40;
    uint8_t flags = data[58];
    const uint8_t* rest = data + 59;
    size_t rest_size = size - 59;

    // The info block: the header at its own size, then room for 256 entries.
    size_t header_size = h.biSize >= sizeof h && h.biSize <= 1024 ? h.biSize : sizeof h;
    std::vector<uint8_t> info(header_size + 256 * 4, 0);
    std::memcpy(info.data(), &h, sizeof h);
    size_t table_bytes = std::min(rest_size, size_t(256 * 4));
    if (table_bytes > 0) std::memcpy(info.data() + header_size, rest, table_bytes);
    rest += table_bytes;
    rest_size -= table_bytes;
    auto* bi = reinterpret_cast<BITMAPINFO*>(info.data());

    int x = read16(place), y = read16(place + 2), w = read16(place + 4), ht = read16(place + 6);
    int xs = read16(place + 8), ys = read16(place + 10);
    UINT start = UINT(uint16_t(read16(place + 12))), lines = UINT(uint16_t(read16(place + 14)));
    int ws = read16(place + 16);
    UINT usage = (flags & 1) ? DIB_PAL_COLORS : DIB_RGB_COLORS;

    long height = h.biHeight < 0 ? -long(h.biHeight) : long(h.biHeight);
    size_t stride = stride_of(h);
    if (stride == 0 || height > 32767) return 0;
    if (size_t(h.biWidth) * size_t(height) > kMaxPixels) return 0;
    lines = std::min<UINT>(lines, UINT(height));
    size_t whole = stride * size_t(height);
    std::vector<uint8_t> bits(whole, 0x5A);
    if (whole > 0 && rest_size > 0) std::memcpy(bits.data(), rest, std::min(rest_size, whole));

    platform::gdi::init_screen(64, 48, (flags & 2) ? 8 : 24);
    platform::gdi::Region visible(platform::gdi::Rect{4, 4, 60, 40});
    HDC dc = platform::gdi::create_display_dc(1, platform::gdi::Point{x & 7, y & 7}, visible);
    SetDIBitsToDevice(dc, x, y, w, ht, xs, ys, start, lines, bits.data(), bi, usage);
    StretchDIBits(dc, x, y, w, ht, xs, ys, ws, ht / 2 + 1, bits.data(), bi, usage,
                  (flags & 4) ? SRCINVERT : SRCCOPY);

    HBITMAP bm = CreateDIBitmap(dc, &bi->bmiHeader, CBM_INIT, bits.data(), bi, usage);
    if (bm) {
        BITMAP b;
        GetObject(bm, sizeof b, &b);
        std::vector<uint8_t> out_info(sizeof(BITMAPINFOHEADER) + 256 * 4, 0);
        auto* oh = reinterpret_cast<BITMAPINFOHEADER*>(out_info.data());
        oh->biSize = sizeof(BITMAPINFOHEADER);
        static const WORD kDepths[4] = {1, 4, 8, 24};
        oh->biBitCount = kDepths[(flags >> 3) & 3];
        oh->biHeight = (flags & 32) ? -1 : 1;
        size_t out_stride = ((size_t(b.bmWidth) * oh->biBitCount + 31) / 32) * 4;
        std::vector<uint8_t> out(out_stride * size_t(b.bmHeight));
        GetDIBits(dc, bm, 0, UINT(b.bmHeight), out.data(), reinterpret_cast<BITMAPINFO*>(out_info.data()), usage);
        DeleteObject(bm);
    }
    platform::gdi::release_display_dc(dc);
    return 0;
}
