// The nearest-colour table against a full search of the colour table, on colour
// tables that make it work: ties between entries, repeated entries, clusters inside
// one cell, one entry. Then GetDIBits, which writes true-colour and palette bitmaps
// into DIBs of 1, 4 and 8 bits through it.
#include <array>
#include <cstring>

#include "gdi/colour.h"
#include "gdi/nearest_colour.h"
#include "gdi_fixture.h"

using namespace gdi_test;
using platform::gdi::NearestColourTable;

namespace {

// The first entry at the smallest squared distance, by looking at every entry.
int search_all(const std::vector<uint32_t>& table, uint32_t rgb)
{
    int best = 0;
    long best_d = -1;
    for (size_t i = 0; i < table.size(); ++i) {
        long dr = long((rgb >> 16) & 0xFF) - long((table[i] >> 16) & 0xFF);
        long dg = long((rgb >> 8) & 0xFF) - long((table[i] >> 8) & 0xFF);
        long db = long(rgb & 0xFF) - long(table[i] & 0xFF);
        long d = dr * dr + dg * dg + db * db;
        if (best_d < 0 || d < best_d) best_d = d, best = int(i);
    }
    return best;
}

uint32_t rgb(int r, int g, int b)
{
    return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

const std::vector<uint32_t> kVga = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                    0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                    0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

struct NamedTable {
    const char* name;
    std::vector<uint32_t> colours;
};

std::vector<NamedTable> tables()
{
    std::vector<NamedTable> t;
    t.push_back({"black and white", {0x000000, 0xFFFFFF}});
    t.push_back({"one entry", {0x4080C0}});
    std::vector<uint32_t> grey(256);
    for (int i = 0; i < 256; ++i) grey[size_t(i)] = rgb(i, i, i);
    t.push_back({"grey ramp", grey});
    // The display's palette before any is realised: twenty colours, the rest black,
    // so almost every entry repeats an earlier one.
    std::vector<uint32_t> fresh(256, 0);
    for (int i = 0; i < 10; ++i) fresh[size_t(i)] = kVga[size_t(i)];
    for (int i = 0; i < 10; ++i) fresh[size_t(246 + i)] = 0xFFFFFF - uint32_t(i) * 0x030303;
    t.push_back({"mostly repeated", fresh});
    // Entries two apart on every channel: colours half-way between them tie, and the
    // earlier entry must win. Later, the same colours again in another order.
    std::vector<uint32_t> ties;
    for (int r = 0; r < 8; r += 2)
        for (int g = 0; g < 8; g += 2)
            for (int b = 0; b < 8; b += 2) ties.push_back(rgb(100 + r, 60 + g, 200 + b));
    for (size_t i = ties.size(); i-- > 0;) ties.push_back(ties[i]);
    ties.push_back(0x000000);
    t.push_back({"ties in one cell", ties});
    std::mt19937 rng(7);
    std::vector<uint32_t> random(256);
    for (auto& c : random) c = rng() & 0xFFFFFF;
    t.push_back({"random", random});
    return t;
}

// Every combination of channel values at the edges of the table's cells (eight
// values wide), and random colours.
std::vector<uint32_t> probe_colours()
{
    std::vector<int> values;
    for (int v = 0; v < 256; v += 8)
        for (int d : {0, 7}) values.push_back(v + d);
    std::vector<uint32_t> colours;
    for (int r : values)
        for (int g : values)
            for (int b : values) colours.push_back(rgb(r, g, b));
    std::mt19937 rng(11);
    for (int i = 0; i < 100000; ++i) colours.push_back(rng() & 0xFFFFFF);
    return colours;
}

}  // namespace

TEST(NearestColour, AgreesWithAFullSearch)
{
    const std::vector<uint32_t> colours = probe_colours();
    for (const NamedTable& t : tables()) {
        SCOPED_TRACE(t.name);
        NearestColourTable table(t.colours.data(), int(t.colours.size()));
        int wrong = 0;
        for (uint32_t c : colours)
            if (table.find(c) != search_all(t.colours, c) && ++wrong <= 5)
                ADD_FAILURE() << std::hex << "colour " << c << ": " << table.find(c) << " instead of "
                              << search_all(t.colours, c);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(NearestColour, AgreesWithAFullSearchOnEveryColourOfTheSixteenColourTable)
{
    NearestColourTable table(kVga.data(), int(kVga.size()));
    int wrong = 0;
    for (uint32_t c = 0; c < 0x1000000u; ++c)
        if (table.find(c) != search_all(kVga, c)) ++wrong;
    EXPECT_EQ(wrong, 0);
}

TEST(NearestColour, IgnoresTheHighByteAndAnEmptyTable)
{
    NearestColourTable table(kVga.data(), int(kVga.size()));
    EXPECT_EQ(table.find(0xAAFFFF00u), 11);
    NearestColourTable empty(nullptr, 0);
    EXPECT_EQ(empty.find(0x123456), 0);
}

namespace {

class NearestInDibs : public ScreenTest {
protected:
    // Reads bitmap `bm` as a bottom-up DIB of `bpp` bits and returns, for every pixel
    // (row 0 at the top), the colour-table index written for it, with the table.
    std::vector<int> read_indices(HDC dc, HBITMAP bm, int w, int h, int bpp, std::vector<uint32_t>& table)
    {
        std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + 256 * 4, 0);
        auto* bh = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
        bh->biSize = sizeof *bh;
        bh->biBitCount = WORD(bpp);
        bh->biHeight = 1;
        size_t stride = ((size_t(w) * bpp + 31) / 32) * 4;
        std::vector<uint8_t> bits(stride * size_t(h));
        EXPECT_EQ(GetDIBits(dc, bm, 0, UINT(h), bits.data(), reinterpret_cast<BITMAPINFO*>(info.data()),
                            DIB_RGB_COLORS),
                  h);
        table.assign(size_t(1) << bpp, 0);
        for (size_t i = 0; i < table.size(); ++i) {
            const uint8_t* q = &info[sizeof *bh + 4 * i];
            table[i] = rgb(q[2], q[1], q[0]);
        }
        std::vector<int> out;
        for (int y = 0; y < h; ++y) {
            const uint8_t* row = &bits[size_t(h - 1 - y) * stride];
            for (int x = 0; x < w; ++x) {
                if (bpp == 8) out.push_back(row[x]);
                if (bpp == 4) out.push_back((row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15);
                if (bpp == 1) out.push_back((row[x >> 3] >> (7 - (x & 7))) & 1);
            }
        }
        return out;
    }
};

}  // namespace

TEST_F(NearestInDibs, TrueColourBitmapsTakeTheNearestEntryOfEachDepth)
{
    make_screen(8, 8, 24);
    HDC dc = open_dc();
    constexpr int w = 97, h = 61;
    HBITMAP bm = CreateCompatibleBitmap(dc, w, h);
    std::vector<uint32_t> pixels;
    std::mt19937 rng(3);
    constexpr size_t row_bytes = (w * 3 + 1) / 2 * 2;  // blue, green, red; rows of even length
    std::vector<uint8_t> bytes(row_bytes * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = rng() & 0xFFFFFF;
            pixels.push_back(c);
            uint8_t* p = &bytes[size_t(y) * row_bytes + size_t(x) * 3];
            p[0] = uint8_t(c), p[1] = uint8_t(c >> 8), p[2] = uint8_t(c >> 16);
        }
    ASSERT_EQ(SetBitmapBits(bm, LONG(bytes.size()), bytes.data()), LONG(bytes.size()));
    for (int bpp : {1, 4, 8}) {
        SCOPED_TRACE(bpp);
        std::vector<uint32_t> table;
        std::vector<int> got = read_indices(dc, bm, w, h, bpp, table);
        int wrong = 0;
        for (size_t i = 0; i < pixels.size(); ++i)
            if (got[i] != search_all(table, pixels[i])) ++wrong;
        EXPECT_EQ(wrong, 0);
    }
    DeleteObject(bm);
}

TEST_F(NearestInDibs, PaletteBitmapsTakeTheNearestEntryOfEachIndexColour)
{
    make_screen(8, 8, 8, 0);
    auto& palette = platform::gdi::screen().palette;
    std::mt19937 rng(5);
    for (int i = 10; i < 246; ++i) palette[i] = rng() & 0xFFFFFF;
    platform::gdi::device_palette_changed();
    HDC dc = open_dc();
    constexpr int w = 64, h = 8;  // every index twice
    HBITMAP bm = CreateCompatibleBitmap(dc, w, h);
    std::vector<uint8_t> bytes(size_t(w) * h);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7);
    ASSERT_EQ(SetBitmapBits(bm, LONG(bytes.size()), bytes.data()), LONG(bytes.size()));
    for (int bpp : {1, 4, 8}) {
        SCOPED_TRACE(bpp);
        std::vector<uint32_t> table;
        std::vector<int> got = read_indices(dc, bm, w, h, bpp, table);
        for (size_t i = 0; i < bytes.size(); ++i) {
            int expected = bpp == 8 ? bytes[i] : search_all(table, palette[bytes[i]]);
            EXPECT_EQ(got[i], expected) << "index " << int(bytes[i]);
        }
    }
    DeleteObject(bm);
}
