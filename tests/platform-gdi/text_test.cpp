// Text: the font a request gets, glyphs drawn inside their extents, the
// alignment of the reference point, opaque cells, palette displays and
// DrawText's layout.
#include <algorithm>
#include <cstring>
#include <string>

#include "gdi_fixture.h"

using namespace gdi_test;

namespace {

// Checks text output against the font's own numbers. A test makes a screen of one plain colour,
// opens a DC on it, selects a font and draws, then compares the pixels with what GetTextExtent and
// GetTextMetrics report. ink() does most of that comparison by reducing the screen to the bounds
// of whatever differs from the background. It sees the whole screen, so a test that measures a
// second drawing calls make_screen again first, while the DC keeps its font, mode and alignment.
class Text : public ScreenTest {
protected:
    // The bounds start inside out, so the first pixel found sets all four: a lone pixel at (7, 3)
    // gives left = right = 7 and top = bottom = 3. With nothing drawn they stay inside out and
    // count is 0, so check count before trusting them.
    struct Ink {
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // inclusive bounds
        int count = 0;
    };
    // The background must be exactly the colour the screen was filled with, as a pixel off by one
    // in any channel counts as ink.
    static Ink ink(uint32_t background)
    {
        Ink k;
        auto& s = platform::gdi::screen();
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                if (s.rgb_at(x, y) != background) {
                    k.left = std::min(k.left, x), k.right = std::max(k.right, x);
                    k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
                    ++k.count;
                }
        return k;
    }
    // The size is negated because a negative height asks for the character height, without
    // internal leading, while a positive one asks for the whole cell. The caller owns the font and
    // has to select it out of the DC before deleting it.
    static HFONT caption_font(const char* face, int size, int weight)
    {
        return CreateFont(-size, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEVICE_PRECIS, CLIP_DEFAULT_PRECIS,
                          PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
    }
    // Gives the face the font mapper settled on, which can differ from the name in the request.
    static std::string face_of(HDC dc)
    {
        char face[LF_FACESIZE];
        GetTextFace(dc, sizeof face, face);
        return face;
    }
};

}  // namespace

TEST_F(Text, CaptionRequestsGetTheRightFamilyAndCharacterHeight)
{
    make_screen(16, 16, 24, kWhite);
    HDC dc = open_dc();
    struct Case {
        const char* face;
        int size, weight;
        const char* family;
    } cases[] = {
        {"Times", 24, 200, "Liberation Serif"},  {"Arial", 12, 100, "Liberation Sans"},
        {"Tms Rmn", 10, 700, "Liberation Serif"}, {"MS Sans Serif", 8, 400, "Liberation Sans"},
        {"Courier", 13, 400, "Liberation Mono"},  {"Helv", 18, 700, "Liberation Sans"},
    };
    for (const Case& c : cases) {
        HFONT f = caption_font(c.face, c.size, c.weight);
        // The previous font is kept so that it can go back before DeleteObject; a font must not be
        // deleted while a DC holds it.
        HGDIOBJ old = SelectObject(dc, f);
        TEXTMETRIC tm;
        ASSERT_TRUE(GetTextMetrics(dc, &tm));
        EXPECT_EQ(face_of(dc), c.family) << c.face;
        // Internal leading is the part of the cell above the characters, so taking it off leaves
        // the size asked for: "Times" at 24 must give 24 here, however tall its cell is.
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, c.size) << c.face << " character height";
        EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
        EXPECT_EQ(tm.tmWeight, c.weight);
        EXPECT_GT(tm.tmAveCharWidth, 0);
        EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
        SelectObject(dc, old);
        DeleteObject(f);
    }
    // Fixed pitch gives every character one width.
    HFONT mono = caption_font("Courier", 13, 400);
    SelectObject(dc, mono);
    // The narrowest and the widest letter of a proportional face stand for all here. The low word
    // of the extent is the width, the high word the height.
    EXPECT_EQ(LOWORD(GetTextExtent(dc, "iiii", 4)), LOWORD(GetTextExtent(dc, "WWWW", 4)));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(mono);
}

