// Feeds arbitrary caption text to the caption readers of the bevel controls, whole and
// cut to the 127 characters a control reads, and checks what they hand back is made
// of pieces of the caption.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "caption_number.h"
#include "font_prefix.h"

namespace {

void check(bool condition)
{
    if (!condition) std::abort();
}

bool starts_with(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }
bool ends_with(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void read(const std::string& caption)
{
    (void)bevelctl::caption_number(caption.c_str());
    const bevelctl::FontPrefix prefix = bevelctl::read_font_prefix(caption);
    check(starts_with(caption, prefix.shown_without_font));
    if (prefix.wants_font) {
        check(prefix.face.find(',') == std::string::npos);
        check(ends_with(caption, prefix.shown_with_font));
        check(prefix.shown_without_font == "[" + prefix.face);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string caption(reinterpret_cast<const char*>(data), size);
    caption = caption.substr(0, caption.find('\0'));  // a window text ends at its NUL
    read(caption);
    if (caption.size() > 127) read(caption.substr(0, 127));
    return 0;
}
