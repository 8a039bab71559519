// The pictures of the program as pixel art: the 8 x 8 checkerboard from which the
// dialogs make their background brush, and the program icon (a cosine over its axes).
#include "linespec/resource_ids.h"
#include "resource_parts.h"

namespace linespec {

namespace {

// Draws the pictures as rows of characters, one per pixel, which a legend turns into colours. The
// resource entries pair rows with legend, and two accessors hand them to the resource table. The
// checkerboard's even size lets it tile without a seam: each row ends in the colour opposite to
// its start.
const char* const background_rows[] = {
    "gwgwgwgw",
    "wgwgwgwg",
    "gwgwgwgw",
    "wgwgwgwg",
    "gwgwgwgw",
    "wgwgwgwg",
    "gwgwgwgw",
    "wgwgwgwg",
};

// Every character used in the rows needs an entry here.
const PixelLegendEntry background_legend[] = {
    {'g', RGB(192, 192, 192)},
    {'w', RGB(255, 255, 255)},
};

// 32 rows of 32 characters. The curve starts at a peak beside the vertical axis and crosses the
// horizontal one at columns 8, 14, 20 and 26, counted from 0, so a period is 12 pixels.
const char* const icon_rows[] = {
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "kwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwkwwwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwkwwwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwkwwwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwkrrwwwwwwwwwwrrrwwwwwwwwwwwwk",
    "kwwkwrrwwwwwwwwwrwrwwwwwwwwwrwwk",
    "kwwkwwrwwwwwwwwrrwrrwwwwwwwwrwwk",
    "kwwkwwrwwwwwwwwrwwwrwwwwwwwwrwwk",
    "kwwkwwrrwwwwwwwrwwwrwwwwwwwrrwwk",
    "kwwkwwwrwwwwwwwrwwwrwwwwwwwrwwwk",
    "kwwkwwwrwwwwwwrrwwwrrwwwwwwrwwwk",
    "kwwkwwwrwwwwwwrwwwwwrwwwwwwrwwwk",
    "kwwkwwwrrwwwwwrwwwwwrwwwwwrrwwwk",
    "kwwkkkkkrkkkkkrkkkkkrkkkkkrkkwwk",
    "kwwkwwwwrwwwwwrwwwwwrwwwwwrwwwwk",
    "kwwkwwwwrwwwwrrwwwwwrrwwwwrwwwwk",
    "kwwkwwwwrwwwwrwwwwwwwrwwwwrwwwwk",
    "kwwkwwwwrrwwwrwwwwwwwrwwwrrwwwwk",
    "kwwkwwwwwrwwwrwwwwwwwrwwwrwwwwwk",
    "kwwkwwwwwrwwrrwwwwwwwrrwwrwwwwwk",
    "kwwkwwwwwrrwrwwwwwwwwwrwrrwwwwwk",
    "kwwkwwwwwwrrrwwwwwwwwwrrrwwwwwwk",
    "kwwkwwwwwwrrwwwwwwwwwwwrrwwwwwwk",
    "kwwkwwwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwkwwwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwkwwwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
};

const PixelLegendEntry icon_legend[] = {
    {'k', RGB(0, 0, 0)},
    {'w', RGB(255, 255, 255)},
    {'r', RGB(255, 0, 0)},
};

// Four bits per pixel allow 16 colours; the checkerboard needs two.
const BitmapResource bitmaps[] = {
    {.name = BACKGROUND_BITMAP, .rows = background_rows, .legend = background_legend, .bits_per_pixel = 4},
};

const IconResource icons[] = {
    {.name = PROGRAM_ICON, .rows = icon_rows, .legend = icon_legend},
};

}  // namespace

// The arrays have static storage, so they last as long as the program.
ResourceList<BitmapResource> program_bitmaps() { return bitmaps; }
ResourceList<IconResource> program_icons() { return icons; }

}  // namespace linespec
