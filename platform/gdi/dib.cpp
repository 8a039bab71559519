// DIB transfers: SetDIBitsToDevice, StretchDIBits, SetDIBits, GetDIBits and
// CreateDIBitmap.
#include "dib.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "blit.h"
#include "colour.h"
#include "nearest_colour.h"
#include "stretch.h"
#include "surface.h"

namespace platform::gdi {

// Moves pixels between device-independent bitmaps in caller memory and canvases or bitmap objects.
// Incoming transfers first validate the header into a DibFormat, then turn the colour table into a
// lookup of destination pixel values, and finally convert row by row, so a paletted pixel costs
// one table read. Rows are counted from the top of the image throughout, and dib_row translates
// that to the memory order of top-down or bottom-up data. GetDIBits goes the other way, writing
// header and colour table before the pixels that refer to them.
static_assert(std::endian::native == std::endian::little, "DIB rows are read as little-endian words");

// Accepts uncompressed 1, 4, 8 and 24 bit images and fills `out` only after the checks have
// passed. The height's sign moves into top_down, so later code works with a positive height.
bool read_dib_format(const BITMAPINFO* info, DibFormat& out)
{
    if (!info) return false;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > 1024) return false;
    if (h.biPlanes != 1 || h.biCompression != BI_RGB) return false;
    if (h.biBitCount != 1 && h.biBitCount != 4 && h.biBitCount != 8 && h.biBitCount != 24) return false;
    // These limits also keep the negation of biHeight and the stride arithmetic below from
    // overflowing.
    if (h.biWidth <= 0 || h.biWidth > 32767 || h.biHeight == 0 || h.biHeight < -32767 || h.biHeight > 32767)
        return false;
    out.width = static_cast<int>(h.biWidth);
    out.height = static_cast<int>(h.biHeight < 0 ? -h.biHeight : h.biHeight);
    out.top_down = h.biHeight < 0;
    out.bpp = h.biBitCount;
    // Rows are padded to whole 32-bit words: 10 pixels at 24 bits are 240 bits, which round up to
    // 8 words or 32 bytes.
    out.stride = ((static_cast<size_t>(out.width) * out.bpp + 31) / 32) * 4;
    int full = out.bpp <= 8 ? 1 << out.bpp : 0;
    out.colours = full;
    // biClrUsed may shorten the table but not extend it past what the depth can index: 300 on a
    // 4-bit image is cut to 16. Zero means a full table.
    if (h.biClrUsed != 0 && full != 0) out.colours = static_cast<int>(std::min<DWORD>(h.biClrUsed, DWORD(full)));
    out.table = reinterpret_cast<const uint8_t*>(info) + h.biSize;
    return true;
}

// Fills lut with the destination pixel for each colour table entry. With DIB_PAL_COLORS the table
// holds 16-bit indices into the DC's logical palette, and without a DC those become black.
void dib_lookup(DcObject* dc, const DibFormat& f, UINT usage, PixelFormat to, uint32_t lut[256])
{
    // Pixels may carry an index beyond a shortened colour table; they then read pixel value 0
    // instead of uninitialised memory.
    std::fill(lut, lut + 256, 0u);
    for (int i = 0; i < f.colours; ++i) {
        if (usage == DIB_PAL_COLORS) {
            WORD index;
            // Copied bytewise because the table follows a header of variable size and may not be
            // aligned.
            std::memcpy(&index, f.table + 2 * i, 2);
            lut[i] = dc ? dc->pixel_of(PALETTEINDEX(index)) : rgb_to_pixel(to, 0);
        } else {
            const uint8_t* q = f.table + 4 * i;  // blue, green, red, reserved
            lut[i] = rgb_to_pixel(to, pack_rgb(q[2], q[1], q[0]));
        }
    }
}

// Converts n pixels starting at pixel x0 of a DIB row. The caller must keep x0 and n inside the
// row. The lookup is not read for 24-bit data, which is why callers leave it unfilled there.
void convert_dib_pixels(const DibFormat& f, const uint8_t* row, int x0, int n, const uint32_t* lut, PixelFormat to,
                        uint32_t* out)
{
    if (f.bpp == 24) {
        const uint8_t* p = row + size_t(x0) * 3;
        if (to == PixelFormat::rgb32) {
            for (int i = 0; i < n; ++i, p += 3) out[i] = pack_rgb(p[2], p[1], p[0]);
        } else {
            for (int i = 0; i < n; ++i, p += 3) out[i] = rgb_to_pixel(to, pack_rgb(p[2], p[1], p[0]));
        }
        return;
    }
    if (f.bpp == 8) {
        for (int i = 0; i < n; ++i) out[i] = lut[row[x0 + i]];
        return;
    }
    for (int i = 0; i < n; ++i) out[i] = lut[dib_index(f, row, x0 + i)];
}

