// Cascade, tile and icon arithmetic.
#include "user/mdi_arrange.h"

#include <algorithm>
#include <cmath>

namespace platform::user {

namespace {

// Computes rectangles from counts and sizes alone, in client coordinates and whole pixels. Icon
// slots and the height they take share one row length, at least one icon, so both agree on where a
// row ends. Cascade and tile return one rectangle per window in the caller's order, and none for a
// count of zero or less.
int icons_per_row(int width, IconCell cell)
{
    return cell.width > 0 ? std::max(1, width / cell.width) : 1;
}

}  // namespace

Rect icon_slot(int index, int width, int height, IconCell cell)
{
    const int per_row = icons_per_row(width, cell);
    const int col = index % per_row, row = index / per_row;
    const int x = col * cell.width;
    // Row 0 touches the bottom edge. With a 320 × 200 client and 75 × 50 cells, four fit in a row,
    // so index 5 is column 1 of row 1, at (75, 100).
    const int y = height - (row + 1) * cell.height;
    return Rect{x, y, x + cell.width, y + cell.height};
}

int icon_rows_height(int icon_count, int width, IconCell cell)
{
    if (icon_count <= 0) return 0;
    const int per_row = icons_per_row(width, cell);
    // Rounds up to whole rows: 5 icons at 4 per row take 2.
    return (icon_count + per_row - 1) / per_row * cell.height;
}

std::vector<Rect> cascade(int count, int width, int height, int step)
{
    std::vector<Rect> out;
    if (count <= 0) return out;
    step = std::max(step, 1);
    // Longest run whose last window still keeps half of the area.
    const int room = std::min(width, height) / 2;
    // For 400 × 300, step 20 and 10 windows, room is 150 and the run 8. Each window is 260 × 160,
    // and the ninth is back at the corner.
    const int run = std::clamp(room / step + 1, 1, count);
    const int w = std::max(width - (run - 1) * step, 1);
    const int h = std::max(height - (run - 1) * step, 1);
    for (int i = 0; i < count; ++i) {
        const int offset = (i % run) * step;
        out.push_back(Rect{offset, offset, offset + w, offset + h});
    }
    return out;
}

std::vector<Rect> tile(int count, int width, int height, bool horizontal)
{
    std::vector<Rect> out;
    if (count <= 0) return out;
    // Rows are computed as columns of the swapped area, and the coordinates are swapped back on
    // output.
    if (horizontal) std::swap(width, height);
    int columns = static_cast<int>(std::sqrt(static_cast<double>(count)));
    while ((columns + 1) * (columns + 1) <= count) ++columns;  // guard the root's rounding
    while (columns * columns > count) --columns;
    columns = std::max(columns, 1);
    // Seven windows give 2 columns, base 3 and extra 1, so the columns hold 3 and 4.
    const int base_rows = count / columns, extra = count % columns;

    for (int c = 0; c < columns; ++c) {
        const int rows = base_rows + (c >= columns - extra ? 1 : 0);
        // Multiplying before dividing leaves no gaps: width 100 in 3 columns has edges 0, 33, 66
        // and 100.
        const int left = c * width / columns, right = (c + 1) * width / columns;
        for (int r = 0; r < rows; ++r) {
            const int top = r * height / rows, bottom = (r + 1) * height / rows;
            out.push_back(horizontal ? Rect{top, left, bottom, right} : Rect{left, top, right, bottom});
        }
    }
    return out;
}

}  // namespace platform::user
