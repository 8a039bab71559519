// Lines and filled figures: end points, box interiors, frames, the invert
// mix, pattern alignment and clipping at the clip's edges.
#include <algorithm>
#include <set>

#include "gdi_fixture.h"
#include "platform/test_pixels.h"
#include "platform/test_values.h"

using namespace gdi_test;

namespace {

// Figures are drawn through a DC onto a small test screen and the pixels are read back, either one
// by one with px or as the set changed_pixels returns. Expected pixels come from simple formulas,
// from a Region holding the same clip, or from a second drawing that must agree. Each case starts
// with make_screen to clear earlier drawing, and the DC is opened or reused after it. Clips,
// origins and mixes are set before the drawing they should affect.
class Shapes : public ScreenTest {};

// A pixel painted in the background colour goes unnoticed, so callers pick colours that differ
// from it.
std::set<std::pair<int, int>> changed_pixels(uint32_t background)
{
    std::set<std::pair<int, int>> out;
    auto& s = platform::gdi::screen();
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (s.rgb_at(x, y) != background) out.insert({x, y});
    return out;
}

}  // namespace

TEST_F(Shapes, LineToDrawsStartLeavesOutEndAndStaysConnected)
{
    struct Case {
        int x0, y0, x1, y1;
    } cases[] = {
        {2, 5, 20, 5}, {20, 5, 2, 5}, {7, 1, 7, 25}, {7, 25, 7, 1}, {1, 1, 21, 21}, {21, 21, 1, 1},
        {3, 2, 28, 11}, {28, 11, 3, 2}, {4, 3, 9, 29}, {9, 29, 4, 3}, {10, 10, 11, 10}, {10, 10, 10, 10},
    };
    for (const Case& c : cases) {
        make_screen(32, 32, 24, kGrey);
        HDC dc = open_dc();
        MoveTo(dc, c.x0, c.y0);
        LineTo(dc, c.x1, c.y1);
        auto pts = changed_pixels(kGrey);
        // A line has one pixel for each step along its longer axis. From (3, 2) to (28, 11) that
        // is 25, not 9, and a line that ends where it starts draws nothing.
        int n = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
        EXPECT_EQ(int(pts.size()), n);
        if (n > 0) {
            EXPECT_TRUE(pts.count({c.x0, c.y0})) << "start point drawn";
        }
        EXPECT_FALSE(pts.count({c.x1, c.y1}) && n > 0) << "end point left out";
        for (auto [x, y] : pts) EXPECT_EQ(px(x, y), kBlack);
        // The position moves to the end point although that pixel is not drawn. It is packed with
        // x in the low word and y in the high one: (20, 5) gives 327700.
        EXPECT_EQ(GetCurrentPosition(dc), DWORD(uint16_t(c.x1) | (uint16_t(c.y1) << 16)));
    }
}

TEST_F(Shapes, ClippedLinesAreTheUnclippedLineInsideTheClip)
{
    std::mt19937 rng(5);
    // The range goes well beyond the 40-pixel screen, so lines start, end or pass entirely outside
    // it.
    std::uniform_int_distribution<int> coord(-20, 60);
    for (int round = 0; round < 200; ++round) {
        int x0 = coord(rng), y0 = coord(rng), x1 = coord(rng), y1 = coord(rng);
        make_screen(40, 40, 24, kGrey);
        HDC full = open_dc();
        MoveTo(full, x0, y0);
        LineTo(full, x1, y1);
        // The unclipped picture must be taken before the screen is made anew for the clipped line.
        auto want = snapshot();

        // A two-rectangle clip with a hole between them, and the DC's own cut.
        make_screen(40, 40, 24, kGrey);
        Region vis(Rect{3, 2, 17, 37});
        vis.unite(Rect{22, 5, 39, 30});
        HDC dc = open_dc({}, &vis);
        ExcludeClipRect(dc, 8, 8, 12, 12);
        MoveTo(dc, x0, y0);
        LineTo(dc, x1, y1);
        // The expected clip is rebuilt by hand from the visible region and the excluded square.
        // The DC origin is (0, 0), so both use the same coordinates.
        Region clip = vis;
        clip.subtract(Rect{8, 8, 12, 12});
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                // Inside the clip the pixels must be the very ones the whole line chose. A line
                // begun afresh at the clip's edge could round to other pixels on a slope.
                uint32_t expect = clip.contains(x, y) ? want[size_t(y) * 40 + x] : kGrey;
                ASSERT_EQ(px(x, y), expect) << "round " << round << " at " << x << "," << y;
            }
    }
}

