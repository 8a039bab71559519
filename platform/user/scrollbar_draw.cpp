// Drawing a scroll bar: a black outline, two 3-D arrow buttons, the grey
// track, and the thumb as a 3-D square between black lines; a page area held
// down is shown inverted, a pressed arrow flat.
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/scrollbars.h"
#include "platform/user.h"
#include "user/frame_draw.h"
#include "user/nonclient_state.h"
#include "user/scrollbar_geometry.h"
#include "user/scrollbar_track.h"
#include "user/window.h"

namespace platform::user {

namespace {

// Along / across coordinates turned into a rectangle of the bar.
gdi::Rect span(const gdi::Rect& bar, bool vertical, int a0, int a1, int c0, int c1)
{
    // Lets one drawing routine serve both directions. For a vertical bar at left 100, top 20, the
    // span 0..16 along and 1..15 across becomes left 101, top 20, right 115, bottom 36.
    if (vertical) return gdi::Rect{bar.left + c0, bar.top + a0, bar.left + c1, bar.top + a1};
    return gdi::Rect{bar.left + a0, bar.top + c0, bar.left + a1, bar.top + c1};
}

// Paints from back to front: track, outline, arrows, then the thumb with its lines. Later steps
// draw over earlier ones, so the order matters.
void draw(HDC dc, const gdi::Rect& r, bool vertical, const user::BarState& s, bool disabled_bar,
          ScrollPart pressed, int drag_thumb)
{
    const int length = vertical ? r.bottom - r.top : r.right - r.left;
    const int across = vertical ? r.right - r.left : r.bottom - r.top;
    if (length <= 0 || across <= 0) return;
    ScrollBarLayout L = layout_scroll_bar(length, across, s.min, s.max, s.pos);
    // During a drag the thumb is drawn at the dragged start instead of the place computed from the
    // stored position.
    if (drag_thumb >= 0 && L.thumb_size > 0) L.thumb_start = drag_thumb;
    // With both arrows disabled the thumb goes too, and so does the inverted page area, since both
    // are drawn after the return below.
    const bool no_thumb = disabled_bar || (s.disabled & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH;

    user::fill(dc, span(r, vertical, L.track_start, L.track_end, 1, across - 1), COLOR_SCROLLBAR);
    user::frame(dc, r, COLOR_WINDOWFRAME);

    struct ArrowPart {
        int a0, a1;
        ScrollPart part;
        user::Direction dir;
        bool off;
    } arrows[] = {
        {0, L.arrow, ScrollPart::line_up, vertical ? user::Direction::up : user::Direction::left,
         disabled_bar || (s.disabled & ESB_DISABLE_LTUP)},
        {length - L.arrow, length, ScrollPart::line_down, vertical ? user::Direction::down : user::Direction::right,
         disabled_bar || (s.disabled & ESB_DISABLE_RTDN)},
    };
    for (const ArrowPart& a : arrows) {
        // The face is inset by one pixel at each end, so an arrow less than three pixels long
        // would have no face left.
        if (a.a1 - a.a0 < 3) continue;
        const gdi::Rect face = span(r, vertical, a.a0 + 1, a.a1 - 1, 1, across - 1);
        const bool down = pressed == a.part;
        user::button_face(dc, face, down);
        // A quarter of the button's smaller side, but at least 2: a 16 pixel button gets 4, a 6
        // pixel one gets 2.
        const int size = std::max(std::min(a.a1 - a.a0, across) / 4, 2);
        user::arrow(dc, face, a.dir, size, a.off ? COLOR_GRAYTEXT : COLOR_BTNTEXT, down ? 1 : 0);
        // The dividing line lies on the arrow's edge towards the track: the last pixel of the
        // first arrow, the first pixel of the second.
        if (a.part == ScrollPart::line_up) {
            const gdi::Rect line = span(r, vertical, a.a1 - 1, a.a1, 0, across);
            user::fill(dc, line, COLOR_WINDOWFRAME);
        } else {
            user::fill(dc, span(r, vertical, a.a0, a.a0 + 1, 0, across), COLOR_WINDOWFRAME);
        }
    }
    if (no_thumb || L.thumb_size == 0) return;

    const int t0 = L.thumb_start, t1 = L.thumb_start + L.thumb_size;
    // The page areas leave out the lines beside the thumb. A thumb at 40 of size 16 has its lines
    // at 39 and 56, so the first area ends before 39 and the second starts at 57.
    const gdi::Rect up_page = span(r, vertical, L.track_start, t0 - 1, 1, across - 1);
    const gdi::Rect down_page = span(r, vertical, t1 + 1, L.track_end, 1, across - 1);
    if (pressed == ScrollPart::page_up) user::fill(dc, up_page, COLOR_WINDOWFRAME);
    if (pressed == ScrollPart::page_down) user::fill(dc, down_page, COLOR_WINDOWFRAME);
    // With the thumb at the very start of the track, this line falls on the first arrow's dividing
    // line, so the two share one pixel row.
    user::fill(dc, span(r, vertical, t0 - 1, t0, 0, across), COLOR_WINDOWFRAME);
    user::fill(dc, span(r, vertical, t1, t1 + 1, 0, across), COLOR_WINDOWFRAME);
    user::button_face(dc, span(r, vertical, t0, t1, 1, across - 1), false);
}

bool control_vertical(HWND control)
{
    return (GetWindowLong(control, GWL_STYLE) & SBS_VERT) != 0;
}

}  // namespace

void paint_scroll_bar(HWND hwnd, int bar, HDC dc, const gdi::Rect& rect)
{
    user::NonclientState& st = user::nonclient_state_of(hwnd);
    // A window keeps one pressed part and one drag position for all its bars, so they apply only
    // to the bar being tracked; the others are drawn with nothing pressed.
    const bool tracking = st.tracked_bar == bar;
    const bool vertical = bar == SB_CTL ? control_vertical(hwnd) : bar == SB_VERT;
    // A disabled control looks disabled; a disabled window keeps its bars as they are.
    const bool disabled = bar == SB_CTL && !IsWindowEnabled(hwnd);
    draw(dc, rect, vertical, state_of_bar(hwnd, bar), disabled, tracking ? st.pressed_part : ScrollPart::none,
         tracking ? st.drag_thumb : -1);
}

void paint_control(HWND control, HDC dc)
{
    RECT rc{};
    GetClientRect(control, &rc);
    paint_scroll_bar(control, SB_CTL, dc, gdi::Rect{rc.left, rc.top, rc.right, rc.bottom});
}

}  // namespace platform::user
