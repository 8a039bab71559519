// The title under an icon: its text broken into at most three centred lines as
// wide as the icon spacing allows, and the height of the strip that holds them.
// The icon windows (MDI documents and top-level windows) are sized from this,
// and the frame painter draws the same lines, so the two always agree.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform::user {

constexpr int icon_title_max_lines = 3;

// Breaks `text` into lines no wider than `width` as `width_of` measures them:
// at word breaks (before a space, after a hyphen), inside a word that is wider
// than a line where it stops fitting. With more text than `max_lines` lines hold, the last line
// ends in "..." and is shortened until that fits. Every line holds at least one
// character, however narrow `width` is. An empty or all-blank text has no lines.
std::vector<std::string> wrap_icon_title(std::string_view text, int width, int max_lines,
                                         const std::function<int(std::string_view)>& width_of);

struct IconTitle {
    std::vector<std::string> lines;
    int line_height = 0;
};

// The title of the window as drawn under an icon window `width` wide, in the
// icon title font.
IconTitle icon_title_of(HWND hwnd, int width);

// How wide the lines may be under an icon window `width` wide: a pixel is kept
// free on either side for the box of an active title.
int icon_title_room(int width);

// The strip that holds `lines` lines (one at least) under the icon.
int icon_title_strip_height(int lines, int line_height);

// The icon window (the icon with its title strip below): as wide as the icon
// spacing, as tall as the title of `hwnd` needs; at most tallest_icon_window().
int icon_window_width();
int icon_window_height(HWND hwnd);
int tallest_icon_window();

}  // namespace platform::user
