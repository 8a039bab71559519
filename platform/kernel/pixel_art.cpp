// Decoding resource pixel art (see pixel_art.h).
#include "kernel/pixel_art.h"

#include <array>
#include <cstring>

namespace platform::kernel {

namespace {

// Decodes rows of characters into colours through a legend, then packs bitmaps into a header, a
// colour table and padded rows. Icons, cursors and bitmaps all go through decode_pixel_art, and
// PackedDib::build relies on its checks when it looks up colour indices. The accessors of
// PackedDib may be used only after build has returned true, since a failed build leaves both
// buffers empty.
constexpr int largest_side = 0x7FFF;

constexpr PixelLegendEntry standard_cursor_legend[] = {
    {'X', RGB(0, 0, 0)},
    {'.', RGB(255, 255, 255)},
    {' ', PIXEL_TRANSPARENT},
    {'~', PIXEL_INVERTED},
};

}  // namespace

// The picture is reset first and its size is set only at the very end, so after a failure width
// and height are 0 though some pixels may already be stored.
bool decode_pixel_art(const ResourceList<const char*>& rows, const ResourceList<PixelLegendEntry>& legend,
                      PixelArt& art) {
    art = PixelArt{};
    if (rows.empty() || rows.count > static_cast<size_t>(largest_side) || rows.items[0] == nullptr) return false;

    std::array<bool, 256> known{};
    std::array<COLORREF, 256> colour_of{};
    for (const PixelLegendEntry& entry : legend) {
        auto symbol = static_cast<unsigned char>(entry.symbol);
        // A NUL can't be a symbol, as it ends a row. Repeating a symbol with the same colour is
        // accepted.
        if (symbol == 0 || (known[symbol] && colour_of[symbol] != entry.colour)) return false;
        known[symbol] = true;
        colour_of[symbol] = entry.colour;
    }

    size_t width = std::strlen(rows.items[0]);
    if (width == 0 || width > static_cast<size_t>(largest_side)) return false;
    art.pixels.reserve(width * rows.count);
    for (const char* row : rows) {
        if (row == nullptr || std::strlen(row) != width) return false;
        for (size_t x = 0; x < width; ++x) {
            auto symbol = static_cast<unsigned char>(row[x]);
            if (!known[symbol]) return false;
            art.pixels.push_back(colour_of[symbol]);
        }
    }
    art.width = static_cast<int>(width);
    art.height = static_cast<int>(rows.count);
    return true;
}

bool decode_cursor(const CursorResource& cursor, PixelArt& art) {
    ResourceList<PixelLegendEntry> legend = cursor.legend.empty() ? ResourceList<PixelLegendEntry>(standard_cursor_legend)
                                                                  : cursor.legend;
    return decode_pixel_art(cursor.rows, legend, art);
}

bool decode_icon(const IconResource& icon, PixelArt& art) { return decode_pixel_art(icon.rows, icon.legend, art); }

bool PackedDib::build(const BitmapResource& bitmap) {
    header_.clear();
    bits_.clear();
    PixelArt art;
    if (!decode_pixel_art(bitmap.rows, bitmap.legend, art)) return false;

    // The colour table holds the legend's colours in legend order, each once.
    std::vector<COLORREF> colours;
    for (const PixelLegendEntry& entry : bitmap.legend) {
        if (entry.colour == PIXEL_TRANSPARENT || entry.colour == PIXEL_INVERTED) return false;
        // Only plain RGB values, with a zero top byte, may go into the colour table.
        if ((entry.colour & 0xFF000000u) != 0) return false;
        bool seen = false;
        for (COLORREF c : colours) seen = seen || c == entry.colour;
        if (!seen) colours.push_back(entry.colour);
    }

    int depth = bitmap.bits_per_pixel;
    if (depth == 0) {
        // The smallest depth that holds the legend's colours, used by the pixels or not: 2 colours
        // give 1 bit, 3 give 4, 17 give 8 and 257 give 24. A resource can't ask for 24 itself; the
        // next branch takes only 1, 4 or 8.
        depth = colours.size() <= 2 ? 1 : colours.size() <= 16 ? 4 : colours.size() <= 256 ? 8 : 24;
    } else if ((depth != 1 && depth != 4 && depth != 8) || colours.size() > (size_t{1} << depth)) {
        return false;
    }

    // At 24 bits the pixels carry their own colours, so there is no table and biClrUsed is 0.
    size_t table_entries = depth == 24 ? 0 : colours.size();
    size_t header_bytes = sizeof(BITMAPINFOHEADER) + table_entries * sizeof(RGBQUAD);
    // Bytes are rounded up to whole 32-bit words: two colours need 40 + 8 = 48 bytes, so 12 words
    // and the spare one.
    header_.assign((header_bytes + 3) / 4 + 1, 0);  // room for the declared one-entry table
    auto* info = reinterpret_cast<BITMAPINFO*>(header_.data());
    BITMAPINFOHEADER& h = info->bmiHeader;
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = art.width;
    h.biHeight = art.height;  // bottom-up
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(depth);
    h.biCompression = BI_RGB;
    h.biClrUsed = static_cast<DWORD>(table_entries);
    h.biClrImportant = 0;
    for (size_t i = 0; i < table_entries; ++i) {
        RGBQUAD& q = info->bmiColors[i];
        q.rgbRed = GetRValue(colours[i]);
        q.rgbGreen = GetGValue(colours[i]);
        q.rgbBlue = GetBValue(colours[i]);
        q.rgbReserved = 0;
    }

    // Bits are rounded up to 32-bit units: 10 pixels at 4 bits are 40 bits, which take 2 units or
    // 8 bytes.
    size_t stride = ((static_cast<size_t>(art.width) * static_cast<size_t>(depth) + 31) / 32) * 4;
    bits_.assign(stride * static_cast<size_t>(art.height), 0);
    h.biSizeImage = static_cast<DWORD>(bits_.size());
    for (int y = 0; y < art.height; ++y) {
        // The top row of the picture goes last in memory, matching the positive biHeight.
        BYTE* row = bits_.data() + stride * static_cast<size_t>(art.height - 1 - y);
        for (int x = 0; x < art.width; ++x) {
            COLORREF c = art.at(x, y);
            if (depth == 24) {
                row[x * 3 + 0] = GetBValue(c);
                row[x * 3 + 1] = GetGValue(c);
                row[x * 3 + 2] = GetRValue(c);
                continue;
            }
            // The search needs no bound: decoding accepted only legend symbols, and each legend
            // colour is in the list.
            size_t index = 0;
            while (colours[index] != c) ++index;
            size_t bit = static_cast<size_t>(x) * static_cast<size_t>(depth);
            // The leftmost pixel takes the highest bits of its byte. At 4 bits, x = 2 starts at
            // bit 8 and is shifted by 4 in byte 1, and x = 3 is shifted by 0. The OR depends on
            // the buffer having been zeroed.
            int shift = 8 - depth - static_cast<int>(bit % 8);
            row[bit / 8] = static_cast<BYTE>(row[bit / 8] | (index << shift));
        }
    }
    return true;
}

}  // namespace platform::kernel
