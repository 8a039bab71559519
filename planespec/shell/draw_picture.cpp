// Drawing a picture at a zoom in bands of 16 screen rows: a 24-bit DIB band on
// true-colour displays, a device-dependent band of grey-palette indices on an
// 8-bit display. Also the minimised thumbnail and the grey palette's selection.
#include <cstring>
#include <vector>

#include "planespec.h"
#include "zoom.h"

namespace planespec {

namespace {

// Scales an 8-bit picture to a zoom and copies it to a device context through a 16-row buffer, so
// the buffer grows with the drawn width and not with the height. DrawPicture checks the picture
// and rectangle, converts the rectangle to screen units and picks a path by program.displaybits.
// Both paths work out the source columns once, fill the buffer row by row, send it after the
// sixteenth row and then send any remainder. The 8-bit path reads program.devicemap, whose entries
// SelectGreyPalette writes.
constexpr int BAND_ROWS = 16;

// The image column (or row) shown at a screen column (or row), nearest neighbour.
inline int32_t sample_at(int32_t screen, zoomfactors f) { return screen * f.multiplier / f.divisor; }

struct dib_band {
    BITMAPINFO info{};
    int32_t stride = 0;
    std::vector<uint8_t> bits;

    explicit dib_band(int32_t width)
    {
        // DIB rows occupy a multiple of four bytes: a width of 5 needs 15 bytes and gets a stride
        // of 16.
        stride = (width * 3 + 3) & ~3;
        bits.assign(static_cast<std::size_t>(stride) * BAND_ROWS, 0);
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
    }

    // Screen row `i` of the band is stored bottom-up.
    uint8_t* row(int i) { return bits.data() + static_cast<std::size_t>(BAND_ROWS - 1 - i) * stride; }

