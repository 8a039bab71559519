// The status bar of planespec: window class "BVL_STATUSBAR", a grey strip along
// the bottom of its parent with a sunken panel holding one line of text (which
// may choose its own font with a leading "[face,size,weight]") and an inverted
// progress strip over the panel. Up to 8 bars can be made in one run.
#pragma once

#include <cstdint>

#include "platform/windows.h"

namespace planespec {

inline constexpr const char* STATUSBAR_CLASS = "BVL_STATUSBAR";
inline constexpr int MAX_STATUSBARS = 8;

// The record of one bar, kept in its window's extra bytes.
struct swindowextra {
    char* text = nullptr;  // heap copy owned by the record; null when empty
    int16_t barheight = 0;
    int16_t leftpercent = 0;
    int16_t rightpercent = 0;
    int16_t align = 0;  // 0 left, 1 centred, 2 right
    int16_t index = 0;
    int16_t progress = 0;
    HWND parent = 0;
};

BOOL RegisterStatusBarClass(HINSTANCE instance);
HWND CreateStatusBar(HINSTANCE instance, HWND parent, int16_t left, int16_t right, int16_t height,
                     int16_t align);
// Places every bar of `parent` along its bottom and fits `client` (or nothing
// when 0) into the space above the tallest.
void LayoutStatusBars(HWND parent, HWND client);
// Shows `percent` (0..100; above 100 counts as 0) by inverting only the strip
// between the old and the new value. A null bar is ignored.
void SetStatusProgress(HWND bar, int percent);
LRESULT CALLBACK StatusBarWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// A 3-D frame |depth| pixels wide inside `rect` (sunken for depth > 0, raised
// for depth < 0), then the bar's separator along rows 0 and 1.
void DrawBevel(HDC hdc, const RECT& rect, int depth);

// Geometry of a bar with client size width x height.
RECT status_panel_frame(int width, int height);
RECT status_text_clip(int width, int height);
RECT status_indicator_area(int width, int height);
// Where a bar goes in a parent client rectangle (32-bit products, truncating).
RECT status_bar_placement(const RECT& parent_client, int left_percent, int right_percent, int height);

// The font a caption asks for and the text to draw, from a leading
// "[face,size,weight]". `buffer` is cut where the parsing ends texts, as the
// bar draws them: on an incomplete prefix `text` is the buffer's start.
struct caption_font_spec {
    bool has_font = false;
    char face[32] = {};
    int size = 0;
    int weight = 0;
    const char* text = nullptr;  // with a font: what followed the "]"
};
caption_font_spec parse_caption_font(char* buffer);

// The bars made so far in this run (for tests and the layout).
int statusbar_count();
HWND statusbar_slot(int index);
void reset_statusbars();

}  // namespace planespec