TEST_F(Text, DialogFontHasTheClassicCell)
{
    make_screen(16, 16, 24, kWhite);
    HDC dc = open_dc();
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    EXPECT_EQ(tm.tmHeight, 13);
    EXPECT_EQ(face_of(dc), "Liberation Sans");
    // A positive height asks for the cell.
    HFONT cell = CreateFont(16, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "System");
    SelectObject(dc, cell);
    GetTextMetrics(dc, &tm);
    // The cell may come out one pixel short of the 16 asked for but not taller, so 15 and 16 both
    // pass.
    EXPECT_LE(tm.tmHeight, 16);
    EXPECT_GE(tm.tmHeight, 15);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(cell);
}

TEST_F(Text, GlyphsLieInsideTheExtentTheyReport)
{
    // The one-letter "H" also tests the sum of parts below with an empty rest, which must add no
    // width.
    for (const char* s : {"H", "Hello, World", "jpgq", "W.W", "[Arial"}) {
        make_screen(200, 40, 24, kWhite);
        HDC dc = open_dc();
        HFONT f = caption_font("Arial", 12, 400);
        SelectObject(dc, f);
        SetBkMode(dc, TRANSPARENT);
        int n = int(std::strlen(s));
        DWORD ext = GetTextExtent(dc, s, n);
        int cx = LOWORD(ext), cy = HIWORD(ext);
        TextOut(dc, 10, 5, s, n);
        Ink k = ink(kWhite);
        SCOPED_TRACE(s);
        // Stops here when nothing was drawn, since the bounds of an empty Ink would only give
        // misleading failures.
        ASSERT_GT(k.count, 0);
        // Italic-like overhangs ('j', a final 'W') may reach one pixel past the cell.
        EXPECT_GE(k.left, 10 - 1);
        // With cx = 20 the cell covers columns 10 to 29, so the last ink may lie at 30 at most,
        // and the check on the extent's end below wants it at 26 or later.
        EXPECT_LT(k.right, 10 + cx + 1);
        EXPECT_GE(k.top, 5);
        EXPECT_LT(k.bottom, 5 + cy);
        EXPECT_LE(10 + cx - k.right, 4) << "the extent ends at the last glyph";
        // Whole-pixel advances: the extent of a string is the sum of its parts.
        EXPECT_EQ(cx, LOWORD(GetTextExtent(dc, s, 1)) + LOWORD(GetTextExtent(dc, s + 1, n - 1)));
        SIZE sz;
        GetTextExtentPoint(dc, s, n, &sz);
        EXPECT_EQ(sz.cx, cx);
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(f);
    }
}

TEST_F(Text, OpaqueModeFillsExactlyTheCell)
{
    // Grey differs from both the white cell and the black strokes, so the whole cell counts as
    // ink. The background mode is left alone because a new DC starts out opaque.
    make_screen(100, 30, 24, kGrey);
    HDC dc = open_dc();
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, RGB(0, 0, 0));
    DWORD ext = GetTextExtent(dc, "Ab", 2);
    TextOut(dc, 7, 3, "Ab", 2);
    Ink k = ink(kGrey);
    EXPECT_EQ(k.left, 7);
    EXPECT_EQ(k.top, 3);
    // The bounds are inclusive, hence the - 1: a cell 15 wide that starts at 7 ends at column 21.
    EXPECT_EQ(k.right, 7 + LOWORD(ext) - 1);
    EXPECT_EQ(k.bottom, 3 + HIWORD(ext) - 1);
}

