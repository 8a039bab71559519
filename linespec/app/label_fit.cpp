#include "label_fit.h"

#include <algorithm>
#include <array>

#include "linespec/resource_ids.h"

namespace linespec {

namespace {

// The places the dialog made the four labels at, noted the first time each label
// of a dialog is fitted (before it has ever been moved).
struct Place {
    HWND dialog = 0;
    RECT rect{};
};
std::array<Place, 4> places;

RECT rect_in_dialog(HWND dialog, HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    POINT top_left{r.left, r.top}, bottom_right{r.right, r.bottom};
    ScreenToClient(dialog, &top_left);
    ScreenToClient(dialog, &bottom_right);
    return RECT{top_left.x, top_left.y, bottom_right.x, bottom_right.y};
}

int text_width(HWND label)
{
    char text[64] = {};
    const int length = GetWindowText(label, text, sizeof text);
    HDC dc = GetDC(label);
    if (!dc) return 0;
    const HGDIOBJ font = static_cast<HGDIOBJ>(SendMessage(label, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = font ? SelectObject(dc, font) : 0;
    const int width = LOWORD(GetTextExtent(dc, text, length));
    if (previous) SelectObject(dc, previous);
    ReleaseDC(label, dc);
    return width;
}

}  // namespace

void fit_label_to_text(HWND dialog, int label_id)
{
    const int index = label_id - ID_SIGNAL_UPPER_LABEL;
    HWND label = GetDlgItem(dialog, label_id);
    if (!label || index < 0 || index >= static_cast<int>(places.size())) return;
    Place& place = places[static_cast<size_t>(index)];
    if (place.dialog != dialog) place = Place{dialog, rect_in_dialog(dialog, label)};
    const RECT& given = place.rect;
    const int needed = text_width(label) + 1;  // a column to spare before the first stroke
    const int left = std::max(0, std::min<int>(given.left, given.right - needed));
    const RECT now = rect_in_dialog(dialog, label);
    if (now.left == left && now.right == given.right) return;
    MoveWindow(label, left, given.top, given.right - left, given.bottom - given.top, TRUE);
}

}  // namespace linespec