TEST_F(Shapes, RectangleFramesItsBoxAndFillsInside)
{
    make_screen(20, 20, 24, kGrey);
    HDC dc = open_dc();
    Rectangle(dc, 3, 4, 10, 9);  // black pen, white brush
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            bool in_box = x >= 3 && x < 10 && y >= 4 && y < 9;
            // Right and bottom are exclusive, so the frame's last column is 9 and its last row 8.
            bool on_frame = in_box && (x == 3 || x == 9 || y == 4 || y == 8);
            uint32_t want = !in_box ? kGrey : on_frame ? kBlack : kWhite;
            ASSERT_EQ(px(x, y), want) << x << "," << y;
        }
    // A null pen leaves the figure a pixel smaller on the right and bottom.
    make_screen(20, 20, 24, kGrey);
    dc = open_dc();
    SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 3, 4, 10, 9);
    // The 7 by 5 box loses one column and one row, leaving x 3..9 and y 4..8.
    EXPECT_EQ(changed_pixels(kGrey).size(), size_t(6 * 4));
    EXPECT_EQ(px(3, 4), kWhite);
    EXPECT_EQ(px(8, 7), kWhite);
    EXPECT_EQ(px(9, 8), kGrey);
}

TEST_F(Shapes, EllipseStaysInsideItsBoxTouchingEverySide)
{
    for (auto [w, h] : {std::pair{21, 21}, {20, 11}, {7, 30}, {2, 2}, {3, 9}}) {
        make_screen(40, 40, 24, kGrey);
        HDC dc = open_dc();
        int l = 5, t = 4;
        Ellipse(dc, l, t, l + w, t + h);
        auto pts = changed_pixels(kGrey);
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        // The starting values lie outside the 40-pixel screen, so a figure that draws nothing
        // fails the side checks below.
        int minx = 99, maxx = -1, miny = 99, maxy = -1;
        for (auto [x, y] : pts) {
            minx = std::min(minx, x), maxx = std::max(maxx, x), miny = std::min(miny, y), maxy = std::max(maxy, y);
            // Symmetric about the box centre.
            EXPECT_TRUE(pts.count({2 * l + w - 1 - x, y}));
            // Mirrored positions add up to twice the start plus the size less one: with t 4 and h
            // 21, row 4 pairs with row 24.
            EXPECT_TRUE(pts.count({x, 2 * t + h - 1 - y}));
            // Frame pixels have a neighbour outside; the rest is brush.
            bool edge = !pts.count({x - 1, y}) || !pts.count({x + 1, y}) || !pts.count({x, y - 1}) ||
                        !pts.count({x, y + 1});
            // In the 2x2 box each pixel borders the outside, so no brush colour is expected there.
            EXPECT_EQ(px(x, y), edge ? kBlack : kWhite) << x << "," << y;
        }
        EXPECT_EQ(minx, l);
        EXPECT_EQ(maxx, l + w - 1);
        EXPECT_EQ(miny, t);
        EXPECT_EQ(maxy, t + h - 1);
    }
}

TEST_F(Shapes, InvertMixTwiceRestoresTheScreen)
{
    // Only the two edges meeting at (20, 20) cross the screen. The third runs about a thousand
    // pixels away, which tests the clipping of a very large figure.
    const POINT wedge[3] = {{20, 20}, {1020, 20}, {20, -980}};
    for (int depth : {24, 8}) {
        make_screen(48, 40, depth);
        scramble(11);
        auto before = snapshot();
        HDC dc = open_dc();
        IntersectClipRect(dc, 1, 1, 46, 38);
        // Inversion ignores the pen and brush colours. The figures overlap, but a pixel inverted k
        // times by one pass is inverted 2k times by two, so it must still come back.
        SetROP2(dc, R2_NOT);
        auto draw = [&] {
            Rectangle(dc, 4, 4, 30, 20);
            Ellipse(dc, 10, 8, 44, 36);
            Polygon(dc, wedge, 3);
            MoveTo(dc, 0, 39);
            LineTo(dc, 47, 0);
            RECT r{2, 30, 40, 35};
            InvertRect(dc, &r);
            DrawFocusRect(dc, &r);
        };
        draw();
        auto once = snapshot();
        // Without this check, drawing nothing at all would pass the comparison at the end.
        EXPECT_NE(once, before);
        if (depth == 8) {
            // The invert mix inverts palette indices.
            auto& s = platform::gdi::screen();
            // (4, 4) is the rectangle's corner and no other figure reaches it, so it is inverted
            // exactly once: index 10 would become 245.
            uint8_t was = uint8_t(before[size_t(4) * s.width + 4]);
            EXPECT_EQ(index_at(4, 4), uint8_t(255 - was));
        }
        draw();
        EXPECT_TRUE(platform::testing::same_pixels(snapshot(), before, 48)) << "depth " << depth;
    }
}

