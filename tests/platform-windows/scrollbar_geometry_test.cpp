// Scroll bar arithmetic: thumb placement, hit testing and the position a
// dragged thumb stands for.
#include <gtest/gtest.h>

#include "platform/scrollbars.h"
#include "user/scrollbar_geometry.h"

using platform::scroll::BarLayout;
using platform::scroll::hit_part;
using platform::scroll::layout_bar;
using platform::scroll::Part;
using platform::scroll::position_from_thumb;

TEST(ScrollBarGeometry, ThumbRidesTheTrackFromEndToEnd)
{
    // 200 long, 17 thick: arrows 0..17 and 183..200, thumb travel 166 - 17 = 149.
    struct Case {
        int min, max, pos, thumb_start;
    } cases[] = {
        {0, 100, 0, 17},      {0, 100, 100, 166},  {0, 100, 50, 17 + 74},
        {0, 100, -5, 17},     {0, 100, 500, 166},  {100, 0, 100, 166},  // inverted range
        {-50, 50, 0, 17 + 74}};
    for (const Case& c : cases) {
        const BarLayout bar = layout_bar(200, 17, c.min, c.max, c.pos);
        EXPECT_EQ(bar.thumb_size, 17);
        EXPECT_EQ(bar.thumb_start, c.thumb_start) << c.min << ".." << c.max << " at " << c.pos;
    }
}

TEST(ScrollBarGeometry, NoThumbWithoutRangeOrRoom)
{
    EXPECT_EQ(layout_bar(200, 17, 0, 0, 0).thumb_size, 0);
    EXPECT_EQ(layout_bar(40, 17, 0, 10, 5).thumb_size, 0);  // track 6 pixels: no room
    const BarLayout tiny = layout_bar(20, 17, 0, 10, 5);     // arrows squeezed to half each
    EXPECT_EQ(tiny.arrow, 10);
    EXPECT_EQ(hit_part(tiny, 9), Part::line_up);
    EXPECT_EQ(hit_part(tiny, 10), Part::line_down);
}

TEST(ScrollBarGeometry, HitPartsInOrderAlongTheBar)
{
    const BarLayout bar = layout_bar(200, 17, 0, 100, 50);  // thumb 91..108
    struct Case {
        int along;
        Part part;
    } cases[] = {{-1, Part::none},        {0, Part::line_up},    {16, Part::line_up},
                 {17, Part::page_up},     {90, Part::page_up},   {91, Part::thumb},
                 {107, Part::thumb},      {108, Part::page_down}, {182, Part::page_down},
                 {183, Part::line_down},  {199, Part::line_down}, {200, Part::none}};
    for (const Case& c : cases) EXPECT_EQ(hit_part(bar, c.along), c.part) << c.along;
}

TEST(ScrollBarGeometry, DraggedThumbMapsBackToItsPosition)
{
    const BarLayout bar = layout_bar(200, 17, 0, 106, 0);
    // Every position survives the round trip through the thumb's pixel.
    for (int pos = 0; pos <= 106; ++pos) {
        const BarLayout at = layout_bar(200, 17, 0, 106, pos);
        const int back = position_from_thumb(bar, 0, 106, at.thumb_start);
        EXPECT_LE(std::abs(back - pos), 1) << pos;  // 149 pixels for 107 positions
    }
    EXPECT_EQ(position_from_thumb(bar, 0, 106, -40), 0);
    EXPECT_EQ(position_from_thumb(bar, 0, 106, 400), 106);
    EXPECT_EQ(position_from_thumb(bar, 10, 20, bar.track_end), 20);
}

TEST(ScrollBarGeometry, PartsSendTheirCodes)
{
    EXPECT_EQ(platform::scroll::scroll_code_of(Part::line_up), SB_LINEUP);
    EXPECT_EQ(platform::scroll::scroll_code_of(Part::line_down), SB_LINEDOWN);
    EXPECT_EQ(platform::scroll::scroll_code_of(Part::page_up), SB_PAGEUP);
    EXPECT_EQ(platform::scroll::scroll_code_of(Part::page_down), SB_PAGEDOWN);
    EXPECT_EQ(platform::scroll::scroll_code_of(Part::thumb), SB_THUMBTRACK);
}
