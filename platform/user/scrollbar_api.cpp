// The public scroll bar calls: ranges, positions, showing and hiding window
// bars (which changes the client area and so sends WM_SIZE), disabling arrows.
#include <algorithm>

#include "platform/scrollbars.h"
#include "platform/user.h"
#include "user/scrollbar_track.h"
#include "user/window.h"

using namespace platform;

namespace {

bool valid_bar(int bar)
{
    return bar == SB_HORZ || bar == SB_VERT || bar == SB_CTL;
}

DWORD style_bit(int bar)
{
    return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
}

// A scroll bar control has no style bit to test and always counts as shown here, even while its
// window is hidden. For a window's own bar the style bit decides, and an unknown window gives
// false.
bool shown(HWND hwnd, int bar)
{
    if (bar == SB_CTL) return true;
    const user::Window* w = user::find_window(hwnd);
    return w && (w->style & style_bit(bar));
}

// The bounds may come in either order, because SetScrollRange stores them as given, while
// std::clamp needs the lower one first. With bounds 100 and 0, a position of 120 becomes 100.
int16_t clamp_into(int pos, int a, int b)
{
    const int lo = std::min(a, b), hi = std::max(a, b);
    return static_cast<int16_t>(std::clamp(pos, lo, hi));
}

void set_bars_shown(HWND hwnd, DWORD bits, bool show)
{
    user::Window* w = user::find_window(hwnd);
    if (!w) return;
    const DWORD style = show ? (w->style | bits) : (w->style & ~bits);
    // An unchanged style ends here, so showing a bar that is already there causes no frame change.
    if (style == w->style) return;
    w->style = style;
    // The zeros for place and size are ignored under these flags; the call is made for
    // SWP_FRAMECHANGED, which has the client area worked out again with or without the bar.
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw)
{
    if (!user::find_window(hwnd) || !valid_bar(bar)) return 0;
    user::BarState& s = user::state_of_bar(hwnd, bar);
    const int previous = s.pos;
    // The position is cut to 16 bits before it is clamped, so 40000 arrives as -25536 and ends at
    // the low end of a range 0..100.
    s.pos = clamp_into(static_cast<int16_t>(pos), s.min, s.max);
    if (redraw && shown(hwnd, bar)) user::redraw_bar(hwnd, bar);
    return previous;
}

int GetScrollPos(HWND hwnd, int bar)
{
    if (!user::find_window(hwnd) || !valid_bar(bar)) return 0;
    return user::state_of_bar(hwnd, bar).pos;
}

void SetScrollRange(HWND hwnd, int bar, int min_pos, int max_pos, BOOL redraw)
{
    if (!user::find_window(hwnd) || !valid_bar(bar)) return;
    user::BarState& s = user::state_of_bar(hwnd, bar);
    s.min = static_cast<int16_t>(min_pos);
    s.max = static_cast<int16_t>(max_pos);
    // A position outside the new range moves to its nearest end: 80 becomes 50 when the range
    // shrinks to 0..50.
    s.pos = clamp_into(s.pos, s.min, s.max);
    if (bar != SB_CTL) {
        // An empty range takes a window's bar away; a real one brings it back.
        const bool empty = s.min == s.max;
        // True only when the bar's visibility contradicts its range: empty but shown, or real but
        // hidden. The style is then switched and redraw_bar is skipped, whatever `redraw` says.
        if (empty == shown(hwnd, bar)) {
            set_bars_shown(hwnd, style_bit(bar), !empty);
            return;
        }
    }
    if (redraw && shown(hwnd, bar)) user::redraw_bar(hwnd, bar);
}

void GetScrollRange(HWND hwnd, int bar, LPINT min_pos, LPINT max_pos)
{
    int16_t lo = 0, hi = 0;
    if (user::find_window(hwnd) && valid_bar(bar)) {
        const user::BarState& s = user::state_of_bar(hwnd, bar);
        lo = s.min;
        hi = s.max;
    }
    if (min_pos) *min_pos = lo;
    if (max_pos) *max_pos = hi;
}

void ShowScrollBar(HWND hwnd, int bar, BOOL show)
{
    if (!user::find_window(hwnd)) return;
    switch (bar) {
    case SB_CTL: ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE); break;
    case SB_HORZ: set_bars_shown(hwnd, WS_HSCROLL, show != 0); break;
    case SB_VERT: set_bars_shown(hwnd, WS_VSCROLL, show != 0); break;
    // Both bits go in one call, so the frame changes once.
    case SB_BOTH: set_bars_shown(hwnd, WS_HSCROLL | WS_VSCROLL, show != 0); break;
    default: break;
    }
}

BOOL EnableScrollBar(HWND hwnd, int bar, UINT arrows)
{
    if (!user::find_window(hwnd)) return FALSE;
    BOOL changed = FALSE;
    for (int b : {SB_HORZ, SB_VERT, SB_CTL}) {
        // SB_BOTH means the two window bars and leaves the control's bar alone. A value that
        // matches none of the three changes nothing and gives FALSE.
        if (!(b == bar || (bar == SB_BOTH && b != SB_CTL))) continue;
        user::BarState& s = user::state_of_bar(hwnd, b);
        if (s.disabled != (arrows & ESB_DISABLE_BOTH)) {
            s.disabled = arrows & ESB_DISABLE_BOTH;
            changed = TRUE;
            if (shown(hwnd, b)) user::redraw_bar(hwnd, b);
        }
    }
    return changed;
}