TEST_F(Shapes, FigureUnderInvertMixTouchesEachPixelOnce)
{
    // Frame and fill must not overlap, or the inverted frame would vanish:
    // the inverted figure must cover exactly what the painted figure covers.
    const POINT tri[3] = {{2, 2}, {27, 5}, {8, 26}};
    for (int figure = 0; figure < 3; ++figure) {
    // Each call draws one figure on a fresh black screen. Inverted black is white, the same as the
    // painted colour, so the two sets can be compared directly; a pixel inverted twice is black
    // again and drops out of its set.
    auto covered = [&](bool invert) {
        make_screen(30, 30, 24, kBlack);
        HDC dc = open_dc();
        if (invert) {
            SetROP2(dc, R2_NOT);
        } else {
            SelectObject(dc, GetStockObject(WHITE_PEN));
            SelectObject(dc, GetStockObject(WHITE_BRUSH));
        }
        if (figure == 0) Polygon(dc, tri, 3);
        if (figure == 1) Ellipse(dc, 3, 4, 23, 29);
        if (figure == 2) RoundRect(dc, 2, 3, 29, 28, 9, 7);
        return changed_pixels(kBlack);
    };
    auto painted = covered(false);
    // Two empty sets would also be equal, so a minimum size is required. The triangle has an area
    // of 291, which leaves some room above 250.
    EXPECT_GT(painted.size(), 250u);
    EXPECT_EQ(covered(true), painted) << "figure " << figure;
    if (figure == 0) {
        EXPECT_TRUE(painted.count({2, 2})) << "first vertex on the outline";
    }
    }
}

TEST_F(Shapes, PatternBrushIsAlignedToTheWindowOrigin)
{
    make_screen(40, 40, 24, kGrey);
    // An 8x8 monochrome pattern with one black dot at (0, 0); 1 bits are white.
    uint8_t rows[16];  // rows of two bytes, high bit leftmost
    for (auto& r : rows) r = 0xFF;
    // Clearing the top bit of the first byte makes the leftmost pixel of the top row black.
    // Monochrome rows are padded to two bytes, so row y starts at rows[2 * y].
    rows[0] = 0x7F;
    HBITMAP bm = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH brush = CreatePatternBrush(bm);
    DeleteObject(bm);  // the brush keeps its own copy
    HDC dc = open_dc(Point{3, 5});
    // Counted from the origin (3, 5), this covers the screen from 0 to 40 on both axes.
    RECT all{-3, -5, 37, 35};
    FillRect(dc, &all, brush);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Dots fall on columns 3, 11, 19, 27 and 35 and on rows 5, 13, 21, 29 and 37.
            bool dot = (x - 3) % 8 == 0 && (y - 5) % 8 == 0 && x >= 3 && y >= 5;
            ASSERT_EQ(px(x, y), dot ? kBlack : kWhite) << x << "," << y;
        }
    // The brush origin counts from the DC origin, so the dot moves to (3 + 2, 5 + 1), which is (5,
    // 6), and the refill must wipe out the old one at (3, 5).
    SetBrushOrg(dc, 2, 1);
    FillRect(dc, &all, brush);
    EXPECT_EQ(px(5, 6), kBlack);
    EXPECT_EQ(px(3, 5), kWhite);
    DeleteObject(brush);
}