TEST_F(Text, AlignmentMovesTheReferencePoint)
{
    make_screen(120, 60, 24, kWhite);
    HDC dc = open_dc();
    SetBkMode(dc, TRANSPARENT);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    int cx = LOWORD(GetTextExtent(dc, "HH", 2));
    // The reference point is now the right end of the baseline, so the text covers columns 100 -
    // cx to 99 and row 40 is the first one below the letters.
    SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
    TextOut(dc, 100, 40, "HH", 2);
    Ink k = ink(kWhite);
    EXPECT_LT(k.right, 100);
    EXPECT_GE(k.left, 100 - cx);
    EXPECT_EQ(k.bottom, 39) << "a capital sits on the baseline";

    make_screen(120, 60, 24, kWhite);
    SetTextAlign(dc, TA_CENTER | TA_BOTTOM);
    TextOut(dc, 60, 50, "HH", 2);
    k = ink(kWhite);
    EXPECT_GE(k.left, 60 - cx / 2);
    // The half is rounded down once and the full width added back, so an odd width loses no
    // column: cx = 17 starts at 52 and must end before 69.
    EXPECT_LT(k.right, 60 - cx / 2 + cx);
    // Row 50 is just past the cell, and the descent lies empty under a capital: a descent of 3
    // puts the last ink on row 46.
    EXPECT_EQ(k.bottom, 50 - tm.tmDescent - 1);

    // Updating the current position chains runs.
    make_screen(120, 60, 24, kWhite);
    SetTextAlign(dc, TA_UPDATECP);
    MoveTo(dc, 5, 5);
    // In this mode TextOut ignores the 0, 0 it is given, starts at the current position and moves
    // that on by the width of the text.
    TextOut(dc, 0, 0, "HH", 2);
    EXPECT_EQ(LOWORD(GetCurrentPosition(dc)), 5 + cx);
}

// The same label on an 8-bit display is the 24-bit one reduced to the colours the
// palette has: no stroke of "+" or "*" is lost to a threshold.
TEST_F(Text, PaletteDisplaysShowTheTrueColourTextInTheirNearestColours)
{
    const char label[] = "y=+x*2-1/4";
    // Picks the colour with the least sum of squared channel differences; on a tie the earlier
    // entry in the table stays.
    auto nearest_static = [](uint32_t rgb) {
        uint32_t best = 0;
        long best_distance = -1;
        for (uint32_t c : platform::gdi::kStaticColours) {
            long d = 0;
            for (int shift : {16, 8, 0}) {
                // Both channels become signed before the subtraction, as a darker one minus a
                // lighter one would wrap around in uint32_t.
                const long e = long((rgb >> shift) & 0xFF) - long((c >> shift) & 0xFF);
                d += e * e;
            }
            if (best_distance < 0 || d < best_distance) best = c, best_distance = d;
        }
        return best;
    };
    const struct {
        const char* face;
        int height;
        COLORREF colour;
    } cases[] = {{"MS Sans Serif", 11, RGB(0, 0, 0)}, {"Arial", 12, RGB(0, 0, 128)}, {"Times", 16, RGB(0, 0, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        // Index 0 takes the 24-bit screen reduced to the static colours, index 1 the 8-bit screen
        // as it is. Both are filled row by row, so equal indexes mean the same pixel.
        std::vector<uint32_t> shown[2];
        for (int depth : {24, 8}) {
            // At 8 bits the fill is a palette index, and 255 reads back as white.
            make_screen(100, 24, depth, depth == 8 ? 255 : kWhite);
            HDC dc = open_dc();
            HFONT font = caption_font(c.face, c.height, FW_NORMAL);
            HGDIOBJ old = SelectObject(dc, font);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, c.colour);
            TextOut(dc, 2, 2, label, static_cast<int>(std::strlen(label)));
            SelectObject(dc, old);
            DeleteObject(font);
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 100; ++x) shown[depth == 8].push_back(depth == 8 ? px(x, y) : nearest_static(px(x, y)));
        }
        EXPECT_EQ(shown[1], shown[0]);
        // Two blank screens would also be equal, so a minimum of inked pixels proves that the
        // label was drawn.
        const auto inked = std::count_if(shown[1].begin(), shown[1].end(), [](uint32_t p) { return p != kWhite; });
        EXPECT_GT(inked, 40);
    }
}

