// The zoom arithmetic of image windows: the factors, the zoomed paint's
// rectangle, scroll steps and maxima, the thumbnail's zoom and the menu items.
#include <gtest/gtest.h>

#include "platform/messages.h"
#include "zoom.h"

namespace planespec {
namespace {

// Pins down the integer arithmetic between an image window's client pixels and picture pixels,
// with literal expected values and no window. One signed code drives it: zoom n draws an image
// pixel n screen pixels wide, while -n puts n image pixels on one screen pixel. zoom_factors turns
// the code into the operand of both conversions, and the paint, scroll and thumbnail cases use the
// same code. The tests share no state, so their order does not matter.
TEST(ZoomFactors, MagnifyDividesClientDistancesReduceMultipliesThem)
{
    EXPECT_EQ(client_to_image(100, zoom_factors(4)), 25);
    EXPECT_EQ(client_to_image(100, zoom_factors(-4)), 400) << "a 100-pixel window shows 400 columns at 4:1";
    EXPECT_EQ(client_to_image(100, zoom_factors(1)), 100);
    EXPECT_EQ(image_to_client(4, zoom_factors(-4)), 1) << "a line step of 4 columns is 1 screen pixel";
    EXPECT_EQ(image_to_client(-7, zoom_factors(-4)), -1) << "divisions truncate toward zero";
    // A picture 4096 wide at 1:16 is 65536 screen pixels: it must not wrap to 0.
    EXPECT_EQ(image_to_client(4096, zoom_factors(16)), 65536);
}

TEST(ZoomMenu, EveryZoomCodeHasOneItemAndBack)
{
    for (int16_t z = -16; z <= 16; ++z) {
        // Of the three ways to write 1:1, only code 1 has an item, so 0 and -1 are left out of the
        // round trip.
        if (z == 0 || z == -1) continue;
        const int command = zoom_menu_command(z);
        EXPECT_EQ(zoom_of_command(command), z) << "zoom " << z;
    }
    EXPECT_EQ(zoom_menu_command(1), 101);
    EXPECT_EQ(zoom_menu_command(2), 102);
    EXPECT_EQ(zoom_menu_command(16), 116);
    // Magnifying items are 100 + z and reducing ones 120 - z, so -2 gives 122 and -16 gives 136.
    EXPECT_EQ(zoom_menu_command(-2), 122);
    EXPECT_EQ(zoom_menu_command(-16), 136);
    EXPECT_EQ(zoom_of_command(117), 0);
    // 121 is where -1 would fall; like other numbers outside both runs it yields 0.
    EXPECT_EQ(zoom_of_command(121), 0);
    EXPECT_EQ(zoom_of_command(151), 0);
}

TEST(ZoomedPaint, MagnifiedUpdatesStartOnAPixelBorderAndStayInsideThePicture)
{
    // want lists x0, y0, w, h in image pixels, then dx, dy in client pixels.
    struct Case {
        RECT update;
        int16_t zoom, sx, sy, W, H;
        paintrequest want;
    };
    // At -4, client x 10 is 40 columns, plus scroll 8 gives x0 = 48. At 2, 64 pixels ask for 32
    // columns, but only 128 - 100 = 28 remain.
    const Case cases[] = {
        // At 1:4 a rectangle at (9, 5) is painted from (8, 4); from there 13 x 18
        // screen pixels are 3 x 4 whole image pixels and one partial pixel each way.
        {{9, 5, 21, 22}, 4, 0, 0, 256, 256, {2, 1, 4, 5, 8, 4}},
        {{9, 5, 20, 20}, 4, 0, 0, 256, 256, {2, 1, 3, 4, 8, 4}},
        {{0, 0, 300, 300}, 1, 0, 0, 256, 256, {0, 0, 256, 256, 0, 0}},
        {{10, 20, 110, 70}, -4, 8, 12, 1024, 1024, {48, 92, 400, 200, 10, 20}},
        {{0, 0, 64, 64}, 2, 100, 100, 128, 128, {100, 100, 28, 28, 0, 0}},
        // Beyond the right edge: a negative width, which the drawing refuses.
        {{300, 0, 320, 10}, 1, 0, 0, 256, 256, {300, 0, -44, 10, 300, 0}},
    };
    for (const Case& c : cases) {
        const paintrequest r = zoomed_paint_area(c.update, c.zoom, c.sx, c.sy, c.W, c.H);
        EXPECT_EQ(r.x0, c.want.x0);
        EXPECT_EQ(r.y0, c.want.y0);
        EXPECT_EQ(r.w, c.want.w);
        EXPECT_EQ(r.h, c.want.h);
        EXPECT_EQ(r.dx, c.want.dx);
        EXPECT_EQ(r.dy, c.want.dy);
    }
}

TEST(Scrolling, StepsOfFourAndSixteenWithinTheRangeAndTheThumbOnMultiplesOfFour)
{
    struct Case {
        int code;
        int16_t position, maximum, thumb, want;
    };
    // Line and page results are clamped: 98 + 4 stops at 100 and 3 - 4 at 0.
    const Case cases[] = {
        {SB_LINEUP, 10, 100, 0, 6},     {SB_LINEUP, 3, 100, 0, 0},      {SB_LINEDOWN, 10, 100, 0, 14},
        {SB_LINEDOWN, 98, 100, 0, 100}, {SB_PAGEUP, 20, 100, 0, 4},     {SB_PAGEUP, 15, 100, 0, 0},
        {SB_PAGEDOWN, 20, 100, 0, 36},  {SB_PAGEDOWN, 90, 100, 0, 100}, {SB_THUMBPOSITION, 0, 300, 203, 200},
        {SB_THUMBTRACK, 0, 300, 7, 4},  {SB_ENDSCROLL, 33, 100, 0, 33},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scroll_target(c.code, c.position, c.maximum, c.thumb), c.want) << "code " << c.code;
}

TEST(Scrolling, MaximumIsWhatDoesNotFit)
{
    EXPECT_EQ(scroll_maximum(256, 300, zoom_factors(1)), 0);
    EXPECT_EQ(scroll_maximum(256, 300, zoom_factors(2)), 106);
    // 283 / 2 truncates to 141 visible pixels, leaving 256 - 141 = 115; a half-shown pixel counts
    // as hidden.
    EXPECT_EQ(scroll_maximum(256, 283, zoom_factors(2)), 115);
    EXPECT_EQ(scroll_maximum(1000, 100, zoom_factors(-4)), 600);
}

TEST(Thumbnail, ReducesByTheRoundedUpFactorAndCentres)
{
    EXPECT_EQ(icon_zoom(32, 32, 256, 256), -8);
    const POINT at = icon_origin(32, 32, 256, 256, -8);
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 0);

    // 300 / 32 rounds up to 10 and 200 / 32 to 7; the larger reduction makes both sides fit.
    EXPECT_EQ(icon_zoom(32, 32, 300, 200), -10);
    const POINT centred = icon_origin(32, 32, 300, 200, -10);
    EXPECT_EQ(centred.x, 1);   // 16 - 30 / 2
    EXPECT_EQ(centred.y, 6);   // 16 - 20 / 2

    EXPECT_EQ(icon_zoom(32, 32, 32, 32), -1) << "as wide as the icon: drawn 1:1";
    EXPECT_EQ(icon_zoom(32, 32, 8, 16), 2) << "small pictures are magnified by the smaller factor";
}

}  // namespace
}  // namespace planespec
