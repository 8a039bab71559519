// Where the items of a menu bar and of a pop-up menu go, from the widths their
// texts measure. Pure arithmetic; the drawing and tracking code share it so
// that what is hit is what is drawn.
//
// Bar: items left to right, each its text plus padding; an item that does not
// fit starts a new row (unless it is the first of its row); right-justified
// items gather at the right end of the last row. Pop-up: items top to bottom,
// a check-mark margin on the left, labels in one column, shortcut texts
// left-aligned in a second column, a margin for the sub-menu arrow on the
// right; a menu-break item starts a new column.
#pragma once

#include <vector>

#include "gdi/region.h"

namespace platform::user {

using gdi::Rect;

struct Measured {
    int label_width = 0;
    int shortcut_width = 0;
    bool separator = false;
    bool column_break = false;   // starts a new column (pop-up) or row (bar)
    bool right_justify = false;  // bar only: pushed to the right end
    int fixed_width = 0;         // bar only: a button-like item of this width (0: text)
};

struct BarMetrics {
    int row_height = 18;
    int padding = 8;  // each side of an item's text
};

struct PopupMetrics {
    int border = 1;
    int item_height = 18;
    int separator_height = 8;
    int check_margin = 18;
    int shortcut_gap = 20;
    int arrow_margin = 18;
};

struct MenuBarLayout {
    std::vector<Rect> items;  // bar-relative
    int height = 0;           // rows × row height
};

struct PopupLayout {
    std::vector<Rect> items;  // relative to the pop-up window's corner
    int shortcut_x = 0;       // column offset of the shortcut texts, from an item's left
    int width = 0, height = 0;
};

MenuBarLayout layout_menu_bar(const std::vector<Measured>& items, int bar_width, const BarMetrics& m);
PopupLayout layout_popup(const std::vector<Measured>& items, const PopupMetrics& m);

// The index of the item under (x, y), or -1.
int item_at(const std::vector<Rect>& items, int x, int y);

}  // namespace platform::user
