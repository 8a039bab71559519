// Where cascade, tile and arrange-icons put the documents of an MDI client.
// Pure arithmetic on the client's size; the caller moves the windows.
#pragma once

#include <vector>

#include "gdi/region.h"

namespace platform::user {

using gdi::Rect;

struct IconCell {
    int width = 0, height = 0;
};

// Slot i of `count` icons along the bottom of a client `width` × `height`,
// left to right, rows growing upwards.
Rect icon_slot(int index, int width, int height, IconCell cell);

// How much of the client's bottom the icons take (whole rows), 0 without icons.
int icon_rows_height(int icon_count, int width, IconCell cell);

// Cascade of `count` windows, the first the farthest back: each one `step`
// pixels right and down of the one behind it; all share one size. When the
// steps would shrink the windows below half the area, the run starts again at
// the corner.
std::vector<Rect> cascade(int count, int width, int height, int step);

// Tile of `count` windows, the first at the top left: floor(sqrt(count))
// columns, the later columns taking one window more when they do not divide
// evenly; `horizontal` lays rows instead of columns.
std::vector<Rect> tile(int count, int width, int height, bool horizontal);

}  // namespace platform::user
