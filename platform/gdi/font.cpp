// Font matching and realisation (fontconfig, FreeType) and the glyph cache.
#include "font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_SYNTHESIS_H
#include FT_MODULE_H
#include FT_DRIVER_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

namespace platform::gdi {

// Turns a LOGFONT into a FreeType face at a pixel size and renders its glyphs on demand.
// realise_font asks load_font for a font and remembers the answer in the font object. load_font
// lets fontconfig choose a face file, works out whether bold or slant must be imitated, and then
// returns the cached font or opens, sizes and stores a new one. Font objects hold plain pointers
// into that cache, so an entry must not be removed while a font object may still use it. glyph()
// renders at the size that size_face left set on the face, so nothing else may resize it.
struct RealFont::Impl {
    FT_Face face = nullptr;
    bool embolden = false;
    bool slant = false;
    Glyph glyphs[256];
    ~Impl()
    {
        if (face) FT_Done_Face(face);
    }
};

// Defined here because destroying the unique_ptr to Impl needs the complete type, which the header
// does not have.
RealFont::RealFont() = default;
RealFont::~RealFont() = default;

namespace {

FT_Library library()
{
    // Initialised once; a failure is remembered as null, and load_font then fails each time. The
    // library is not shut down, so faces freed when the cache is destroyed at exit still have it
    // beneath them.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) return static_cast<FT_Library>(nullptr);
        // The full TrueType hinting snaps stems to whole pixels in both
        // directions: the crisp look of the original system's small text.
        FT_UInt interpreter = TT_INTERPRETER_VERSION_35;
        FT_Property_Set(l, "truetype", "interpreter-version", &interpreter);
        return l;
    }();
    return lib;
}

std::string lower(const char* s)
{
    std::string out;
    // The cast matters: tolower is undefined for negative values, which a plain char above 127 can
    // give.
    for (; *s; ++s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*s))));
    return out;
}

// The family to ask fontconfig for, and the generic fallback.
void families_for(const LOGFONT& lf, std::string& family, std::string& fallback)
{
    char face[LF_FACESIZE + 1] = {};
    // A face name may fill the whole field without a terminator; the extra zero byte in the buffer
    // supplies one.
    std::memcpy(face, lf.lfFaceName, LF_FACESIZE);
    std::string name = lower(face);
    // Keys must be in lower case, since they are compared with the lowered name.
    static const std::pair<const char*, const char*> kMap[] = {
        {"arial", "Liberation Sans"},         {"helv", "Liberation Sans"},
        {"helvetica", "Liberation Sans"},     {"ms sans serif", "Liberation Sans"},
        {"system", "Liberation Sans"},        {"swiss", "Liberation Sans"},
        {"times", "Liberation Serif"},        {"times new roman", "Liberation Serif"},
        {"tms rmn", "Liberation Serif"},      {"ms serif", "Liberation Serif"},
        {"roman", "Liberation Serif"},        {"courier", "Liberation Mono"},
        {"courier new", "Liberation Mono"},   {"fixedsys", "Liberation Mono"},
        {"terminal", "Liberation Mono"},      {"modern", "Liberation Mono"},
    };
    int fam = lf.lfPitchAndFamily & 0xF0;
    int pitch = lf.lfPitchAndFamily & 0x03;
    // The roman family is tested first, so a fixed-pitch roman request still falls back to the
    // serif face.
    fallback = fam == FF_ROMAN ? "Liberation Serif"
               : (fam == FF_MODERN || pitch == FIXED_PITCH) ? "Liberation Mono"
                                                            : "Liberation Sans";
    family = name.empty() ? fallback : std::string(face);
    for (const auto& [from, to] : kMap)
        if (name == from) family = to;
}

struct Match {
    std::string file;
    int index = 0;
    bool bold = false, italic = false;  // what the face itself is
};

