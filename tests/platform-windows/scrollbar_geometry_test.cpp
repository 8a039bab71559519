// Scroll bar arithmetic: thumb placement, hit testing and the position a
// dragged thumb stands for.
#include <gtest/gtest.h>

#include "platform/scrollbars.h"
#include "user/scrollbar_geometry.h"

using platform::user::ScrollBarLayout;
using platform::user::hit_part;
using platform::user::layout_scroll_bar;
using platform::user::ScrollPart;
using platform::user::position_from_thumb;

// Checks scroll bar arithmetic on plain numbers, with no window involved. layout_scroll_bar turns
// length, thickness, range and position into pixel offsets along the bar. hit_part and
// position_from_thumb then read such a layout back, giving the part under a pixel or the position
// under a thumb, and scroll_code_of turns a part into its message code.
TEST(ScrollBarGeometry, ThumbRidesTheTrackFromEndToEnd)
{
    // 200 long, 17 thick: arrows 0..17 and 183..200, thumb travel 166 - 17 = 149.
    struct Case {
        int min, max, pos, thumb_start;
    } cases[] = {
        {0, 100, 0, 17},      {0, 100, 100, 166},  {0, 100, 50, 17 + 74},
        {0, 100, -5, 17},     {0, 100, 500, 166},  {100, 0, 100, 166},  // inverted range
        {-50, 50, 0, 17 + 74}};
    // Positions are held inside the range and fractions of a pixel are cut: 50 of 0..100 gives 50
    // * 149 / 100 = 74.5, so the thumb starts at 17 + 74. In the range 100..0 the larger value
    // still lies at the far end, 166.
    for (const Case& c : cases) {
        const ScrollBarLayout bar = layout_scroll_bar(200, 17, c.min, c.max, c.pos);
        EXPECT_EQ(bar.thumb_size, 17);
        EXPECT_EQ(bar.thumb_start, c.thumb_start) << c.min << ".." << c.max << " at " << c.pos;
    }
}

TEST(ScrollBarGeometry, NoThumbWithoutRangeOrRoom)
{
    // Equal ends leave nothing to scroll; a thumb size of 0 is how the layout says so.
    EXPECT_EQ(layout_scroll_bar(200, 17, 0, 0, 0).thumb_size, 0);
    EXPECT_EQ(layout_scroll_bar(40, 17, 0, 10, 5).thumb_size, 0);  // track 6 pixels: no room
    const ScrollBarLayout tiny = layout_scroll_bar(20, 17, 0, 10, 5);     // arrows squeezed to half each
    EXPECT_EQ(tiny.arrow, 10);
    // Two arrows of 17 do not fit in 20 pixels, so they meet in the middle with no page area
    // between: 9 is the last pixel of one, 10 the first of the other.
    EXPECT_EQ(hit_part(tiny, 9), ScrollPart::line_up);
    EXPECT_EQ(hit_part(tiny, 10), ScrollPart::line_down);
}

TEST(ScrollBarGeometry, HitPartsInOrderAlongTheBar)
{
    const ScrollBarLayout bar = layout_scroll_bar(200, 17, 0, 100, 50);  // thumb 91..108
    struct Case {
        int along;
        ScrollPart part;
    } cases[] = {{-1, ScrollPart::none},        {0, ScrollPart::line_up},    {16, ScrollPart::line_up},
                 {17, ScrollPart::page_up},     {90, ScrollPart::page_up},   {91, ScrollPart::thumb},
                 {107, ScrollPart::thumb},      {108, ScrollPart::page_down}, {182, ScrollPart::page_down},
                 {183, ScrollPart::line_down},  {199, ScrollPart::line_down}, {200, ScrollPart::none}};
    // Each part owns its first pixel but not its end: the thumb 91..108 takes 91 to 107, and 108
    // already pages down.
    for (const Case& c : cases) EXPECT_EQ(hit_part(bar, c.along), c.part) << c.along;
}

TEST(ScrollBarGeometry, DraggedThumbMapsBackToItsPosition)
{
    const ScrollBarLayout bar = layout_scroll_bar(200, 17, 0, 106, 0);
    // Every position survives the round trip through the thumb's pixel.
    for (int pos = 0; pos <= 106; ++pos) {
        const ScrollBarLayout at = layout_scroll_bar(200, 17, 0, 106, pos);
        const int back = position_from_thumb(bar, 0, 106, at.thumb_start);
        // Whole pixels cost up to one position: position 1 lies 149 / 106 = 1.4 pixels down the
        // travel, and pixel 1 stands for 0.7 of a position.
        EXPECT_LE(std::abs(back - pos), 1) << pos;  // 149 pixels for 107 positions
    }
    EXPECT_EQ(position_from_thumb(bar, 0, 106, -40), 0);
    EXPECT_EQ(position_from_thumb(bar, 0, 106, 400), 106);
    // The range comes from the arguments, not from the layout, which was made for 0..106.
    // track_end lies beyond the last place a thumb can start, so the answer stops at 20.
    EXPECT_EQ(position_from_thumb(bar, 10, 20, bar.track_end), 20);
}

TEST(ScrollBarGeometry, PartsSendTheirCodes)
{
    EXPECT_EQ(platform::user::scroll_code_of(ScrollPart::line_up), SB_LINEUP);
    EXPECT_EQ(platform::user::scroll_code_of(ScrollPart::line_down), SB_LINEDOWN);
    EXPECT_EQ(platform::user::scroll_code_of(ScrollPart::page_up), SB_PAGEUP);
    EXPECT_EQ(platform::user::scroll_code_of(ScrollPart::page_down), SB_PAGEDOWN);
    EXPECT_EQ(platform::user::scroll_code_of(ScrollPart::thumb), SB_THUMBTRACK);
}
