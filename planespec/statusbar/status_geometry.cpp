// Where the parts of a bar lie: the panel frame, the text clip inside it, the
// progress indicator area, and the bar's place in its parent.
#include <cstdint>

#include "statusbar.h"

namespace planespec {

namespace {

RECT make_rect(int left, int top, int right, int bottom)
{
    return RECT{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                static_cast<int16_t>(bottom)};
}

}  // namespace

RECT status_panel_frame(int width, int height) { return make_rect(5, 5, width - 5, height - 3); }

RECT status_text_clip(int width, int height) { return make_rect(6, 6, width - 6, height - 4); }

RECT status_indicator_area(int width, int height) { return make_rect(6, 6, width - 6, height - 4); }

RECT status_bar_placement(const RECT& parent_client, int left_percent, int right_percent, int height)
{
    const int32_t x = static_cast<int32_t>(left_percent) * parent_client.right / 100;
    const int32_t width = static_cast<int32_t>(parent_client.right) * (right_percent - left_percent) / 100;
    const int32_t y = parent_client.bottom - height;
    return make_rect(x, y, x + width, y + height);
}

}  // namespace planespec
