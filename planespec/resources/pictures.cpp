// The pictures of the program as pixel art: the two 8 x 8 checkerboards from
// which the dialog and image-window background brushes are made, the frame's
// icon (a small centred spectrum) and the image window's cross-hair cursor.
#include "planespec/resource_ids.h"
#include "resource_parts.h"

namespace planespec {

namespace {

// White at the top-left pixel, light grey between.
const char* const background_rows[] = {
    "wgwgwgwg", "gwgwgwgw", "wgwgwgwg", "gwgwgwgw",
    "wgwgwgwg", "gwgwgwgw", "wgwgwgwg", "gwgwgwgw",
};

// Light grey at the top-left pixel, dark grey between.
const char* const image_background_rows[] = {
    "gdgdgdgd", "dgdgdgdg", "gdgdgdgd", "dgdgdgdg",
    "gdgdgdgd", "dgdgdgdg", "gdgdgdgd", "dgdgdgdg",
};

// Both checkerboards share this legend: the dialog one uses 'w' and 'g', the image one 'g' and
// 'd'. A letter drawn in the rows needs an entry here.
const PixelLegendEntry checker_legend[] = {
    {'w', RGB(255, 255, 255)},
    {'g', RGB(192, 192, 192)},
    {'d', RGB(128, 128, 128)},
};

// The drawing is 32 x 32, and each string must keep its 32 characters. Inside the black outline,
// white on the top and left with grey on the bottom and right gives a raised frame. With an even
// size there is no middle pixel, so the bright cross is two pixels wide, at columns and rows 15
// and 16, and the rings mirror around it.
const char* const icon_rows[] = {
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "kwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "kwkkkkkkkkkkkkkkkkkkkkkkkkkkkksk",
    "kwkkkkkkkkkkkkkllkkkkkkkkkkkkksk",
    "kwkkkkkkkkkkkkkllkkkkkkkkkkkkksk",
    "kwkkkkkkkkkbbbbllbbbbkkkkkkkkksk",
    "kwkkkkkkkkbbkkkllkkkbbkkkkkkkksk",
    "kwkkkkkkbbkkdddlldddkkbbkkkkkksk",
    "kwkkkkkbbkdddddlldddddkbbkkkkksk",
    "kwkkkkkbkddddddllddddddkbkkkkksk",
    "kwkkkkbkdddddbbllbbdddddkbkkkksk",
    "kwkkkbbkdddbbddllddbbdddkbbkkksk",
    "kwkkkbkddddbddgllgddbddddkbkkksk",
    "kwkkkbkdddbddggllggddbdddkbkkksk",
    "kwkkkbkdddbdgggllgggdbdddkbkkksk",
    "kwkllllllllllllwwllllllllllllksk",
    "kwkllllllllllllwwllllllllllllksk",
    "kwkkkbkdddbdgggllgggdbdddkbkkksk",
    "kwkkkbkdddbddggllggddbdddkbkkksk",
    "kwkkkbkddddbddgllgddbddddkbkkksk",
    "kwkkkbbkdddbbddllddbbdddkbbkkksk",
    "kwkkkkbkdddddbbllbbdddddkbkkkksk",
    "kwkkkkkbkddddddllddddddkbkkkkksk",
    "kwkkkkkbbkdddddlldddddkbbkkkkksk",
    "kwkkkkkkbbkkdddlldddkkbbkkkkkksk",
    "kwkkkkkkkkbbkkkllkkkbbkkkkkkkksk",
    "kwkkkkkkkkkbbbbllbbbbkkkkkkkkksk",
    "kwkkkkkkkkkkkkkllkkkkkkkkkkkkksk",
    "kwkkkkkkkkkkkkkllkkkkkkkkkkkkksk",
    "kwkkkkkkkkkkkkkkkkkkkkkkkkkkkksk",
    "kwsssssssssssssssssssssssssssssk",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
};

// Letters have a meaning only within their own legend: 'd' is 72 here but 128 in checker_legend,
// and 'g' is 160 against 192, so the two legends cannot be exchanged. No blank occurs in the
// icon's rows, so the whole square is painted.
const PixelLegendEntry icon_legend[] = {
    {'k', RGB(0, 0, 0)},       {'w', RGB(255, 255, 255)}, {'s', RGB(128, 128, 128)},
    {'l', RGB(224, 224, 224)}, {'g', RGB(160, 160, 160)}, {'d', RGB(72, 72, 72)},
    {'b', RGB(0, 0, 160)},
};

// Hot spot at column 15, row 16: an open square with four bars pointing away,
// white with a black outline ('.' white, 'X' black, ' ' transparent).
const char* const cursor_rows[] = {
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "              XXX               ",
    "              X.X               ",
    "              X.X               ",
    "              X.X               ",
    "              X.X               ",
    "              X.X               ",
    "              XXX               ",
    "           XXXXXXXXX            ",
    "           X.......X            ",
    "           X.XXXXX.X            ",
    "    XXXXXXXX.X   X.XXXXXXXX     ",
    "    X.....XX.X   X.XX.....X     ",
    "    XXXXXXXX.X   X.XXXXXXXX     ",
    "           X.XXXXX.X            ",
    "           X.......X            ",
    "           XXXXXXXXX            ",
    "              XXX               ",
    "              X.X               ",
    "              X.X               ",
    "              X.X               ",
    "              X.X               ",
    "              X.X               ",
    "              XXX               ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
};

// The pattern repeats every two pixels and 8 is even, so tiles laid side by side by a brush
// continue the checkerboard without a visible seam. An odd width or height would put equal colours
// next to each other at the joins.
const BitmapResource bitmaps[] = {
    {.name = DIALOG_BACKGROUND, .rows = background_rows, .legend = checker_legend},
    {.name = IMAGE_BACKGROUND, .rows = image_background_rows, .legend = checker_legend},
};

// The rows and their legend must be paired as here, since a drawing holds letters only and gets
// its colours from the legend.
const IconResource icons[] = {
    {.name = PROGRAM_ICON, .rows = icon_rows, .legend = icon_legend},
};

// The hot spot is the centre of the open square, whose clear pixels span columns 14 to 16 and rows
// 15 to 17, so the pixel being pointed at stays visible. If the drawing is shifted, these two
// numbers must move with it. Unlike the other pictures it names no legend.
const CursorResource cursors[] = {
    {.name = PROGRAM_CURSOR, .hot_x = 15, .hot_y = 16, .rows = cursor_rows},
};

}  // namespace

// Like the two lists below, this one is fetched when program_resources first builds its static
// table.
ResourceList<BitmapResource> program_bitmaps() { return bitmaps; }
ResourceList<IconResource> program_icons() { return icons; }
ResourceList<CursorResource> program_cursors() { return cursors; }

}  // namespace planespec
