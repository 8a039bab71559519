// The glyph file of the browser build: what the native fonts realise survives the
// file unchanged, and a damaged file is refused whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "gdi/font.h"
#include "gdi/glyph_file.h"
#include "gdi/objects.h"

using namespace platform::gdi;

namespace {

// Glyph data is written to bytes and read back, to show that sound contents return intact and
// damaged bytes are rejected. The round trip starts from fonts realised through the real font
// code, while the damage tests start from a tiny hand-made file that is small enough to cut at
// every length. Requests tie a font description to an index into the file's font list, and
// same_request decides whether two descriptions match.
LOGFONT request(const char* face, int height, int weight, int pitch_family)
{
    LOGFONT lf{};
    // snprintf cuts a name that is too long and still terminates it; fields not set here stay
    // zero.
    std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", face);
    lf.lfHeight = int16_t(height);
    lf.lfWeight = int16_t(weight);
    lf.lfPitchAndFamily = BYTE(pitch_family);
    return lf;
}

// A small file: one font whose only drawn glyph is 'A' (2 x 3), two requests.
GlyphFileContents small_contents()
{
    GlyphFileContents c;
    GlyphFileFont f;
    f.family = "Test Sans";
    f.ppem = 11;
    f.metrics.tmHeight = 13;
    f.metrics.tmAscent = 10;
    f.metrics.tmPitchAndFamily = 0x05;
    // One slot for each character code; all but 'A' keep their default values.
    f.glyphs.resize(256);
    f.glyphs['A'].advance = 7;
    // A negative bearing, so the value has a sign to lose.
    f.glyphs['A'].left = -1;
    f.glyphs['A'].top = 9;
    f.glyphs['A'].width = 2;
    f.glyphs['A'].rows = 3;
    // One byte a pixel, 2 x 3 = 6, including both extremes 0 and 255.
    f.glyphs['A'].coverage = {0, 255, 128, 64, 1, 2};
    c.fonts.push_back(f);
    // Both requests end in font index 0: different faces may share one font.
    c.requests.push_back(GlyphFileRequest{"MS Sans Serif", -11, 400, 0, 34, 0});
    c.requests.push_back(GlyphFileRequest{"Helv", -11, 400, 0, 0, 0});
    return c;
}

TEST(GlyphFile, NativeFontsComeBackUnchanged)
{
    GlyphFileContents c;
    const LOGFONT asked[] = {request("MS Sans Serif", -11, FW_NORMAL, 34), request("System", 16, FW_BOLD, 34),
                             request("Courier", -13, FW_NORMAL, 49)};
    // These pointers are used after the loop, when each FontObject is gone, so the realised fonts
    // must outlive the objects they came from.
    std::vector<RealFont*> realised;
    for (const LOGFONT& lf : asked) {
        FontObject object;
        object.log = lf;
        RealFont* rf = realise_font(object);
        ASSERT_NE(rf, nullptr) << lf.lfFaceName;
        realised.push_back(rf);
        c.fonts.push_back(font_record_of(*rf));
        GlyphFileRequest r = request_of(lf);
        // The font was pushed just before, so its index is the size less one; the first request
        // gets 0.
        r.font = uint16_t(c.fonts.size() - 1);
        c.requests.push_back(r);
    }
    const std::vector<uint8_t> bytes = write_glyph_file(c);
    GlyphFileContents back;
    ASSERT_TRUE(read_glyph_file(bytes.data(), bytes.size(), back));
    ASSERT_EQ(back.fonts.size(), realised.size());
    for (size_t i = 0; i < realised.size(); ++i) {
        const TEXTMETRIC& want = realised[i]->metrics;
        const TEXTMETRIC& got = back.fonts[i].metrics;
        // Comparing raw memory covers every field of the metrics, without a list to keep up to
        // date.
        EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << "metrics of font " << i;
        EXPECT_EQ(back.fonts[i].ppem, realised[i]->ppem);
        EXPECT_EQ(back.fonts[i].underline_offset, realised[i]->underline_offset);
        for (int ch = 0; ch < 256; ++ch) {
            const Glyph& g = realised[i]->glyph(uint8_t(ch));
            const Glyph& b = back.fonts[i].glyphs[size_t(ch)];
            ASSERT_TRUE(g.advance == b.advance && g.left == b.left && g.top == b.top && g.width == b.width &&
                        g.rows == b.rows && g.coverage == b.coverage)
                << "font " << i << " character " << ch;
        }
        // The request built afresh has not been given the index stored above, so the match must
        // rest on the other fields.
        EXPECT_TRUE(same_request(back.requests[i], request_of(asked[i])));
    }
}

TEST(GlyphFile, RequestsMatchWithoutRegardToCaseOnly)
{
    const GlyphFileRequest base{"MS Sans Serif", -11, 400, 0, 34, 0};
    GlyphFileRequest other = base;
    other.face = "ms sans SERIF";
    EXPECT_TRUE(same_request(base, other));
    // Each change alters one field, so a comparison that forgets a field fails under that field's
    // name. Height 11 differs from -11 because GDI reads a positive height as the cell and a
    // negative one as the character.
    struct Change {
        const char* what;
        void (*apply)(GlyphFileRequest&);
    } changes[] = {
        {"face", [](GlyphFileRequest& r) { r.face = "MS Serif"; }},
        {"height", [](GlyphFileRequest& r) { r.height = 11; }},
        {"weight", [](GlyphFileRequest& r) { r.weight = 700; }},
        {"italic", [](GlyphFileRequest& r) { r.italic = 1; }},
        {"pitch and family", [](GlyphFileRequest& r) { r.pitch_and_family = 0; }},
    };
    for (const Change& c : changes) {
        GlyphFileRequest r = base;
        c.apply(r);
        EXPECT_FALSE(same_request(base, r)) << c.what;
    }
}

TEST(GlyphFile, EveryShortenedFileIsRefused)
{
    const std::vector<uint8_t> bytes = write_glyph_file(small_contents());
    GlyphFileContents whole;
    ASSERT_TRUE(read_glyph_file(bytes.data(), bytes.size(), whole));
    // Shows that the uncut file is good, so the refusals below come from the cut alone.
    EXPECT_EQ(whole.fonts[0].glyphs['A'].coverage, small_contents().fonts[0].glyphs['A'].coverage);
    for (size_t n = 0; n < bytes.size(); ++n) {
        // Starts out filled, so the emptiness check proves that a refused read clears old contents
        // rather than leaving them.
        GlyphFileContents out = whole;
        // The buffer still holds the remaining bytes; the length alone tells the reader where to
        // stop.
        ASSERT_FALSE(read_glyph_file(bytes.data(), n, out)) << "cut to " << n << " bytes";
        EXPECT_TRUE(out.fonts.empty() && out.requests.empty());
    }
}

TEST(GlyphFile, InconsistentFilesAreRefused)
{
    const std::vector<uint8_t> good = write_glyph_file(small_contents());
    const size_t requests_end = good.size();
    // The offsets follow the file layout and must move with it. With one font only index 0 is
    // valid, so writing 1 near the end names a missing one; a count of 3 promises one request more
    // than the two present.
    struct Damage {
        const char* what;
        void (*apply)(std::vector<uint8_t>&, size_t end);
    } damages[] = {
        {"another magic", [](std::vector<uint8_t>& b, size_t) { b[0] = 'X'; }},
        {"another version", [](std::vector<uint8_t>& b, size_t) { b[4] = 2; }},
        {"a byte after the end", [](std::vector<uint8_t>& b, size_t) { b.push_back(0); }},
        {"a request of a font that is not there", [](std::vector<uint8_t>& b, size_t end) { b[end - 2] = 1; }},
        {"more requests than written", [](std::vector<uint8_t>& b, size_t) { b[8] = 3; }},
    };
    for (const Damage& d : damages) {
        // A fresh copy each time keeps the damages from adding up.
        std::vector<uint8_t> bytes = good;
        d.apply(bytes, requests_end);
        GlyphFileContents out;
        EXPECT_FALSE(read_glyph_file(bytes.data(), bytes.size(), out)) << d.what;
    }
}

}  // namespace
