// The glyph file: fonts realised ahead of time, for builds without FreeType.
//
// Each entry is a font request (the LOGFONT fields that decide the realised font)
// with the metrics and the 256 glyphs it realises to. Requests that realise to the
// same font share one font record. Little-endian throughout:
//
//   "LGLY" u16 version (1) u16 font_count u16 request_count
//   font_count times:  family (u8 length, bytes) i16 ppem i16 underline_offset
//                      i16 line_thickness, the TEXTMETRIC fields in declaration
//                      order (i16 or u8 as declared), then 256 glyphs:
//                      i16 advance i16 left i16 top u16 width u16 rows, coverage
//   request_count times: face (u8 length, bytes) i16 height i16 weight
//                      u8 italic u8 pitch_and_family u16 font index
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "font.h"

namespace platform::gdi {

struct GlyphFileRequest {
    std::string face;  // as asked, case kept; matched without regard to case
    int16_t height = 0;
    int16_t weight = 0;
    uint8_t italic = 0;
    uint8_t pitch_and_family = 0;
    uint16_t font = 0;  // index into GlyphFileContents::fonts
};

struct GlyphFileFont {
    TEXTMETRIC metrics{};
    std::string family;
    int16_t ppem = 0, underline_offset = 1, line_thickness = 1;
    std::vector<Glyph> glyphs;  // 256, loaded
};

struct GlyphFileContents {
    std::vector<GlyphFileFont> fonts;
    std::vector<GlyphFileRequest> requests;
};

// The request of a LOGFONT, as the glyph file keys it.
GlyphFileRequest request_of(const LOGFONT& lf);
bool same_request(const GlyphFileRequest& a, const GlyphFileRequest& b);
// The font record of a realised font: its metrics and its 256 glyphs.
GlyphFileFont font_record_of(RealFont& font);

std::vector<uint8_t> write_glyph_file(const GlyphFileContents& contents);
// False (and `out` emptied) when the bytes are not a whole, consistent glyph file.
bool read_glyph_file(const uint8_t* data, size_t size, GlyphFileContents& out);

}  // namespace platform::gdi
