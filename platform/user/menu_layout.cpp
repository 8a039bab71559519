// Menu bar rows and pop-up columns.
#include "user/menu_layout.h"

#include <algorithm>

namespace platform::user {

MenuBarLayout layout_menu_bar(const std::vector<Measured>& items, int bar_width, const BarMetrics& m)
{
    MenuBarLayout out;
    // Sized up front because right-justified items are filled in later and out of order.
    out.items.resize(items.size());
    int x = 0, row = 0;
    std::vector<size_t> right;  // right-justified items, placed after the rest
    for (size_t i = 0; i < items.size(); ++i) {
        const Measured& it = items[i];
        if (it.right_justify) {
            right.push_back(i);
            continue;
        }
        const int w = it.fixed_width > 0 ? it.fixed_width : it.label_width + 2 * m.padding;
        // The test x > 0 lets an item too wide for the bar stand alone in its row instead of
        // leaving an empty row above it. In a bar 100 wide, items of 60 and 50 give 110, so the
        // second starts row 1.
        if (x > 0 && (it.column_break || x + w > bar_width)) {
            ++row;
            x = 0;
        }
        out.items[i] = Rect{x, row * m.row_height, x + w, (row + 1) * m.row_height};
        x += w;
    }
    int right_edge = bar_width;
    // Walked backwards from the right edge, so the last item ends up outermost and the items keep
    // their menu order from left to right.
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        const Measured& item = items[*it];
        const int w = item.fixed_width > 0 ? item.fixed_width : item.label_width + 2 * m.padding;
        // If the item would overlap the left-hand ones, it moves to a new row. From then on x is
        // 0, so this adds one row at most.
        if (right_edge - w < x && x > 0) {
            ++row;
            x = 0;
            right_edge = bar_width;
        }
        out.items[*it] = Rect{right_edge - w, row * m.row_height, right_edge, (row + 1) * m.row_height};
        right_edge -= w;
    }
    out.height = items.empty() ? m.row_height : (row + 1) * m.row_height;
    return out;
}

PopupLayout layout_popup(const std::vector<Measured>& items, const PopupMetrics& m)
{
    PopupLayout out;
    out.items.resize(items.size());

    // Columns: runs of items between column breaks, each as wide as its widest.
    struct Column {
        size_t first, last;  // [first, last)
        int width;
    };
    std::vector<Column> columns;
    int label_max = 0, shortcut_max = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // The first item opens a column even without a break, so columns.back() is valid on the
        // next line.
        if (i == 0 || items[i].column_break) columns.push_back({i, i, 0});
        columns.back().last = i + 1;
        label_max = std::max(label_max, items[i].label_width);
        shortcut_max = std::max(shortcut_max, items[i].shortcut_width);
    }
    out.shortcut_x = m.check_margin + label_max + m.shortcut_gap;
    // All columns share one width, taken from the widest label and shortcut of the whole menu.
    // With default metrics, a label of 60 and a shortcut of 30 give shortcut_x 98 and a width of
    // 98 + 30 + 18 = 146.
    const int item_width = shortcut_max > 0 ? out.shortcut_x + shortcut_max + m.arrow_margin
                                            : m.check_margin + label_max + m.arrow_margin;

    int x = m.border, tallest = 0;
    for (const Column& c : columns) {
        int y = m.border;
        for (size_t i = c.first; i < c.last; ++i) {
            const int h = items[i].separator ? m.separator_height : m.item_height;
            out.items[i] = Rect{x, y, x + item_width, y + h};
            y += h;
        }
        tallest = std::max(tallest, y - m.border);
        x += item_width;
    }
    out.width = x + m.border;
    out.height = tallest + 2 * m.border;
    // Without items the loops leave no room between the borders, so the width is set from the two
    // margins instead.
    if (items.empty()) {
        out.width = 2 * m.border + m.check_margin + m.arrow_margin;
        out.height = 2 * m.border;
    }
    return out;
}

int item_at(const std::vector<Rect>& items, int x, int y)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].contains(x, y)) return static_cast<int>(i);
    return -1;
}

}  // namespace platform::user