    // Puts the first `rows` screen rows of the band at (x, y): they are the last
    // `rows` rows in storage order.
    void put(HDC hdc, int x, int y, int32_t width, int rows)
    {
        // A positive height marks the rows as bottom-up, matching row(). It is set for each put
        // because the last band may be shorter.
        info.bmiHeader.biHeight = rows;
        // With rows = 4 this starts at storage row 12; storage rows 12 to 15 hold screen rows 3
        // down to 0.
        const uint8_t* first = bits.data() + static_cast<std::size_t>(BAND_ROWS - rows) * stride;
        SetDIBitsToDevice(hdc, x, y, width, rows, 0, 0, 0, static_cast<UINT>(rows), first, &info, DIB_RGB_COLORS);
    }
};

void draw_true_colour(const imaging::picture8& P, HDC hdc, int32_t x, int32_t y, int32_t w, int32_t h, zoomfactors f,
                      int dx, int dy)
{
    dib_band band(w);
    std::vector<int32_t> columns(static_cast<std::size_t>(w));
    // The offset is added before scaling, so drawing a part of the picture samples the same
    // columns as drawing the whole.
    for (int32_t j = 0; j < w; ++j) columns[static_cast<std::size_t>(j)] = sample_at(x + j, f);
    for (int32_t i = 0; i < h; ++i) {
        const uint8_t* source = P.rows[sample_at(y + i, f)];
        uint8_t* out = band.row(static_cast<int>(i % BAND_ROWS));
        for (int32_t j = 0; j < w; ++j) {
            const uint8_t* rgb = P.palette + 3 * source[columns[static_cast<std::size_t>(j)]];
            // The palette holds red, green, blue; a 24-bit DIB pixel is stored blue, green, red.
            out[3 * j] = rgb[2];
            out[3 * j + 1] = rgb[1];
            out[3 * j + 2] = rgb[0];
        }
        if (i % BAND_ROWS == BAND_ROWS - 1) band.put(hdc, dx, dy + i - (BAND_ROWS - 1), w, BAND_ROWS);
    }
    // For h = 40 the loop has put bands at dy and dy + 16, and the remaining 8 rows go to dy + 32.
    const int rest = static_cast<int>(h % BAND_ROWS);
    if (rest != 0) band.put(hdc, dx, dy + h - rest, w, rest);
}

void draw_palette_device(const imaging::picture8& P, HDC hdc, int32_t x, int32_t y, int32_t w, int32_t h, zoomfactors f,
                         int dx, int dy)
{
    HDC memory = CreateCompatibleDC(hdc);
    HBITMAP bitmap = CreateCompatibleBitmap(hdc, w, BAND_ROWS);
    // Either object may have been created without the other, so each is released on its own;
    // nothing is drawn then.
    if (!memory || !bitmap) {
        if (bitmap) DeleteObject(bitmap);
        if (memory) DeleteDC(memory);
        return;
    }
    HGDIOBJ previous = SelectObject(memory, bitmap);
    // SetBitmapBits takes rows padded to 16 bits: a width of 5 uses 6 bytes. Unlike the DIB band,
    // these rows run top-down.
    const int32_t row_length = (w + 1) & ~1;
    std::vector<uint8_t> buffer(static_cast<std::size_t>(row_length) * BAND_ROWS, 0);
    std::vector<int32_t> columns(static_cast<std::size_t>(w));
    for (int32_t j = 0; j < w; ++j) columns[static_cast<std::size_t>(j)] = sample_at(x + j, f);

    auto put = [&](int y_dest, int rows) {
        SetBitmapBits(bitmap, static_cast<DWORD>(row_length * rows), buffer.data());
        BitBlt(hdc, dx, y_dest, w, rows, memory, 0, 0, SRCCOPY);
    };
    for (int32_t i = 0; i < h; ++i) {
        const int16_t row = static_cast<int16_t>(sample_at(y + i, f));
        uint8_t* out = buffer.data() + static_cast<std::size_t>(i % BAND_ROWS) * row_length;
        for (int32_t j = 0; j < w; ++j) {
            const int16_t v = P.getindex(static_cast<int16_t>(columns[static_cast<std::size_t>(j)]), row);
            // Negative indices count as 0, and halving lets two neighbouring grey levels share one
            // device entry: 200 and 201 both use entry 100.
            out[j] = program.devicemap[(v < 0 ? 0 : v) >> 1];
        }
        if (i % BAND_ROWS == BAND_ROWS - 1) put(dy + i - (BAND_ROWS - 1), BAND_ROWS);
    }
    const int rest = static_cast<int>(h % BAND_ROWS);
    if (rest != 0) put(dy + h - rest, rest);

    // A bitmap cannot be deleted while a device context has it selected, so the previous one goes
    // back first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

}  // namespace

// Returns 0 when the picture or rectangle is refused, and 1 otherwise, even if nothing was large
// enough to draw. The rectangle is in image pixels, dx and dy in device coordinates.
int16_t DrawPicture(const imaging::picture8* P, HDC hdc, int16_t x, int16_t y, int16_t w, int16_t h, int16_t zoom,
                    int16_t dx, int16_t dy)
{
    if (!P || !P->rows || !P->palette || P->bits != 8) return 0;
    if (P->ncolors != 0 && P->ncolors < 256) return 0;  // every byte must name a palette entry
    if (x < 0 || y < 0 || w < 0 || h < 0) return 0;
    if (y + h > P->height || x + w > P->width) return 0;
    const zoomfactors f = zoom_factors(zoom);

    // The rectangle in screen units.
    const int32_t sx = image_to_client(x, f);
    const int32_t sy = image_to_client(y, f);
    const int32_t sw = image_to_client(w, f);
    const int32_t sh = image_to_client(h, f);
    // A small rectangle can shrink to nothing at a reducing zoom; that is no error, and the band
    // code needs a positive size.
    if (sw <= 0 || sh <= 0) return 1;
    if (program.displaybits == 8)
        draw_palette_device(*P, hdc, sx, sy, sw, sh, f, dx, dy);
    else
        draw_true_colour(*P, hdc, sx, sy, sw, sh, f, dx, dy);
    return 1;
}

void DrawIconPicture(const imaging::picture8* P, HDC hdc, const RECT& rect)
{
    if (!P) return;
    const int16_t cw = static_cast<int16_t>(rect.right - rect.left);
    const int16_t ch = static_cast<int16_t>(rect.bottom - rect.top);
    const int16_t z = icon_zoom(cw, ch, P->width, P->height);
    const POINT origin = icon_origin(cw, ch, P->width, P->height, z);
    DrawPicture(P, hdc, 0, 0, P->width, P->height, z, origin.x, origin.y);
}

int16_t SelectGreyPalette(HDC hdc, HPALETTE palette, int16_t count)
{
    SelectPalette(hdc, palette, FALSE);
    const UINT changed = RealizePalette(hdc);
    // Grey entry k becomes device pixel value 10 + k, so entry 5 gives 15; draw_palette_device
    // writes these values straight into its bitmap.
    for (int k = 0; k < count && k < 256; ++k) program.devicemap[k] = static_cast<uint8_t>(10 + k);
    return static_cast<int16_t>(changed);
}

}  // namespace planespec
