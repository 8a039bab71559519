// The check and radio glyphs as pixel art (colours in palette.h). The box and the
// well share one sunken rim: shadow and black at the top left, highlight and face at
// the bottom right, white inside.
#include "glyphs.h"

#include "palette.h"

namespace bevelctl::art {

namespace {

const char* const check_unchecked[] = {
    "................",
    ".GGGGGGGGGGGGG..",
    ".GKKKKKKKKKKKW..",
    ".GKWWWWWWWWW.W..",
    ".GKWWWWWWWWW.W..",
    ".GKWWWWWWWWW.W..",
    ".GKWWWWWWWWW.W..",
    ".GKWWWWWWWWW.W..",
    ".GKWWWWWWWWW.W..",
    ".GKWWWWWWWWW.W..",
    ".GKWWWWWWWWW.W..",
    ".GKWWWWWWWWW.W..",
    ".GK..........W..",
    ".GWWWWWWWWWWWW..",
    "................",
    "................",
};

// A thin cross while the mouse holds the box down.
const char* const check_pressed[] = {
    "................",
    ".GGGGGGGGGGGGG..",
    ".GKKKKKKKKKKKW..",
    ".GKWWWWWWWWW.W..",
    ".GKWMWWWWWMW.W..",
    ".GKWWMWWWMWW.W..",
    ".GKWWWMWMWWW.W..",
    ".GKWWWWMWWWW.W..",
    ".GKWWWMWMWWW.W..",
    ".GKWWMWWWMWW.W..",
    ".GKWMWWWWWMW.W..",
    ".GKWWWWWWWWW.W..",
    ".GK..........W..",
    ".GWWWWWWWWWWWW..",
    "................",
    "................",
};

const char* const check_checked[] = {
    "................",
    ".GGGGGGGGGGGGG..",
    ".GKKKKKKKKKKKW..",
    ".GKWWWWWWWWW.W..",
    ".GKWMMWWWMMW.W..",
    ".GKWMMMWMMMW.W..",
    ".GKWWMMMMMWW.W..",
    ".GKWWWMMMWWW.W..",
    ".GKWWMMMMMWW.W..",
    ".GKWMMMWMMMW.W..",
    ".GKWMMWWWMMW.W..",
    ".GKWWWWWWWWW.W..",
    ".GK..........W..",
    ".GWWWWWWWWWWWW..",
    "................",
    "................",
};

const char* const radio_unchecked[] = {
    "................",
    "................",
    "......GGGG......",
    "....GGKKKKGG....",
    "...GKKWWWWK.W...",
    "...GKWWWWWW.W...",
    "..GKWWWWWWWW.W..",
    "..GKWWWWWWWW.W..",
    "..GKWWWWWWWW.W..",
    "..GKWWWWWWWW.W..",
    "...GKWWWWWW.W...",
    "...G..WWWW..W...",
    "....WW....WW....",
    "......WWWW......",
    "................",
    "................",
};

// A small dot in a grey ring while the mouse holds the button down.
const char* const radio_pressed[] = {
    "................",
    "................",
    "......GGGG......",
    "....GGKKKKGG....",
    "...GKK....K.W...",
    "...GK.......W...",
    "..GK.........W..",
    "..GK...KK....W..",
    "..GK...KK....W..",
    "..GK.........W..",
    "...GK.......W...",
    "...G........W...",
    "....WW....WW....",
    "......WWWW......",
    "................",
    "................",
};

const char* const radio_checked[] = {
    "................",
    "................",
    "......GGGG......",
    "....GGKKKKGG....",
    "...GKKWWWWK.W...",
    "...GKWWWWWW.W...",
    "..GKWWWKKWWW.W..",
    "..GKWWKKKKWW.W..",
    "..GKWWKKKKWW.W..",
    "..GKWWWKKWWW.W..",
    "...GKWWWWWW.W...",
    "...G..WWWW..W...",
    "....WW....WW....",
    "......WWWW......",
    "................",
    "................",
};

}  // namespace

const BitmapResource glyph_bitmaps[6] = {
    {"Check1", check_unchecked, legend, 4},  {"Check2", check_pressed, legend, 4},
    {"Check3", check_checked, legend, 4},    {"RCheck1", radio_unchecked, legend, 4},
    {"RCheck2", radio_pressed, legend, 4},   {"RCheck3", radio_checked, legend, 4},
};

}  // namespace bevelctl::art
