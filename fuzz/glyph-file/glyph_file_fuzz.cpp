// Feeds the glyph file reader arbitrary bytes: it refuses what it cannot read
// whole, and what it accepts is consistent (every request names a font, every
// glyph holds its rows of coverage) and is written back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>

#include "gdi/glyph_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::gdi::GlyphFileContents contents;
    if (!platform::gdi::read_glyph_file(data, size, contents)) return 0;
    for (const auto& r : contents.requests)
        if (r.font >= contents.fonts.size()) std::abort();
    for (const auto& f : contents.fonts)
        for (const auto& g : f.glyphs)
            if (g.coverage.size() != size_t(g.width) * size_t(g.rows)) std::abort();
    const std::vector<uint8_t> again = platform::gdi::write_glyph_file(contents);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
    return 0;
}