namespace {

// Writes converted pixels straight into a canvas row.
void put_dib_span(Canvas& c, int y, int x, int n, const DibFormat& f, const uint8_t* row, int sx,
                  const uint32_t* lut, std::vector<uint32_t>& tmp)
{
    size_t at = size_t(y) * c.width + x;
    if (c.wide()) {
        if (f.bpp == 24) {
            // Blue, green, red bytes read as one little-endian word are
            // already 0x..RRGGBB; the last pixel is read bytewise so the
            // load never reaches past the row.
            const uint8_t* p = row + size_t(sx) * 3;
            // Bytes 10 20 30 (hex) followed by the next pixel's blue load as 0x..302010, and the
            // mask removes that extra top byte.
            uint32_t* d = c.words + at;
            int i = 0;
            for (; i + 1 < n; ++i, p += 3) {
                uint32_t w;
                std::memcpy(&w, p, 4);
                d[i] = w & 0xFFFFFFu;
            }
            if (i < n) d[i] = pack_rgb(p[2], p[1], p[0]);
            return;
        }
        convert_dib_pixels(f, row, sx, n, lut, c.format, c.words + at);
        return;
    }
    // Lookup values can go directly into a byte canvas here. The other depths pass through tmp,
    // because convert_dib_pixels writes 32-bit values; the caller supplies tmp so its storage is
    // reused between spans.
    if (f.bpp == 8) {
        uint8_t* d = c.bytes + at;
        const uint8_t* s = row + sx;
        for (int i = 0; i < n; ++i) d[i] = static_cast<uint8_t>(lut[s[i]]);
        return;
    }
    tmp.resize(size_t(n));
    convert_dib_pixels(f, row, sx, n, lut, c.format, tmp.data());
    for (int i = 0; i < n; ++i) c.bytes[at + size_t(i)] = static_cast<uint8_t>(tmp[size_t(i)]);
}

// Memory row of DIB row `r` counted from the top (0 = top row of the image),
// given that `bits` holds scan lines [start, start + count); null if absent.
const uint8_t* dib_row(const DibFormat& f, const uint8_t* bits, int start, int count, int r)
{
    // In a bottom-up image the top row is the last scan line: with height 100, row 0 is scan 99.
    // If `bits` starts at scan 90, it lies 9 strides in.
    int scan = f.top_down ? r : f.height - 1 - r;
    if (scan < start || scan >= start + count) return nullptr;
    return bits + size_t(scan - start) * f.stride;
}

}  // namespace

}  // namespace platform::gdi

using namespace platform::gdi;

// Copies without scaling, through the DC's clip. `bits` holds only scan lines start to start +
// lines, so an image can be sent in bands, and rows outside the band are skipped. Success returns
// `lines`, even if clipping left nothing to draw.
int SetDIBitsToDevice(HDC h, int xd, int yd, int w, int ht, int xs, int ys, UINT start, UINT lines, const void* bits,
                      const BITMAPINFO* info, UINT usage)
{
    DcObject* dc = find_dc(h);
    DibFormat f;
    if (!dc || !bits || !read_dib_format(info, f)) return 0;
    xd = wrap16(xd), yd = wrap16(yd), w = wrap16(w), ht = wrap16(ht), xs = wrap16(xs), ys = wrap16(ys);
    if (w <= 0 || ht <= 0) return 0;
    Canvas c = dc->canvas();
    uint32_t lut[256];
    if (f.bpp <= 8) dib_lookup(dc, f, usage, c.format, lut);
    const Region& clip = dc->clip();
    const auto* src = static_cast<const uint8_t*>(bits);
    std::vector<uint32_t> tmp;
    // Source rectangle rows, from the top of the image: a bottom-up source is
    // measured from its lower-left corner.
    int top_row = f.top_down ? ys : f.height - (ys + ht);
    // Limits the columns to those the image has. The destination follows through x0 - xs below:
    // with xs = -3, x0 is 0 and drawing starts 3 pixels further right.
    int x0 = std::max(xs, 0), x1 = std::min(xs + w, f.width);
    if (x0 >= x1) return int(lines);
    for (int i = 0; i < ht; ++i) {
        int r = top_row + i;
        if (r < 0 || r >= f.height) continue;
        const uint8_t* row = dib_row(f, src, int(start), int(lines), r);
        if (!row) continue;
        int y = dc->to_y(yd + i);
        int dx0 = dc->to_x(xd + (x0 - xs));
        // a and b are canvas columns, so a - dx0 is how far the clipped span starts into the row.
        for_each_clipped_span(clip, y, dx0, dx0 + (x1 - x0), [&](int a, int b) {
            put_dib_span(c, y, a, b - a, f, row, x0 + (a - dx0), lut, tmp);
        });
    }
    return int(lines);
}

