// Scroll bar geometry: where the arrows, the page areas and the thumb of a bar
// lie for a given length, range and position, which part a point hits, and
// which position a dragged thumb stands for. Pure arithmetic, shared by the
// window scroll bars and the scroll bar control.
//
// Coordinates run along the bar's axis from 0 (the top or left end) to
// `length`; the bar is `thickness` across. Arrows are squares of the bar's
// thickness (halved when the bar is too short for two), the thumb a square of
// the same size riding the track between them.
#pragma once

namespace platform::user {

enum class ScrollPart { none, line_up, page_up, thumb, page_down, line_down };

struct ScrollBarLayout {
    int length = 0;
    int arrow = 0;        // size of each arrow along the axis
    int track_start = 0;  // first pixel after the upper arrow
    int track_end = 0;    // first pixel of the lower arrow
    int thumb_start = 0;  // meaningful only when thumb_size > 0
    int thumb_size = 0;   // 0: no thumb (empty range, or no room)
};

// The part of a bar; `min`..`max` may come in either order (an inverted range
// behaves as its normal counterpart) and `pos` is clamped into it.
ScrollBarLayout layout_scroll_bar(int length, int thickness, int min, int max, int pos);

// The part under `along` (outside the bar: ScrollPart::none).
ScrollPart hit_part(const ScrollBarLayout& bar, int along);

// The position that a thumb starting at `thumb_start` shows, rounded to the
// nearest and clamped into the range.
int position_from_thumb(const ScrollBarLayout& bar, int min, int max, int thumb_start);

// The scroll code a part sends while the button is held (SB_LINEUP ... ).
int scroll_code_of(ScrollPart part);

}  // namespace platform::user
