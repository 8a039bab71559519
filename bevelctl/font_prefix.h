// The font prefix a label caption may begin with: "[face,size,weight]text" asks for
// the text in that face, character height (pixels) and weight.
//
// The reader only splits the caption; the label makes the font. A prefix without its
// closing bracket, or without one of its two commas, asks for no font and leaves the
// label a text of its own (see shown_without_font).
#pragma once

#include <cstdint>
#include <string>

namespace bevelctl {

struct FontPrefix {
    bool wants_font = false;
    std::string face;
    int16_t size = 0;    // character height
    int16_t weight = 0;
    // What the label shows when the font is made, and when there is none to make or it
    // cannot be made.
    std::string shown_with_font;
    std::string shown_without_font;
};

FontPrefix read_font_prefix(const std::string& caption);

}  // namespace bevelctl