TEST_F(Text, DrawTextLaysOutAndUnderlinesMnemonics)
{
    make_screen(120, 40, 24, kWhite);
    HDC dc = open_dc();
    SetBkMode(dc, TRANSPARENT);
    // DT_CALCRECT draws nothing and writes the measured size into the rectangle. The '&' only
    // marks the mnemonic and takes no width, unless DT_NOPREFIX makes it an ordinary character.
    RECT calc{0, 0, 0, 0};
    int h = DrawText(dc, "&File", -1, &calc, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(calc.right, LOWORD(GetTextExtent(dc, "File", 4)));
    EXPECT_EQ(h, HIWORD(GetTextExtent(dc, "File", 4)));
    RECT none{0, 0, 0, 0};
    DrawText(dc, "&File", -1, &none, DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(none.right, LOWORD(GetTextExtent(dc, "&File", 5)));

    // The mnemonic's underline lies below the baseline, under the first letter.
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    RECT r{10, 5, 110, 35};
    DrawText(dc, "&File", -1, &r, DT_SINGLELINE);
    int below = 0;
    // Rows from the ascent down are below the baseline, and no letter of "File" reaches there, so
    // ink in them can only be the underline.
    for (int y = 5 + tm.tmAscent; y < 5 + tm.tmHeight; ++y)
        for (int x = 10; x < 14; ++x) below += px(x, y) != kWhite;
    EXPECT_GT(below, 0);

    // Centred both ways in a single line.
    make_screen(120, 40, 24, kWhite);
    RECT box{0, 0, 120, 40};
    DrawText(dc, "HH", 2, &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    Ink k = ink(kWhite);
    int cx = LOWORD(GetTextExtent(dc, "HH", 2));
    EXPECT_GE(k.left, (120 - cx) / 2);
    EXPECT_LT(k.right, (120 - cx) / 2 + cx);
    EXPECT_GE(k.top, (40 - tm.tmHeight) / 2);

    // Word breaking: two lines when the rectangle is narrow.
    RECT narrow{0, 0, int16_t(LOWORD(GetTextExtent(dc, "alpha", 5)) + 2), 0};
    // The rectangle has room for "alpha" and two pixels more, so "beta" must wrap. The return
    // value is the height of all lines, 26 for a 13-pixel font.
    EXPECT_EQ(DrawText(dc, "alpha beta", -1, &narrow, DT_CALCRECT | DT_WORDBREAK), 2 * tm.tmHeight);
}

TEST_F(Text, ExtTextOutFillsAndClipsToItsRectangle)
{
    make_screen(100, 30, 24, kGrey);
    HDC dc = open_dc();
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, RGB(255, 255, 255));
    RECT r{5, 4, 30, 20};
    // ETO_OPAQUE fills the rectangle with the background colour even in transparent mode. The 16
    // characters start at x = 10 and would run past x = 30 without ETO_CLIPPED.
    ExtTextOut(dc, 10, 6, ETO_OPAQUE | ETO_CLIPPED, &r, "Wide enough text", 16, nullptr);
    Ink k = ink(kGrey);
    EXPECT_EQ(k.left, 5);
    EXPECT_EQ(k.top, 4);
    // The right and bottom edges of a RECT lie outside it, so 30 and 20 make column 29 and row 19
    // the last ones painted.
    EXPECT_EQ(k.right, 29);
    EXPECT_EQ(k.bottom, 19);
    int dark = 0;
    // Inside the rectangle the fill is white, so anything else there is a stroke of the text.
    for (int y = 4; y < 20; ++y)
        for (int x = 5; x < 30; ++x) dark += px(x, y) != kWhite;
    EXPECT_GT(dark, 10) << "the text itself is drawn inside";
}
