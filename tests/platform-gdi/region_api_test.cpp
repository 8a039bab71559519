// Region handles and the DC's clip region through the classic calls: the
// kinds they answer, copies versus references, and clipping by a region.
#include "gdi_fixture.h"

using namespace gdi_test;

namespace {

// Region handles are built, combined and selected here, then checked in one of two ways: against
// kinds and boxes worked out by hand, or pixel by pixel against what a brush painted. The
// combining test needs no screen, while the others call make_screen before open_dc and read the
// result back with px. Each test deletes the region handles it made.
class RegionCalls : public ScreenTest {};

}  // namespace

TEST_F(RegionCalls, CombineAnswersTheKindOfItsResult)
{
    HRGN a = CreateRectRgn(0, 0, 10, 10);
    HRGN b = CreateRectRgn(5, 5, 15, 15);
    HRGN far_away = CreateRectRgn(20, 20, 30, 30);
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    // The kind is expected from both CombineRgn and GetRgnBox, and box is left, top, right,
    // bottom. AND keeps 5..10 on both axes, the larger start and the smaller end. XOR loses that
    // square, yet its box still spans 0..15.
    struct Case {
        HRGN x, y;
        int mode, kind;
        int box[4];
    } cases[] = {
        {a, b, RGN_AND, SIMPLEREGION, {5, 5, 10, 10}},
        {a, b, RGN_OR, COMPLEXREGION, {0, 0, 15, 15}},
        {a, b, RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}},
        {a, b, RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}},
        {a, 0, RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}},
        {a, far_away, RGN_AND, NULLREGION, {0, 0, 0, 0}},
        {a, a, RGN_DIFF, NULLREGION, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CombineRgn(out, c.x, c.y, c.mode), c.kind) << "mode " << c.mode;
        RECT box;
        EXPECT_EQ(GetRgnBox(out, &box), c.kind);
        EXPECT_EQ(box.left, c.box[0]);
        EXPECT_EQ(box.top, c.box[1]);
        EXPECT_EQ(box.right, c.box[2]);
        EXPECT_EQ(box.bottom, c.box[3]);
    }
    EXPECT_EQ(CombineRgn(out, a, 0, RGN_AND), ERROR) << "a missing operand";
    EXPECT_EQ(CombineRgn(out, a, b, 9), ERROR);

    CombineRgn(out, a, b, RGN_XOR);
    EXPECT_TRUE(PtInRegion(out, 2, 2));
    EXPECT_FALSE(PtInRegion(out, 7, 7));
    EXPECT_TRUE(PtInRegion(out, 14, 14));
    // The probe lies wholly in the 5..10 square that XOR removed, so a test against the bounding
    // box alone would wrongly answer TRUE.
    RECT probe{6, 6, 9, 9};
    EXPECT_FALSE(RectInRegion(out, &probe));
    EXPECT_EQ(OffsetRgn(out, 100, 0), COMPLEXREGION);
    EXPECT_TRUE(PtInRegion(out, 102, 2));
    SetRectRgn(out, 3, 3, 1, 1);  // corners in any order
    EXPECT_TRUE(PtInRegion(out, 1, 2));
    HRGN same = CreateRectRgn(1, 1, 3, 3);
    EXPECT_TRUE(EqualRgn(out, same));
    for (HRGN r : {a, b, far_away, out, same}) EXPECT_TRUE(DeleteObject(r));
    // No region is made between the deletion and this call, so the old handle cannot have been
    // given out again.
    EXPECT_FALSE(PtInRegion(a, 1, 1)) << "a deleted region is gone";
}

TEST_F(RegionCalls, SelectClipRgnTakesACopyAndClipsToIt)
{
    make_screen(20, 20, 24, kGrey);
    HDC dc = open_dc(Point{4, 4});
    HRGN ring = CreateRectRgn(0, 0, 10, 10);
    HRGN hole = CreateRectRgn(3, 3, 7, 7);
    CombineRgn(ring, ring, hole, RGN_DIFF);
    EXPECT_EQ(SelectClipRgn(dc, ring), COMPLEXREGION);
    SetRectRgn(ring, 0, 0, 1, 1);  // later changes to the region do not count
    RECT all{-10, -10, 30, 30};
    FillRect(dc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // Region coordinates count from the DC origin (4, 4): the ring's 0..10 lands on 4..14
            // and the hole's 3..7 on 7..11.
            bool in = x >= 4 && x < 14 && y >= 4 && y < 14 && !(x >= 7 && x < 11 && y >= 7 && y < 11);
            ASSERT_EQ(px(x, y), in ? kBlack : kGrey) << x << "," << y;
        }
    // PtVisible takes DC coordinates, so (4, 4) is in the hole and (2, 2) on the ring.
    EXPECT_FALSE(PtVisible(dc, 4, 4));
    EXPECT_TRUE(PtVisible(dc, 2, 2));
    EXPECT_EQ(SelectClipRgn(dc, 0), SIMPLEREGION) << "back to the whole visible region";
    EXPECT_TRUE(PtVisible(dc, 4, 4));
    DeleteObject(ring);
    DeleteObject(hole);
}

TEST_F(RegionCalls, EllipticAndPolygonRegionsMatchTheFilledFigures)
{
    // A region made from a figure holds the pixels the brush would fill with a null pen.
    make_screen(40, 40, 24, kGrey);
    HDC dc = open_dc();
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    const POINT tri[3] = {{3, 2}, {35, 9}, {12, 37}};
    Polygon(dc, tri, 3);
    HRGN poly = CreatePolygonRgn(tri, 3, ALTERNATE);
    // The box ends at 26 and 19, one less than the ellipse drawn below, so both cover the same
    // pixels. The polygon needs no such allowance.
    HRGN ellipse = CreateEllipticRgn(5, 6, 26, 19);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(PtInRegion(poly, x, y) != 0, px(x, y) == kBlack) << x << "," << y;
    make_screen(40, 40, 24, kGrey);
    Ellipse(dc, 5, 6, 27, 20);  // a null pen makes the figure one pixel smaller
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(PtInRegion(ellipse, x, y) != 0, px(x, y) == kBlack) << x << "," << y;
    DeleteObject(poly);
    DeleteObject(ellipse);
}