TEST_F(Shapes, TinyTargetsAtTheirClipEdgesStayInside)
{
    // 1x1 and 3x2 bitmaps: every primitive, far larger than the target,
    // must write only inside it (the sanitizers catch any overrun).
    for (auto [w, h] : {std::pair{1, 1}, {3, 2}}) {
        make_screen(16, 16, 24, kGrey);
        HDC screen_dc = open_dc();
        HDC mem = CreateCompatibleDC(screen_dc);
        HBITMAP bm = CreateCompatibleBitmap(screen_dc, w, h);
        // The DC's own bitmap is kept so that it can be put back, which lets go of bm before it is
        // deleted.
        HGDIOBJ old = SelectObject(mem, bm);
        SelectObject(mem, GetStockObject(BLACK_BRUSH));
        RECT big{-100, -100, 100, 100};
        FillRect(mem, &big, (HBRUSH)GetStockObject(WHITE_BRUSH));
        Rectangle(mem, -5, -5, 50, 50);
        Ellipse(mem, -30, -30, 30, 30);
        const POINT fan[3] = {{0, 0}, {1000, 3}, {-7, 999}};
        Polygon(mem, fan, 3);
        MoveTo(mem, -1000, -1000);
        LineTo(mem, 1000, 1000);
        PatBlt(mem, -2, -2, 10, 10, DSTINVERT);
        TextOut(mem, -3, -6, "Wide text", 9);
        // This copy comes last and covers the whole target: target (0, 0) takes screen (1, 1),
        // which is grey. The final colour therefore checks only this copy; the calls before it are
        // there for where they write.
        BitBlt(mem, -4, -4, 20, 20, screen_dc, -3, -3, SRCCOPY);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) EXPECT_EQ(GetPixel(mem, x, y), RGB(128, 128, 128));
        // Column w is the first one outside the bitmap.
        EXPECT_EQ(GetPixel(mem, w, 0), CLR_INVALID);
        SelectObject(mem, old);
        DeleteObject(bm);
        DeleteDC(mem);
    }
}

TEST_F(Shapes, DisplayDcDrawsOnlyInsideItsVisibleRegion)
{
    make_screen(30, 30, 24, kGrey);
    Region vis(Rect{10, 10, 20, 20});
    vis.subtract(Rect{14, 14, 16, 16});
    // The visible region is given in screen coordinates, while drawing and the clip box count from
    // the origin (10, 10). Its 10..20 is therefore reported as 0..10.
    HDC dc = open_dc(Point{10, 10}, &vis);
    RECT r{-50, -50, 50, 50};
    FillRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(px(x, y), vis.contains(x, y) ? kBlack : kGrey) << x << "," << y;
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 10);
    // Moving the window moves origin and clip together.
    platform::gdi::set_display_dc_geometry(dc, Point{0, 0}, Region(Rect{0, 0, 5, 5}));
    // The new visible region ends at 5, exclusive: (4, 4) is its last pixel and (5, 5) must stay
    // untouched.
    SetPixel(dc, 4, 4, RGB(255, 255, 255));
    SetPixel(dc, 5, 5, RGB(255, 255, 255));
    EXPECT_EQ(px(4, 4), kWhite);
    EXPECT_EQ(px(5, 5), kGrey);
}

TEST_F(Shapes, SaveAndRestoreBringBackObjectsAndClip)
{
    make_screen(10, 10, 24, kGrey);
    HDC dc = open_dc();
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    // The pen, mix and clip are changed after the save, so they belong only to the current state
    // and the restore must undo all three.
    int level = SaveDC(dc);
    SelectObject(dc, red);
    SetROP2(dc, R2_XORPEN);
    IntersectClipRect(dc, 0, 0, 2, 2);
    DeleteObject(red);  // still selected: freed when let go
    MoveTo(dc, 0, 5);
    LineTo(dc, 9, 5);
    EXPECT_EQ(px(3, 5), kGrey) << "clipped away";
    // Restoring brings back the earlier pen and so releases the red one, whose deletion has been
    // waiting for that.
    EXPECT_TRUE(RestoreDC(dc, level));
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    MoveTo(dc, 0, 5);
    LineTo(dc, 9, 5);
    EXPECT_EQ(px(3, 5), kBlack) << "the default pen and no clip again";
    EXPECT_EQ(SelectObject(dc, red), 0) << "the deleted pen is gone once released";
}

