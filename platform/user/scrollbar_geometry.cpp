// Scroll bar arithmetic: arrows, track, thumb placement and hit testing.
#include "user/scrollbar_geometry.h"

#include "platform/scrollbars.h"

#include <algorithm>

namespace platform::user {

namespace {

void order_range(int& min, int& max)
{
    if (min > max) std::swap(min, max);
}

}  // namespace

// Length 116, thickness 16, range 0..100 and position 50 give arrows of 16, a track from 16 to 100
// and a travel of 68; the offset is 34, so the thumb starts at 50.
ScrollBarLayout layout_scroll_bar(int length, int thickness, int min, int max, int pos)
{
    ScrollBarLayout bar;
    bar.length = std::max(length, 0);
    // A bar of length 20 and thickness 16 gets two arrows of 10, which leaves no track and so no
    // thumb.
    bar.arrow = std::min(std::max(thickness, 0), bar.length / 2);
    bar.track_start = bar.arrow;
    bar.track_end = bar.length - bar.arrow;

    order_range(min, max);
    const int track = bar.track_end - bar.track_start;
    const int thumb = bar.arrow;
    // The thumb needs room to move at least one pixel, and a range to move in.
    if (max > min && thumb > 0 && track > thumb) {
        pos = std::clamp(pos, min, max);
        const long travel = track - thumb;
        // The condition above keeps the divisor from being zero. The division rounds down, yet the
        // maximum still gives the full travel, so the thumb reaches the end of the track.
        const long offset = static_cast<long>(pos - min) * travel / (max - min);
        bar.thumb_start = bar.track_start + static_cast<int>(offset);
        bar.thumb_size = thumb;
    }
    return bar;
}

ScrollPart hit_part(const ScrollBarLayout& bar, int along)
{
    if (along < 0 || along >= bar.length) return ScrollPart::none;
    if (along < bar.track_start) return ScrollPart::line_up;
    if (along >= bar.track_end) return ScrollPart::line_down;
    if (bar.thumb_size == 0) {
        // No thumb: the track still pages, split at its middle.
        return along < (bar.track_start + bar.track_end) / 2 ? ScrollPart::page_up : ScrollPart::page_down;
    }
    if (along < bar.thumb_start) return ScrollPart::page_up;
    if (along >= bar.thumb_start + bar.thumb_size) return ScrollPart::page_down;
    return ScrollPart::thumb;
}

// The inverse of the layout. In a bar of length 116 and thickness 16 with range 0..100, a thumb
// start of 50 is offset 34 of 68, and (3400 + 34) / 68 gives 50 again.
int position_from_thumb(const ScrollBarLayout& bar, int min, int max, int thumb_start)
{
    order_range(min, max);
    const int travel = bar.track_end - bar.track_start - bar.thumb_size;
    // Without a thumb or room to move there is nothing to divide by, so the lower end of the range
    // is the answer.
    if (bar.thumb_size == 0 || travel <= 0) return min;
    const int offset = std::clamp(thumb_start - bar.track_start, 0, travel);
    const long range = max - min;
    return min + static_cast<int>((offset * range + travel / 2) / travel);
}

int scroll_code_of(ScrollPart part)
{
    switch (part) {
    case ScrollPart::line_up: return SB_LINEUP;
    case ScrollPart::line_down: return SB_LINEDOWN;
    case ScrollPart::page_up: return SB_PAGEUP;
    case ScrollPart::page_down: return SB_PAGEDOWN;
    case ScrollPart::thumb: return SB_THUMBTRACK;
    case ScrollPart::none: break;
    }
    return SB_ENDSCROLL;
}

}  // namespace platform::user
