// Fonts: a LOGFONT request is turned into a face file through fontconfig
// (after mapping the classic face names onto metric-compatible families) and
// realised with FreeType at a pixel size; realised fonts and their glyphs
// (hinted, 8-bit coverage) are cached for the life of the process.
//
// Face mapping: "Arial", "Helv", "Helvetica", "MS Sans Serif", "System" and
// "Swiss" go to Liberation Sans; "Times", "Times New Roman", "Tms Rmn",
// "MS Serif" and "Roman" to Liberation Serif; "Courier", "Courier New",
// "Fixedsys", "Terminal" and "Modern" to Liberation Mono. Other names are
// asked of fontconfig as they are, with a family fallback from the pitch and
// family bits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dc.h"

namespace platform::gdi {

struct Glyph {
    bool loaded = false;
    int advance = 0;        // pixels
    int left = 0, top = 0;  // bitmap origin relative to the pen position on the baseline
    int width = 0, rows = 0;
    std::vector<uint8_t> coverage;  // rows x width, 0..255
};

struct RealFont {
    TEXTMETRIC metrics{};
    std::string family;
    int ppem = 0;
    int underline_offset = 1;  // below the baseline
    int line_thickness = 1;
    const Glyph& glyph(uint8_t ch);

    RealFont();
    ~RealFont();
    RealFont(const RealFont&) = delete;
    RealFont& operator=(const RealFont&) = delete;

    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The realised font of a font object, or of the DC's selected font; falls
// back to the system font and finally to null when no face can be loaded.
RealFont* realise_font(FontObject& font);
RealFont* dc_font(DcObject& dc);

// Unicode code point of a Windows-1252 byte.
uint32_t cp1252_to_unicode(uint8_t ch);

}  // namespace platform::gdi
