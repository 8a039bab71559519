// Turning the text pixel art of resources into pixels: a colour per pixel for icons and
// cursors, and a packed device-independent bitmap (header, colour table, rows) for
// bitmaps. Everything here is checked: a row of the wrong length or a character missing
// from the legend makes the picture unreadable rather than guessed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi.h"
#include "platform/resources.h"

namespace platform::kernel {

struct PixelArt {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;  // top row first; RGB, PIXEL_TRANSPARENT or PIXEL_INVERTED

    COLORREF at(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

// False when the rows are empty or ragged, a character is not in the legend, or the
// legend gives one character two colours.
bool decode_pixel_art(const ResourceList<const char*>& rows, const ResourceList<PixelLegendEntry>& legend,
                      PixelArt& art);

// A cursor's picture; an empty legend means the standard cursor symbols
// ('X' black, '.' white, ' ' transparent, '~' inverted).
bool decode_cursor(const CursorResource& cursor, PixelArt& art);
bool decode_icon(const IconResource& icon, PixelArt& art);

// A bitmap resource as a device-independent bitmap, bottom row first, rows padded to
// four bytes. info() points at the header followed by its colour table.
class PackedDib {
public:
    const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(header_.data()); }
    const BITMAPINFOHEADER* header() const { return &info()->bmiHeader; }
    const BYTE* bits() const { return bits_.data(); }
    int bits_per_pixel() const { return static_cast<int>(header()->biBitCount); }

    // False for an unreadable picture, transparent or inverted colours, or more colours
    // than the requested depth holds.
    bool build(const BitmapResource& bitmap);

private:
    std::vector<uint32_t> header_;  // BITMAPINFOHEADER then RGBQUADs, kept 4-byte aligned
    std::vector<BYTE> bits_;
};

}  // namespace platform::kernel
