// Window scroll bars as a user works them: arrows that repeat while held, page
// areas, the thumb dragged (SB_THUMBTRACK while moving, SB_THUMBPOSITION with
// the final position on release), SB_ENDSCROLL at the end of every press, and a
// bar that comes and goes with its range, changing the client area.
#include <gtest/gtest.h>

#include "user/scrollbar_geometry.h"
#include "windows_program.h"

using namespace windows_test;

namespace {

struct ScrollFixture : Fixture {
    HWND bars = 0;

    ScrollFixture()
    {
        logged = {WM_VSCROLL, WM_HSCROLL, WM_SIZE};
        call([&] {
            bars = CreateWindow("TestPlain", "Bars", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 100,
                                80, 300, 240, 0, 0, instance, nullptr);
            SetScrollRange(bars, SB_VERT, 0, 100, FALSE);
            SetScrollRange(bars, SB_HORZ, 0, 50, FALSE);
        });
        clear_log();
    }

    // The vertical bar's rectangle on the screen: right of the client area, its height.
    RECT vbar()
    {
        const RECT c = driver.client_rect(bars);
        return RECT{c.right, static_cast<int16_t>(c.top - 1), static_cast<int16_t>(c.right + GetSystemMetrics(SM_CXVSCROLL)),
                    static_cast<int16_t>(c.bottom + 1)};
    }

    std::vector<std::pair<int, int>> codes(UINT message)
    {
        std::vector<std::pair<int, int>> out;
        for (const Logged& l : of(bars, message)) {
            EXPECT_EQ(HIWORD(l.lParam), 0) << "a window bar names no control";
            out.emplace_back(l.wParam, static_cast<int16_t>(LOWORD(l.lParam)));
        }
        return out;
    }
};

}  // namespace

