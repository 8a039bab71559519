// Scroll bar arithmetic: arrows, track, thumb placement and hit testing.
#include "user/scrollbar_geometry.h"

#include "platform/scrollbars.h"

#include <algorithm>

namespace platform::scroll {

namespace {

void order_range(int& min, int& max)
{
    if (min > max) std::swap(min, max);
}

}  // namespace

BarLayout layout_bar(int length, int thickness, int min, int max, int pos)
{
    BarLayout bar;
    bar.length = std::max(length, 0);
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
        const long offset = static_cast<long>(pos - min) * travel / (max - min);
        bar.thumb_start = bar.track_start + static_cast<int>(offset);
        bar.thumb_size = thumb;
    }
    return bar;
}

Part hit_part(const BarLayout& bar, int along)
{
    if (along < 0 || along >= bar.length) return Part::none;
    if (along < bar.track_start) return Part::line_up;
    if (along >= bar.track_end) return Part::line_down;
    if (bar.thumb_size == 0) {
        // No thumb: the track still pages, split at its middle.
        return along < (bar.track_start + bar.track_end) / 2 ? Part::page_up : Part::page_down;
    }
    if (along < bar.thumb_start) return Part::page_up;
    if (along >= bar.thumb_start + bar.thumb_size) return Part::page_down;
    return Part::thumb;
}

int position_from_thumb(const BarLayout& bar, int min, int max, int thumb_start)
{
    order_range(min, max);
    const int travel = bar.track_end - bar.track_start - bar.thumb_size;
    if (bar.thumb_size == 0 || travel <= 0) return min;
    const int offset = std::clamp(thumb_start - bar.track_start, 0, travel);
    const long range = max - min;
    return min + static_cast<int>((offset * range + travel / 2) / travel);
}

int scroll_code_of(Part part)
{
    switch (part) {
    case Part::line_up: return SB_LINEUP;
    case Part::line_down: return SB_LINEDOWN;
    case Part::page_up: return SB_PAGEUP;
    case Part::page_down: return SB_PAGEDOWN;
    case Part::thumb: return SB_THUMBTRACK;
    case Part::none: break;
    }
    return SB_ENDSCROLL;
}

}  // namespace platform::scroll
