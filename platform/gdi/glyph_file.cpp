// Writing and reading the glyph file (see glyph_file.h).
#include "glyph_file.h"

#include <cstring>

#include "kernel/text_util.h"

namespace platform::gdi {

namespace {

// Packs realised fonts, and the requests that lead to them, into one byte buffer and parses such a
// buffer back. request_of and font_record_of build the records, write_glyph_file emits them
// through Writer, and read_glyph_file takes them through Reader in the same order. The data
// carries no field tags, so writer and reader must change together, and a new layout needs a new
// version number. Fonts come before requests, which lets the reader check each request's font
// index at once.
constexpr uint16_t kVersion = 1;
// Limits what one glyph can make the reader allocate to 1024 x 1024 bytes.
constexpr size_t kMaxGlyphSide = 1024;

class Writer {
public:
    std::vector<uint8_t> bytes;
    void u8(unsigned v) { bytes.push_back(uint8_t(v)); }
    void u16(unsigned v)
    {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    // Negative values travel as two's complement: -3 becomes 0xFFFD and is stored as FD FF.
    void i16(int v) { u16(uint16_t(int16_t(v))); }
    void text(const std::string& s)
    {
        // The length has to fit in one byte, so longer text is cut to 255 bytes.
        size_t n = s.size() > 255 ? 255 : s.size();
        u8(unsigned(n));
        bytes.insert(bytes.end(), s.begin(), s.begin() + long(n));
    }
};

// A bounds-checked cursor whose failure is sticky: reading past the end yields zeros or empty text
// and clears ok_ for good. Callers can thus read several fields and check once.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool ok() const { return ok_; }
    bool at_end() const { return pos_ == size_; }
    uint8_t u8()
    {
        if (pos_ >= size_) {
            ok_ = false;
            return 0;
        }
        return data_[pos_++];
    }
    uint16_t u16()
    {
        // Two statements fix the order of the reads; within one expression the compiler could
        // fetch the high byte first.
        unsigned lo = u8();
        unsigned hi = u8();
        return uint16_t(lo | (hi << 8));
    }
    int16_t i16() { return int16_t(u16()); }
    std::string text()
    {
        size_t n = u8();
        // pos_ never passes size_, so the subtraction cannot wrap, whereas adding n to pos_ might.
        if (!ok_ || size_ - pos_ < n) {
            ok_ = false;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    }
    bool bytes(std::vector<uint8_t>& out, size_t n)
    {
        if (!ok_ || size_ - pos_ < n) return ok_ = false;
        out.assign(data_ + pos_, data_ + pos_ + n);
        pos_ += n;
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};

// The TEXTMETRIC fields in declaration order, one visitor for both directions.
template <typename Visit16, typename Visit8>
void each_metric(TEXTMETRIC& tm, Visit16 v16, Visit8 v8)
{
    // Fields are passed by reference, so the same list serves for writing and for filling in.
    // Reordering it changes the file layout.
    v16(tm.tmHeight), v16(tm.tmAscent), v16(tm.tmDescent), v16(tm.tmInternalLeading);
    v16(tm.tmExternalLeading), v16(tm.tmAveCharWidth), v16(tm.tmMaxCharWidth), v16(tm.tmWeight);
    v8(tm.tmItalic), v8(tm.tmUnderlined), v8(tm.tmStruckOut), v8(tm.tmFirstChar), v8(tm.tmLastChar);
    v8(tm.tmDefaultChar), v8(tm.tmBreakChar), v8(tm.tmPitchAndFamily), v8(tm.tmCharSet);
    v16(tm.tmOverhang), v16(tm.tmDigitizedAspectX), v16(tm.tmDigitizedAspectY);
}

}  // namespace

GlyphFileRequest request_of(const LOGFONT& lf)
{
    GlyphFileRequest r;
    // The name may fill its field without a terminator, so the length is bounded.
    r.face.assign(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
    r.height = lf.lfHeight;
    r.weight = lf.lfWeight;
    // Any non-zero value becomes 1, so that equal requests compare equal.
    r.italic = lf.lfItalic ? 1 : 0;
    r.pitch_and_family = lf.lfPitchAndFamily;
    return r;
}

// The font index is left out: it is the answer to a request, not part of it.
bool same_request(const GlyphFileRequest& a, const GlyphFileRequest& b)
{
    return a.height == b.height && a.weight == b.weight && a.italic == b.italic &&
           a.pitch_and_family == b.pitch_and_family && kernel::equal_ignoring_case(a.face, b.face);
}

GlyphFileFont font_record_of(RealFont& font)
{
    GlyphFileFont f;
    f.metrics = font.metrics;
    f.family = font.family;
    f.ppem = int16_t(font.ppem);
    f.underline_offset = int16_t(font.underline_offset);
    f.line_thickness = int16_t(font.line_thickness);
    // Asking for each byte value forces the glyphs to be rendered now, as the record must be
    // complete.
    for (int ch = 0; ch < 256; ++ch) f.glyphs.push_back(font.glyph(uint8_t(ch)));
    return f;
}

std::vector<uint8_t> write_glyph_file(const GlyphFileContents& contents)
{
    Writer w;
    for (char c : std::string("LGLY")) w.u8(uint8_t(c));
    w.u16(kVersion);
    w.u16(unsigned(contents.fonts.size()));
    w.u16(unsigned(contents.requests.size()));
    for (const GlyphFileFont& f : contents.fonts) {
        w.text(f.family);
        w.i16(f.ppem);
        w.i16(f.underline_offset);
        w.i16(f.line_thickness);
        // each_metric takes a mutable reference, so a copy stands in for the const record.
        TEXTMETRIC tm = f.metrics;
        each_metric(tm, [&](int16_t& v) { w.i16(v); }, [&](BYTE& v) { w.u8(v); });
        for (int ch = 0; ch < 256; ++ch) {
            static const Glyph kEmpty;
            // Missing glyphs are written as empty ones, because the reader expects exactly 256 per
            // font.
            const Glyph& g = size_t(ch) < f.glyphs.size() ? f.glyphs[size_t(ch)] : kEmpty;
            w.i16(g.advance);
            w.i16(g.left);
            w.i16(g.top);
            w.u16(unsigned(g.width));
            w.u16(unsigned(g.rows));
            // No length is stored; the reader takes width times rows bytes, so coverage must have
            // exactly that size.
            w.bytes.insert(w.bytes.end(), g.coverage.begin(), g.coverage.end());
        }
    }
    for (const GlyphFileRequest& r : contents.requests) {
        w.text(r.face);
        w.i16(r.height);
        w.i16(r.weight);
        w.u8(r.italic);
        w.u8(r.pitch_and_family);
        w.u16(r.font);
    }
    return w.bytes;
}

bool read_glyph_file(const uint8_t* data, size_t size, GlyphFileContents& out)
{
    out = {};
    // Ten bytes are the fixed header: four of signature and three 16-bit fields.
    if (!data || size < 10 || std::memcmp(data, "LGLY", 4) != 0) return false;
    Reader r(data + 4, size - 4);
    if (r.u16() != kVersion) return false;
    const unsigned font_count = r.u16();
    const unsigned request_count = r.u16();
    // Parsing fills a local value that is moved out only at the end, so a failure midway leaves
    // `out` empty.
    GlyphFileContents c;
    // Checking ok() stops a large count in a short file from producing a long run of empty fonts.
    for (unsigned i = 0; i < font_count && r.ok(); ++i) {
        GlyphFileFont f;
        f.family = r.text();
        f.ppem = r.i16();
        f.underline_offset = r.i16();
        f.line_thickness = r.i16();
        each_metric(f.metrics, [&](int16_t& v) { v = r.i16(); }, [&](BYTE& v) { v = r.u8(); });
        f.glyphs.resize(256);
        for (Glyph& g : f.glyphs) {
            g.loaded = true;
            g.advance = r.i16();
            g.left = r.i16();
            g.top = r.i16();
            g.width = r.u16();
            g.rows = r.u16();
            if (size_t(g.width) > kMaxGlyphSide || size_t(g.rows) > kMaxGlyphSide) return false;
            if (!r.bytes(g.coverage, size_t(g.width) * size_t(g.rows))) return false;
        }
        c.fonts.push_back(std::move(f));
    }
    for (unsigned i = 0; i < request_count && r.ok(); ++i) {
        GlyphFileRequest q;
        q.face = r.text();
        q.height = r.i16();
        q.weight = r.i16();
        q.italic = r.u8();
        q.pitch_and_family = r.u8();
        q.font = r.u16();
        // Also rejects any request when the file holds no fonts.
        if (q.font >= c.fonts.size()) return false;
        c.requests.push_back(std::move(q));
    }
    // Leftover bytes are an error too: the counts must account for the whole buffer.
    if (!r.ok() || !r.at_end()) return false;
    out = std::move(c);
    return true;
}

}  // namespace platform::gdi