bool match_face(const LOGFONT& lf, Match& out)
{
    static bool ready = [] {
        if (FcInit() != FcTrue) return false;
        std::atexit(FcFini);  // fontconfig keeps its configuration until told to let go
        return true;
    }();
    if (!ready) return false;
    std::string family, fallback;
    families_for(lf, family, fallback);
    // Zero means the caller does not care about the weight.
    int weight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
    FcPattern* pat = FcPatternCreate();
    if (!pat) return false;
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // The second family ranks behind the first, so it counts only when the first cannot be
    // matched.
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(fallback.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pat, FC_SLANT, lf.lfItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    // Both substitutions have to run before FcFontMatch, or the match is not reliable.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* m = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!m) return false;
    FcChar8* file = nullptr;
    // These values stand when the matched pattern lacks the property, so such a face counts as
    // regular and upright.
    int index = 0, got_weight = FC_WEIGHT_REGULAR, got_slant = FC_SLANT_ROMAN;
    bool ok = FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch && file;
    FcPatternGetInteger(m, FC_INDEX, 0, &index);
    FcPatternGetInteger(m, FC_WEIGHT, 0, &got_weight);
    FcPatternGetInteger(m, FC_SLANT, 0, &got_slant);
    if (ok) {
        // The string belongs to the pattern, so it is copied before the pattern is destroyed
        // below.
        out.file = reinterpret_cast<const char*>(file);
        out.index = index;
        out.bold = got_weight >= FC_WEIGHT_DEMIBOLD;
        out.italic = got_slant != FC_SLANT_ROMAN;
    }
    FcPatternDestroy(m);
    return ok;
}

// Font units to pixels, rounded up so that no part of the extent is cut off: 1854 units at 13 ppem
// and 2048 units per em are 11.77 pixels, giving 12.
long scaled_up(long units, int ppem, int upem)
{
    return (units * ppem + upem - 1) / upem;
}

// Sets the size and fills the metrics; false if the face will not scale.
bool size_face(RealFont& rf, FT_Face face, int height, int weight, bool italic)
{
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    int upem = face->units_per_EM ? face->units_per_EM : 2048;
    // The Windows extents are preferred, with the face's own as fallback. The face's descender is
    // negative below the baseline, hence the sign change.
    long asc_u = os2 && os2->usWinAscent ? os2->usWinAscent : face->ascender;
    long desc_u = os2 && os2->usWinDescent ? os2->usWinDescent : -face->descender;
    // Ascent and descent round up separately, so the cell can be taller than the rounded sum. That
    // is why the estimate for positive heights is corrected in steps.
    auto cell = [&](int ppem) { return scaled_up(asc_u, ppem, upem) + scaled_up(desc_u, ppem, upem); };
    int ppem;
    if (height < 0) {
        ppem = -height;
    } else {
        // With extents 1854 and 434 of 2048, height 16 estimates 14 ppem. Its cell is 13 + 3 = 16
        // and fits, while 15 ppem needs 14 + 4 = 18, so 14 stays.
        if (height == 0) height = 16;
        // Positive heights ask for the cell: the largest size whose cell fits.
        ppem = std::max(1, int(std::lround(double(height) * upem / double(asc_u + desc_u))));
        while (ppem > 1 && cell(ppem) > height) --ppem;
        while (cell(ppem + 1) <= height) ++ppem;
    }
    ppem = std::clamp(ppem, 1, 400);
    // Must come before the maximum advance is read below, because that metric belongs to the size
    // set here.
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(ppem)) != 0) return false;
    rf.ppem = ppem;
    TEXTMETRIC& tm = rf.metrics;
    tm.tmAscent = int16_t(scaled_up(asc_u, ppem, upem));
    tm.tmDescent = int16_t(scaled_up(desc_u, ppem, upem));
    tm.tmHeight = int16_t(tm.tmAscent + tm.tmDescent);
    tm.tmInternalLeading = int16_t(std::max(0, tm.tmHeight - ppem));
    const TT_HoriHeader* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    long gap = 0;
    // The line gap counts only as far as the Windows extents have not already taken it up beyond
    // the hhea extents.
    if (hhea) gap = std::max(0L, long(hhea->Line_Gap) - ((asc_u + desc_u) - (hhea->Ascender - hhea->Descender)));
    tm.tmExternalLeading = int16_t(gap * ppem / upem);
    long avg = os2 && os2->xAvgCharWidth ? os2->xAvgCharWidth : upem / 2;
    tm.tmAveCharWidth = int16_t(std::max(1L, (avg * ppem + upem / 2) / upem));
    // FreeType gives 26.6 fixed point; adding 32 rounds to the nearest pixel, so 864 (13.5 pixels)
    // becomes 14.
    tm.tmMaxCharWidth = int16_t(std::max(1L, long((face->size->metrics.max_advance + 32) >> 6)));
    // Reports the weight asked for, not that of the matched face, which is why the cache key
    // includes it.
    tm.tmWeight = int16_t(weight == 0 ? FW_NORMAL : weight);
    tm.tmItalic = italic ? 1 : 0;
    tm.tmFirstChar = 32;
    tm.tmLastChar = 255;
    tm.tmDefaultChar = 128;
    tm.tmBreakChar = 32;
    bool fixed = FT_IS_FIXED_WIDTH(face);
    // As in the original, the low bit set means a variable pitch.
    tm.tmPitchAndFamily = BYTE((fixed ? 0 : 1) | 0x04 /* outline */);
    tm.tmCharSet = ANSI_CHARSET;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    rf.line_thickness = std::max(1, ppem / 14);
    rf.underline_offset = std::max(1, int(std::lround(-double(face->underline_position) * ppem / upem)));
    // Pulls an underline that would fall below the descent back into the cell, but never closer
    // than one pixel to the baseline.
    if (rf.underline_offset >= tm.tmDescent) rf.underline_offset = std::max(1, tm.tmDescent - rf.line_thickness);
    return true;
}

