// The progress strip: the columns from the indicator's left edge to the shown
// percentage are inverted on the screen; a new value inverts only the strip
// between the old and the new one, so nothing has to be repainted.
#include <algorithm>

#include "statusbar.h"

namespace planespec {

void SetStatusProgress(HWND bar, int percent)
{
    if (!bar) return;
    auto* record = reinterpret_cast<swindowextra*>(GetWindowLongPtr(bar, 0));
    if (!record) return;
    const int v = percent > 100 || percent < 0 ? 0 : percent;
    const int p = record->progress;
    if (v == p) return;

    RECT client{};
    GetClientRect(bar, &client);
    const RECT area = status_indicator_area(client.right, client.bottom);
    const int32_t w = area.right - area.left;
    const int32_t from = area.left + static_cast<int32_t>(std::min(p, v)) * w / 100;
    const int32_t to = area.left + static_cast<int32_t>(std::max(p, v)) * w / 100;

    HDC hdc = GetDC(bar);
    const RECT strip{static_cast<int16_t>(from), area.top, static_cast<int16_t>(to),
                     static_cast<int16_t>(area.bottom - 1)};
    if (strip.right > strip.left && strip.bottom > strip.top) InvertRect(hdc, &strip);
    ReleaseDC(bar, hdc);
    record->progress = static_cast<int16_t>(v);
}

}  // namespace planespec