// Scales by nearest pixel and combines by raster operation. `bits` must hold the whole image, as
// there is no start or line count.
int StretchDIBits(HDC h, int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs, const void* bits,
                  const BITMAPINFO* info, UINT usage, DWORD rop)
{
    DcObject* dc = find_dc(h);
    DibFormat f;
    if (!dc || !bits || !read_dib_format(info, f)) return 0;
    xd = wrap16(xd), yd = wrap16(yd), wd = wrap16(wd), hd = wrap16(hd), xs = wrap16(xs), ys = wrap16(ys), ws = wrap16(ws), hs = wrap16(hs);
    // The operation is the third byte of the code: SRCCOPY, 0x00CC0020, gives 0xCC.
    int rop3 = int((rop >> 16) & 0xFF);
    // An unscaled, unmirrored plain copy takes the span path, which converts whole runs instead of
    // single pixels.
    if (wd == ws && hd == hs && wd > 0 && hd > 0 && rop3 == 0xCC)
        return SetDIBitsToDevice(h, xd, yd, wd, hd, xs, ys, 0, UINT(f.height), bits, info, usage) ? f.height : 0;
    if (wd == 0 || hd == 0 || ws == 0 || hs == 0) return 0;
    // Mirroring has to be settled before top_row and r, which use the extents as plain sizes.
    const bool flip_x = make_positive(xd, wd, xs, ws), flip_y = make_positive(yd, hd, ys, hs);
    Canvas c = dc->canvas();
    uint32_t lut[256];
    if (f.bpp <= 8) dib_lookup(dc, f, usage, c.format, lut);
    const auto* src = static_cast<const uint8_t*>(bits);
    const int top_row = f.top_down ? ys : f.height - (ys + hs);
    const Rect r{dc->to_x(xd), dc->to_y(yd), dc->to_x(xd) + wd, dc->to_y(yd) + hd};
    const StretchGeometry g{r, xs, top_row, ws, hs, flip_x, flip_y, f.width, f.height};
    // The outer lambda locates a source row and the inner one converts single pixels from it, so
    // the row address is not worked out again for each pixel.
    stretch_nearest(*dc, c, g, rop3, [&](int sr) {
        const uint8_t* srow = dib_row(f, src, 0, f.height, sr);
        return [&, srow](int sx) {
            uint32_t v;
            convert_dib_pixels(f, srow, sx, 1, lut, c.format, &v);
            return v;
        };
    });
    return hs;
}

// Writes into the bitmap itself, with no clip or origin. The DC serves only the colour lookup and
// may be absent. Image and bitmap are aligned at their top left corners, any excess is cut off,
// and the result counts the rows written.
int SetDIBits(HDC h, HBITMAP hbm, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    BitmapObject* bm = find_bitmap(hbm);
    DibFormat f;
    if (!bm || !bits || !read_dib_format(info, f)) return 0;
    DcObject* dc = find_dc(h);
    Canvas c = bm->canvas();
    uint32_t lut[256];
    if (f.bpp <= 8) dib_lookup(dc, f, usage, c.format, lut);
    const auto* src = static_cast<const uint8_t*>(bits);
    int n = std::min(f.width, c.width);
    std::vector<uint32_t> tmp;
    int done = 0;
    for (int r = 0; r < f.height && r < c.height; ++r) {
        const uint8_t* row = dib_row(f, src, int(start), int(lines), r);
        if (!row) continue;
        put_dib_span(c, r, 0, n, f, row, 0, lut, tmp);
        ++done;
    }
    return done;
}

