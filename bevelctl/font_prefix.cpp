// Splitting a caption at its font prefix. Works on std::string pieces, so a caption of
// any content (no bracket, no commas, stray brackets later on) is read safely.
#include "font_prefix.h"

#include "caption_number.h"

namespace bevelctl {

FontPrefix read_font_prefix(const std::string& caption)
{
    FontPrefix prefix;
    prefix.shown_without_font = caption;
    if (caption.empty() || caption[0] != '[') return prefix;
    const size_t close = caption.find(']');
    if (close == std::string::npos) return prefix;

    const std::string head = caption.substr(0, close);  // "[face,size,weight"
    const size_t first_comma = head.find(',');
    if (first_comma == std::string::npos) {
        prefix.shown_without_font = head;
        return prefix;
    }
    const size_t second_comma = head.find(',', first_comma + 1);
    // Whether the font is made or not, without it the label shows "[" and the face.
    prefix.shown_without_font = head.substr(0, first_comma);
    if (second_comma == std::string::npos) return prefix;

    prefix.wants_font = true;
    prefix.face = head.substr(1, first_comma - 1);
    prefix.size = caption_number(head.substr(first_comma + 1, second_comma - first_comma - 1).c_str());
    prefix.weight = caption_number(head.substr(second_comma + 1).c_str());
    prefix.shown_with_font = caption.substr(close + 1);
    return prefix;
}

}  // namespace bevelctl