TEST_F(Shapes, OriginsMoveDrawingAndClipRectanglesAreLogical)
{
    make_screen(30, 30, 24, kGrey);
    HDC dc = open_dc(Point{2, 3});
    SetWindowOrg(dc, 10, 10);
    SetViewportOrg(dc, 1, 0);
    // Logical (10, 10) is device (1, 0) of the DC, screen (3, 3).
    IntersectClipRect(dc, 10, 10, 15, 14);
    RECT r{0, 0, 100, 100};
    FillRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // The clip's logical 10..15 by 10..14 becomes 1..6 by 0..4 in the DC, then 3..8 by
            // 3..7 on the screen.
            bool in = x >= 3 && x < 8 && y >= 3 && y < 7;
            ASSERT_EQ(px(x, y), in ? kBlack : kGrey) << x << "," << y;
        }
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    // The clip box is converted back to logical units, so the numbers given to IntersectClipRect
    // return unchanged.
    EXPECT_EQ(box, (RECT{10, 10, 15, 14}));
    POINT p{12, 11};
    // LPtoDP applies the window and viewport origins but not the DC's place on the screen: 12 - 10
    // + 1 is 3 and 11 - 10 + 0 is 1.
    LPtoDP(dc, &p, 1);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 1);
    // A moved window keeps its own clip rectangle in window terms.
    platform::gdi::set_display_dc_geometry(dc, Point{12, 13}, Region(Rect{0, 0, 30, 30}));
    FillRect(dc, &r, (HBRUSH)GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(px(13, 13), kWhite);
    // From the new origin (12, 13) the clip covers 13..18 by 13..17, so (17, 16) is its last pixel
    // and column 18 is outside.
    EXPECT_EQ(px(17, 16), kWhite);
    EXPECT_EQ(px(18, 13), kGrey);
}

TEST_F(Shapes, CoordinatesWrapAtSixteenBits)
{
    make_screen(10, 10, 24, kGrey);
    HDC dc = open_dc();
    // Only the low 16 bits count, so 65538 becomes 2 and the line runs from 2 to 6.
    MoveTo(dc, 65536 + 2, 3);
    LineTo(dc, 65536 + 6, 3);
    for (int x = 2; x < 6; ++x) EXPECT_EQ(px(x, 3), kBlack) << x;
    EXPECT_EQ(GetCurrentPosition(dc), DWORD(6 | (3 << 16)));
    RECT r;
    SetRect(&r, 0, 0, 40000, 5);
    // 40000 - 65536 is -25536, which puts right before left and makes the rectangle empty.
    EXPECT_EQ(r.right, -25536);
    EXPECT_TRUE(IsRectEmpty(&r));
}

TEST_F(Shapes, EveryMixFollowsItsTruthTable)
{
    // The red bytes 0x33 and 0x0F between them hold all four pairings of a pen bit with a screen
    // bit, so two different mixes cannot give the same result.
    const uint32_t P = 0x33CC55, D = 0x0F0FF0, M = 0xFFFFFF;
    // The table is indexed by the mode number, which starts at 1, so the first slot is padding.
    // Masking with M drops the top byte that ~ sets. R2_XORPEN, for example, gives 0x3CC3A5.
    const uint32_t want[17] = {0,
                               0,                  // R2_BLACK
                               ~(P | D) & M,       // R2_NOTMERGEPEN
                               ~P & D,             // R2_MASKNOTPEN
                               ~P & M,             // R2_NOTCOPYPEN
                               P & ~D & M,         // R2_MASKPENNOT
                               ~D & M,             // R2_NOT
                               P ^ D,              // R2_XORPEN
                               ~(P & D) & M,       // R2_NOTMASKPEN
                               P & D,              // R2_MASKPEN
                               ~(P ^ D) & M,       // R2_NOTXORPEN
                               D,                  // R2_NOP
                               (~P | D) & M,       // R2_MERGENOTPEN
                               P,                  // R2_COPYPEN
                               (P | ~D) & M,       // R2_MERGEPENNOT
                               P | D,              // R2_MERGEPEN
                               M};                 // R2_WHITE
    for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
        make_screen(8, 4, 24, D);
        HDC dc = open_dc();
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(0x33, 0xCC, 0x55));
        HBRUSH brush = CreateSolidBrush(RGB(0x33, 0xCC, 0x55));
        SelectObject(dc, pen);
        SelectObject(dc, brush);
        // SetROP2 returns the previous mode, which also shows that a new DC starts with
        // R2_COPYPEN.
        EXPECT_EQ(SetROP2(dc, mode), R2_COPYPEN);
        MoveTo(dc, 0, 0);
        LineTo(dc, 8, 0);
        // The rectangle starts at row 1, clear of the line in row 0, so no tested pixel is mixed
        // twice. Its inside is 1..4 by 2..3, which makes (2, 2) a brush pixel.
        Rectangle(dc, 0, 1, 5, 4);  // frame by the pen, inside by the brush
        EXPECT_EQ(px(3, 0), want[mode]) << "mode " << mode << " line";
        EXPECT_EQ(px(2, 2), want[mode]) << "mode " << mode << " fill";
        EXPECT_EQ(px(6, 2), D);
        // Stock objects take the places of the pen and brush first, so the deletions below need
        // not wait for the DC to let go.
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(pen);
        DeleteObject(brush);
    }
}
