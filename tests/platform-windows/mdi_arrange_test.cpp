// Cascade, tile and icon rows of the MDI client.
#include <gtest/gtest.h>

#include "user/mdi_arrange.h"

using namespace platform::user;

// Checks the layout arithmetic on plain numbers, with no window made: each test passes counts or
// indexes with an area's size and compares the rectangles or heights that come back.
TEST(MdiArrange, CascadeStepsAndRestartsAtTheCorner)
{
    auto r = cascade(3, 600, 400, 24);
    ASSERT_EQ(r.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].left, 24 * i);
        EXPECT_EQ(r[i].top, 24 * i);
        // Each window gives up the steps of the whole run, (3 - 1) * 24 = 48, so the last one ends
        // exactly at the far corner.
        EXPECT_EQ(r[i].right - r[i].left, 600 - 48);
        EXPECT_EQ(r[i].bottom - r[i].top, 400 - 48);
    }
    // 200 / 24 + 1 = 9 windows per run; the 10th starts over.
    auto many = cascade(12, 600, 400, 24);
    EXPECT_EQ(many[8].left, 8 * 24);
    EXPECT_EQ(many[9].left, 0);
    EXPECT_EQ(many[11].top, 48);
    // A full run takes eight steps: 400 - 8 * 24 = 208, still at least half the height.
    EXPECT_GE(many[0].bottom - many[0].top, 200);
}

TEST(MdiArrange, TileCoversTheAreaWithoutOverlap)
{
    // Neither 601 nor 403 divides evenly by 2 to 10, so pixels lost in rounding would show in the
    // area sum.
    for (int count = 1; count <= 10; ++count) {
        for (bool horizontal : {false, true}) {
            auto r = tile(count, 601, 403, horizontal);
            ASSERT_EQ(static_cast<int>(r.size()), count);
            long area = 0;
            for (size_t i = 0; i < r.size(); ++i) {
                area += long(r[i].right - r[i].left) * (r[i].bottom - r[i].top);
                for (size_t j = 0; j < i; ++j) {
                    // Right and bottom are exclusive, so tiles that share an edge count as apart.
                    const bool apart = r[i].right <= r[j].left || r[j].right <= r[i].left ||
                                       r[i].bottom <= r[j].top || r[j].bottom <= r[i].top;
                    EXPECT_TRUE(apart) << count << " windows: " << i << " and " << j;
                }
            }
            EXPECT_EQ(area, 601L * 403) << count << " windows";
        }
    }
    // 3 windows: one column of three; 5: two columns, the second of three.
    auto three = tile(3, 600, 300, false);
    EXPECT_EQ(three[1].top, 100);
    EXPECT_EQ(three[1].right, 600);
    auto five = tile(5, 600, 300, false);
    // Tiles run down each column in turn: 0 and 1 are 150 high, 2 to 4 are 100.
    EXPECT_EQ(five[1].top, 150);
    EXPECT_EQ(five[2].left, 300);
    EXPECT_EQ(five[4].top, 200);
}

TEST(MdiArrange, IconsFillTheBottomRowFirst)
{
    const IconCell cell{76, 56};
    // 400 - 56 = 344; a second row starts at 400 - 2 * 56 = 288.
    EXPECT_EQ(icon_slot(0, 300, 400, cell).top, 344);
    EXPECT_EQ(icon_slot(2, 300, 400, cell).left, 152);
    const Rect fourth = icon_slot(3, 300, 400, cell);  // three per row
    EXPECT_EQ(fourth.left, 0);
    EXPECT_EQ(fourth.top, 288);
    EXPECT_EQ(icon_rows_height(0, 300, cell), 0);
    EXPECT_EQ(icon_rows_height(3, 300, cell), 56);
    EXPECT_EQ(icon_rows_height(4, 300, cell), 112);
}
