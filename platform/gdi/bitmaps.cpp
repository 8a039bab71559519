// Device-dependent bitmaps and their bits. The bits of Get/SetBitmapBits
// have rows padded to an even number of bytes: monochrome one bit a pixel,
// leftmost pixel in the high bit, 1 white; 8-bit one device index a pixel;
// 24-bit blue, green, red bytes.
#include <algorithm>
#include <cstring>

#include "dc.h"
#include "surface.h"

using namespace platform::gdi;

namespace {

// Callers exchange pixels as packed rows, while bitmaps keep them in a canvas; the row helpers
// translate between the two. CreateBitmap settles the format, makes the object and fills it
// through SetBitmapBits. Both transfer directions use the same row size and move whole rows only.
size_t row_bytes(const BitmapObject& b)
{
    // Rounds up to 16-bit units: 17 one-bit pixels give (17 + 15) / 16 * 2 = 4 bytes.
    return size_t(((b.width * b.bits_pixel() + 15) / 16) * 2);
}

PixelFormat screen_format()
{
    return screen().depth == 8 ? PixelFormat::index8 : PixelFormat::rgb32;
}

void read_row(BitmapObject& b, int y, const uint8_t* src)
{
    Canvas c = b.canvas();
    for (int x = 0; x < b.width; ++x) {
        uint32_t v;
        switch (b.format) {
        // Pixel 10, for example, is in byte 1 at shift 5.
        case PixelFormat::mono: v = (src[x >> 3] >> (7 - (x & 7))) & 1u; break;
        case PixelFormat::index8: v = src[x]; break;
        default: v = pack_rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]); break;
        }
        c.put(x, y, v);
    }
}

void write_row(BitmapObject& b, int y, uint8_t* dst, size_t stride)
{
    Canvas c = b.canvas();
    // Clearing first zeroes the padding and lets the monochrome case set only the 1 bits.
    std::memset(dst, 0, stride);
    for (int x = 0; x < b.width; ++x) {
        uint32_t v = c.get(x, y);
        switch (b.format) {
        case PixelFormat::mono:
            if (v) dst[x >> 3] = uint8_t(dst[x >> 3] | (0x80 >> (x & 7)));
            break;
        case PixelFormat::index8: dst[x] = uint8_t(v); break;
        default:
            dst[3 * x] = uint8_t(v), dst[3 * x + 1] = uint8_t(v >> 8), dst[3 * x + 2] = uint8_t(v >> 16);
            break;
        }
    }
}

}  // namespace

HBITMAP CreateBitmap(int w, int h, UINT planes, UINT bpp, const void* bits)
{
    w = wrap16(w), h = wrap16(h);
    // If either side is zero the result is a 1 x 1 bitmap, not a failure.
    if (w == 0 || h == 0) w = h = 1;
    if (w < 0 || h < 0) return 0;
    // Only the product counts, so 3 planes of 8 bits are accepted like 1 plane of 24.
    UINT depth = planes * bpp;
    PixelFormat f;
    if (depth == 1)
        f = PixelFormat::mono;
    else if (depth == 8)
        f = PixelFormat::index8;
    else if (depth == 24 || depth == 32)
        f = PixelFormat::rgb32;
    else
        return 0;
    HBITMAP hb = make_bitmap(w, h, f);
    if (hb && bits) {
        BitmapObject* b = find_bitmap(hb);
        SetBitmapBits(hb, DWORD(row_bytes(*b) * size_t(h)), bits);
    }
    return hb;
}

HBITMAP CreateBitmapIndirect(const BITMAP* bm)
{
    return bm ? CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits) : 0;
}

HBITMAP CreateCompatibleBitmap(HDC h, int w, int ht)
{
    w = wrap16(w), ht = wrap16(ht);
    if (w < 0 || ht < 0) return 0;
    // An empty size gives a monochrome pixel whatever the DC's format.
    if (w == 0 || ht == 0) return make_bitmap(1, 1, PixelFormat::mono);
    DcObject* dc = find_dc(h);
    // Like the original: compatible with a memory DC means with its bitmap
    // (monochrome while the default one is selected).
    PixelFormat f = dc && !dc->display ? dc->format() : screen_format();
    return make_bitmap(w, ht, f);
}

LONG SetBitmapBits(HBITMAP hb, DWORD count, const void* bits)
{
    BitmapObject* b = find_bitmap(hb);
    if (!b || !bits) return 0;
    size_t stride = row_bytes(*b);
    // A trailing partial row is ignored: with a stride of 4, a count of 10 sets two rows and
    // returns 8. Rows beyond the bitmap's height are ignored too.
    size_t rows = std::min(size_t(count) / stride, size_t(b->height));
    const auto* src = static_cast<const uint8_t*>(bits);
    for (size_t y = 0; y < rows; ++y) read_row(*b, int(y), src + y * stride);
    return LONG(rows * stride);
}

LONG GetBitmapBits(HBITMAP hb, LONG count, void* bits)
{
    BitmapObject* b = find_bitmap(hb);
    // The count is signed here, so negative values must be refused before the conversion to size_t
    // would make them huge.
    if (!b || !bits || count <= 0) return 0;
    size_t stride = row_bytes(*b);
    size_t rows = std::min(size_t(count) / stride, size_t(b->height));
    auto* dst = static_cast<uint8_t*>(bits);
    for (size_t y = 0; y < rows; ++y) write_row(*b, int(y), dst + y * stride, stride);
    return LONG(rows * stride);
}