TEST(ScrollBarUi, ArrowsAndPagesSendTheirCodesAndRepeatWhileHeld)
{
    ScrollFixture f;
    const RECT bar = f.vbar();
    const int x = (bar.left + bar.right) / 2;
    f.driver.click(x, bar.bottom - 5);  // the down arrow
    EXPECT_EQ(f.codes(WM_VSCROLL), (std::vector<std::pair<int, int>>{{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}));

    f.clear_log();
    f.driver.click(x, bar.top + 5);  // the up arrow
    f.driver.click(x, bar.bottom - 40);  // below the thumb (at 0): page down
    EXPECT_EQ(f.codes(WM_VSCROLL), (std::vector<std::pair<int, int>>{
                                       {SB_LINEUP, 0}, {SB_ENDSCROLL, 0}, {SB_PAGEDOWN, 0}, {SB_ENDSCROLL, 0}}));

    // Held: one at the press, then repeats after the first delay.
    f.clear_log();
    f.driver.button_down(x, bar.bottom - 5);
    EXPECT_EQ(f.codes(WM_VSCROLL).size(), 1u);
    f.driver.advance(300);
    EXPECT_EQ(f.codes(WM_VSCROLL).size(), 1u);
    f.driver.advance(400);
    const size_t repeated = f.codes(WM_VSCROLL).size();
    EXPECT_GE(repeated, 3u);
    f.driver.button_up(x, bar.bottom - 5);
    const auto all_codes = f.codes(WM_VSCROLL);
    ASSERT_EQ(all_codes.size(), repeated + 1);
    for (size_t i = 0; i < repeated; ++i) EXPECT_EQ(all_codes[i].first, SB_LINEDOWN);
    EXPECT_EQ(all_codes.back().first, SB_ENDSCROLL);
}

TEST(ScrollBarUi, DraggedThumbReportsTrackThenPosition)
{
    ScrollFixture f;
    const RECT bar = f.vbar();
    const int x = (bar.left + bar.right) / 2;
    const int thickness = GetSystemMetrics(SM_CXVSCROLL);
    const int top_of_thumb = bar.top + thickness;  // position 0
    const POINT from{static_cast<int16_t>(x), static_cast<int16_t>(top_of_thumb + thickness / 2)};
    // Halfway down the travel: position 50 of 0..100.
    const int travel = (bar.bottom - bar.top) - 3 * thickness;
    const POINT to{static_cast<int16_t>(x), static_cast<int16_t>(from.y + travel / 2)};
    f.driver.drag(from, to, 0, 5);

    const auto c = f.codes(WM_VSCROLL);
    ASSERT_GE(c.size(), 3u);
    int last = -1;
    size_t i = 0;
    for (; i < c.size() && c[i].first == SB_THUMBTRACK; ++i) {
        EXPECT_GT(c[i].second, last);  // moving down, the position only grows
        last = c[i].second;
    }
    EXPECT_GE(i, 2u);
    ASSERT_EQ(c.size(), i + 2);
    EXPECT_EQ(c[i].first, SB_THUMBPOSITION);
    EXPECT_EQ(c[i].second, last);
    EXPECT_NEAR(last, 50, 1);
    EXPECT_EQ(c[i + 1].first, SB_ENDSCROLL);
    // The program did not set the position: the bar keeps its own.
    int pos = -1;
    f.call([&] { pos = GetScrollPos(f.bars, SB_VERT); });
    EXPECT_EQ(pos, 0);
}

TEST(ScrollBarUi, EmptyRangeHidesTheBarAndGrowsTheClientArea)
{
    ScrollFixture f;
    const RECT before = f.driver.client_rect(f.bars);
    f.call([&] { SetScrollRange(f.bars, SB_VERT, 0, 0, TRUE); });
    const RECT hidden = f.driver.client_rect(f.bars);
    EXPECT_EQ(hidden.right - hidden.left, before.right - before.left + GetSystemMetrics(SM_CXVSCROLL) - 1);
    const auto sizes = of(f.bars, WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(LOWORD(sizes[0].lParam), hidden.right - hidden.left);
    LONG style = 0;
    f.call([&] { style = GetWindowLong(f.bars, GWL_STYLE); });
    EXPECT_FALSE(style & WS_VSCROLL);

    // ShowScrollBar brings it back, narrowing the client area again.
    f.clear_log();
    f.call([&] { ShowScrollBar(f.bars, SB_VERT, TRUE); });
    EXPECT_EQ(f.driver.client_rect(f.bars).right, before.right);
    EXPECT_EQ(of(f.bars, WM_SIZE).size(), 1u);
    f.call([&] { ShowScrollBar(f.bars, SB_BOTH, FALSE); });
    const RECT none = f.driver.client_rect(f.bars);
    EXPECT_GT(none.bottom, before.bottom);
}

TEST(ScrollBarApi, PositionsAndRanges)
{
    ScrollFixture f;
    f.call([&] {
        EXPECT_EQ(SetScrollPos(f.bars, SB_VERT, 40, TRUE), 0);
        EXPECT_EQ(SetScrollPos(f.bars, SB_VERT, 500, FALSE), 40);  // answers the previous one
        EXPECT_EQ(GetScrollPos(f.bars, SB_VERT), 100);                // kept inside the range
        SetScrollRange(f.bars, SB_VERT, 10, 60, TRUE);
        EXPECT_EQ(GetScrollPos(f.bars, SB_VERT), 60);
        int16_t lo = -1, hi = -1;
        GetScrollRange(f.bars, SB_VERT, &lo, &hi);
        EXPECT_EQ(lo, 10);
        EXPECT_EQ(hi, 60);
        SetScrollPos(f.bars, SB_VERT, -5, TRUE);
        EXPECT_EQ(GetScrollPos(f.bars, SB_VERT), 10);
        EXPECT_EQ(GetScrollPos(f.bars, 7), 0);  // no such bar
        EXPECT_TRUE(EnableScrollBar(f.bars, SB_VERT, ESB_DISABLE_BOTH));
        EXPECT_FALSE(EnableScrollBar(f.bars, SB_VERT, ESB_DISABLE_BOTH));
    });
    // Both arrows disabled: a press sends nothing.
    const RECT bar = f.vbar();
    f.driver.click((bar.left + bar.right) / 2, bar.bottom - 5);
    EXPECT_TRUE(f.codes(WM_VSCROLL).empty());
}