namespace {

const uint32_t kVgaColours[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                  0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

}  // namespace

// Completes the caller's header and colour table, then writes the requested scan lines if `bits`
// is given. The buffer behind `info` must have room for the full table of the chosen depth: 256
// entries at 8 bits, of 2 or 4 bytes each.
int GetDIBits(HDC, HBITMAP hbm, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage)
{
    BitmapObject* bm = find_bitmap(hbm);
    if (!bm || !info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return 0;
    BITMAPINFOHEADER& hd = info->bmiHeader;
    int bpp = hd.biBitCount;
    // A depth of 0 asks for the bitmap's own.
    if (bpp == 0) bpp = bm->bits_pixel();
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24) return 0;
    // The sign of the incoming height chooses the row order, so it is read before the field is
    // overwritten.
    bool top_down = hd.biHeight < 0;
    hd.biWidth = bm->width;
    hd.biHeight = top_down ? -bm->height : bm->height;
    hd.biPlanes = 1;
    hd.biBitCount = WORD(bpp);
    hd.biCompression = BI_RGB;
    size_t stride = ((size_t(bm->width) * bpp + 31) / 32) * 4;
    hd.biSizeImage = DWORD(stride * size_t(bm->height));
    hd.biClrUsed = 0;

    // Colour table: what the bitmap's pixels will be written against.
    int colours = bpp <= 8 ? 1 << bpp : 0;
    uint32_t table[256] = {};
    if (bpp == 1) table[1] = 0xFFFFFF;
    if (bpp == 4) std::copy(kVgaColours, kVgaColours + 16, table);
    if (bpp == 8) std::copy(screen().palette, screen().palette + 256, table);
    auto* quads = reinterpret_cast<uint8_t*>(info) + hd.biSize;
    for (int i = 0; i < colours; ++i) {
        // Palette-relative tables are simply the indices 0, 1, 2 and so on.
        if (usage == DIB_PAL_COLORS) {
            WORD index = WORD(i);
            std::memcpy(quads + 2 * i, &index, 2);
        } else {
            uint8_t q[4] = {uint8_t(table[i]), uint8_t(table[i] >> 8), uint8_t(table[i] >> 16), 0};
            std::memcpy(quads + 4 * i, q, 4);
        }
    }
    // Without a buffer the call only describes the bitmap, and the height tells the caller how
    // many lines to fetch.
    if (!bits) return bm->height;

    Canvas c = bm->canvas();
    NearestColourTable nearest(table, colours);
    // A bitmap of indices has at most 256 pixel values: each is searched once.
    int by_value[256];
    // -1 marks a pixel value not searched yet, since 0 is a valid index.
    std::fill(std::begin(by_value), std::end(by_value), -1);
    auto index_of = [&](uint32_t v) {
        if (c.format == PixelFormat::rgb32) return nearest.find(v);
        int& known = by_value[v & 0xFF];
        if (known < 0) known = nearest.find(pixel_to_rgb(c.format, v));
        return known;
    };
    auto* out = static_cast<uint8_t*>(bits);
    int done = 0;
    for (UINT k = 0; k < lines; ++k) {
        int scan = int(start + k);
        if (scan >= bm->height) break;
        int r = top_down ? scan : bm->height - 1 - scan;
        uint8_t* row = out + size_t(k) * stride;
        // Clears the padding, and gives the 1 and 4 bit cases zeroed bytes to OR their pixels
        // into.
        std::memset(row, 0, stride);
        for (int x = 0; x < bm->width; ++x) {
            uint32_t v = c.get(x, r);
            if (bpp == 24) {
                uint32_t rgb = pixel_to_rgb(c.format, v);
                row[3 * x] = uint8_t(rgb), row[3 * x + 1] = uint8_t(rgb >> 8), row[3 * x + 2] = uint8_t(rgb >> 16);
                continue;
            }
            int index;
            if (bpp == 8 && c.format == PixelFormat::index8)
                index = int(v);  // indices of the device palette stay as they are
            else if (bpp == 1 && c.format == PixelFormat::mono)
                index = int(v);
            else
                index = index_of(v);
            // Leftmost pixels take the highest bits. At 4 bits, indices 5 and 3 make the byte
            // 0x53; at 1 bit, pixel 10 sets 0x80 >> 2 = 0x20 in byte 1.
            if (bpp == 8)
                row[x] = uint8_t(index);
            else if (bpp == 4)
                row[x >> 1] = uint8_t(row[x >> 1] | (index << ((x & 1) ? 0 : 4)));
            else if (index)
                row[x >> 3] = uint8_t(row[x >> 3] | (0x80 >> (x & 7)));
        }
        ++done;
    }
    return done;
}

// `header` gives only the size of the new bitmap, while `info` describes the data in `bits`. The
// pixels are filled only when CBM_INIT is set and both pointers are given.
HBITMAP CreateDIBitmap(HDC h, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage)
{
    if (!header) return 0;
    LONG w = header->biWidth, ht = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    if (w <= 0 || ht <= 0 || w > 32767 || ht > 32767) return 0;
    // Compatible with the DC: the screen's format, or a memory DC's bitmap's.
    PixelFormat format = screen().depth == 8 ? PixelFormat::index8 : PixelFormat::rgb32;
    // A memory DC passes on its bitmap's format, so one that still has its default bitmap yields a
    // mono bitmap.
    if (DcObject* dc = find_dc(h); dc && !dc->display) format = dc->format();
    HBITMAP bm = make_bitmap(int(w), int(ht), format);
    if (bm && (init & CBM_INIT) && bits && info) {
        // If no row could be written, the new bitmap is deleted so that the caller is not left
        // with an unfilled one.
        if (SetDIBits(h, bm, 0, UINT(ht), bits, info, usage) == 0) {
            DeleteObject(bm);
            return 0;
        }
    }
    return bm;
}