std::map<std::string, std::unique_ptr<RealFont>>& font_cache()
{
    static std::map<std::string, std::unique_ptr<RealFont>> cache;
    return cache;
}

RealFont* load_font(const LOGFONT& lf)
{
    Match m;
    if (!library() || !match_face(lf, m)) return nullptr;
    bool want_bold = lf.lfWeight >= FW_SEMIBOLD;
    bool embolden = want_bold && !m.bold;
    bool slant = lf.lfItalic && !m.italic;
    // Everything that affects the result is in the key, including weight and italic, which only
    // alter the metrics. Requests of different heights get separate entries even if they reach the
    // same ppem.
    std::string key = m.file + "#" + std::to_string(m.index) + "#" + std::to_string(lf.lfHeight) + "#" +
                      std::to_string(embolden) + std::to_string(slant) + "#" + std::to_string(lf.lfWeight) +
                      std::to_string(lf.lfItalic ? 1 : 0);
    auto& cache = font_cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    FT_Face face = nullptr;
    if (FT_New_Face(library(), m.file.c_str(), m.index, &face) != 0) return nullptr;
    auto rf = std::make_unique<RealFont>();
    if (!size_face(*rf, face, lf.lfHeight, lf.lfWeight, lf.lfItalic != 0)) {
        // No Impl owns the face yet, so it has to be freed by hand on this path.
        FT_Done_Face(face);
        return nullptr;
    }
    rf->family = face->family_name ? face->family_name : "";
    rf->impl = std::make_unique<RealFont::Impl>();
    rf->impl->face = face;
    rf->impl->embolden = embolden;
    rf->impl->slant = slant;
    RealFont* out = rf.get();
    cache.emplace(key, std::move(rf));
    return out;
}

}  // namespace

const Glyph& RealFont::glyph(uint8_t ch)
{
    Glyph& g = impl->glyphs[ch];
    if (g.loaded) return g;
    // Set before the work starts, so a glyph that fails stays empty and is not tried again.
    g.loaded = true;
    FT_Face face = impl->face;
    FT_UInt index = FT_Get_Char_Index(face, cp1252_to_unicode(ch));
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    // Both effects change the outline, so they must precede rendering; emboldening also widens the
    // advance, which is therefore read afterwards.
    if (impl->slant) FT_GlyphSlot_Oblique(slot);
    if (impl->embolden) FT_GlyphSlot_Embolden(slot);
    g.advance = int((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return g;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = int(bm.width);
    g.rows = int(bm.rows);
    g.coverage.resize(size_t(g.width) * size_t(g.rows));
    for (int y = 0; y < g.rows; ++y) {
        // With a negative pitch the bottom row comes first in memory. Either way coverage ends up
        // top row first and without padding.
        const unsigned char* src = bm.buffer + (bm.pitch >= 0 ? y * bm.pitch : (g.rows - 1 - y) * -bm.pitch);
        std::memcpy(&g.coverage[size_t(y) * g.width], src, size_t(g.width));
    }
    return g;
}

RealFont* realise_font(FontObject& font)
{
    // A failed load leaves null behind, so the next call tries again.
    if (!font.real) font.real = load_font(font.log);
    return font.real;
}

}  // namespace platform::gdi
