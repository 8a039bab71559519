// The geometry of a window's non-client area: frame bands, caption with its
// system-menu box and minimise / maximise buttons, menu bar strip, scroll bars,
// size box and the client rectangle that remains, all relative to the window's
// top-left corner; and the hit-test code of a point over them.
//
// The sizes come from the system metrics, so that a window grown from a client
// rectangle by the metrics (or by AdjustWindowRect) gets that client area back:
// top = frame + caption - border, sides and bottom = frame. A window with a
// border lets its scroll bars overlap the frame's inner line by one pixel, so
// the two black lines fall on one another.
#pragma once

#include "gdi/region.h"
#include "platform/types.h"

namespace platform::user {

using gdi::Rect;

struct Metrics {
    int cxframe = 4, cyframe = 4;
    int cxdlgframe = 4, cydlgframe = 4;
    int cxborder = 1, cyborder = 1;
    int cycaption = 20;
    int cxsize = 18;  // caption button width
    int cxvscroll = 17, cyhscroll = 17;
    int cxicon = 32, cyicon = 32;
};

// The current metrics of the system (GetSystemMetrics).
Metrics system_metrics();

enum class Frame { none, border, dialog, thick };

struct Look {
    Frame frame = Frame::none;
    bool caption = false, sysmenu = false, minbox = false, maxbox = false;
    bool hscroll = false, vscroll = false;
    bool minimized = false, maximized = false;
    int menu_height = 0;  // 0: no menu bar
};

Look look_of(DWORD style, DWORD ex_style, int menu_height);

// The thickness of the frame bands of a look, across (fx) and down (fy).
void frame_thickness(const Look& look, const Metrics& m, int& fx, int& fy);

struct Layout {
    int width = 0, height = 0;
    int frame_x = 0, frame_y = 0;      // thickness of the frame bands
    Rect caption;                      // strip including its bottom line; empty without caption
    Rect sysbox, minbox, maxbox;       // empty when absent
    Rect title;                        // where the caption text goes
    Rect menubar;                      // strip including its bottom line
    Rect vscroll, hscroll, sizebox;    // empty when absent
    Rect client;
    Rect icon_title;                   // iconic windows: the label under the icon
};

Layout layout_frame(int width, int height, const Look& look, const Metrics& m);

// The HT* code of a window-relative point.
int hit_test(const Layout& layout, const Look& look, int x, int y);

// Grows a client rectangle's size to the window size for the look (AdjustWindowRect).
void adjust_for(const Look& look, const Metrics& m, int& left, int& top, int& right, int& bottom);

}  // namespace platform::user
