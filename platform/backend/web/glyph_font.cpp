// Fonts of the browser build: realised from the glyph file that the native build
// renders (web/font_requests.txt), so that text shows the native build's pixels
// without FreeType. A request the file does not hold takes the file's nearest font:
// the same face and weight class first, then the nearest height.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "gdi/font.h"
#include "gdi/glyph_file.h"
#include "gdi/objects.h"
#include "kernel/text_util.h"

namespace platform::gdi {

struct RealFont::Impl {
    const GlyphFileFont* source = nullptr;
};

RealFont::RealFont() = default;
RealFont::~RealFont() = default;

namespace {

// Where the page preloads the glyph file.
constexpr const char* kGlyphFilePath = "/lumira/lumira.glyphs";

const GlyphFileContents& glyph_file()
{
    static const GlyphFileContents contents = [] {
        GlyphFileContents c;
        std::vector<uint8_t> bytes;
        if (FILE* f = std::fopen(kGlyphFilePath, "rb")) {
            uint8_t chunk[65536];
            size_t n;
            while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
            std::fclose(f);
        }
        if (!read_glyph_file(bytes.data(), bytes.size(), c))
            std::fprintf(stderr, "%s cannot be read: text is not drawn\n", kGlyphFilePath);
        return c;
    }();
    return contents;
}

int distance(const GlyphFileRequest& want, const GlyphFileRequest& have)
{
    int d = 0;
    if (!kernel::equal_ignoring_case(want.face, have.face)) d += 100000;
    if ((want.weight >= FW_SEMIBOLD) != (have.weight >= FW_SEMIBOLD)) d += 10000;
    if (want.italic != have.italic) d += 1000;
    d += std::abs(std::abs(int(want.height)) - std::abs(int(have.height))) * 10;
    if ((want.height < 0) != (have.height < 0)) d += 5;
    return d;
}

std::map<size_t, std::unique_ptr<RealFont>>& realised()
{
    static std::map<size_t, std::unique_ptr<RealFont>> cache;
    return cache;
}

RealFont* load_font(const LOGFONT& lf)
{
    const GlyphFileContents& file = glyph_file();
    if (file.requests.empty()) return nullptr;
    const GlyphFileRequest want = request_of(lf);
    const GlyphFileRequest* best = nullptr;
    int best_distance = 0;
    for (const GlyphFileRequest& have : file.requests) {
        const int d = same_request(want, have) ? -1 : distance(want, have);
        if (!best || d < best_distance) best = &have, best_distance = d;
    }
    auto& cache = realised();
    if (auto it = cache.find(best->font); it != cache.end()) return it->second.get();
    const GlyphFileFont& source = file.fonts[best->font];
    auto rf = std::make_unique<RealFont>();
    rf->metrics = source.metrics;
    rf->family = source.family;
    rf->ppem = source.ppem;
    rf->underline_offset = source.underline_offset;
    rf->line_thickness = source.line_thickness;
    rf->impl = std::make_unique<RealFont::Impl>();
    rf->impl->source = &source;
    RealFont* out = rf.get();
    cache.emplace(best->font, std::move(rf));
    return out;
}

}  // namespace

const Glyph& RealFont::glyph(uint8_t ch) { return impl->source->glyphs[ch]; }

RealFont* realise_font(FontObject& font)
{
    if (!font.real) font.real = load_font(font.log);
    return font.real;
}

}  // namespace platform::gdi
