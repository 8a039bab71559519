// Text output and measurement: TextOut, ExtTextOut, DrawText, extents and
// metrics. Glyphs are laid on whole pixels by their hinted advances, so the
// extent of a string is exactly the width its glyphs are drawn in. On the
// 24-bit display coverage is blended with the text colour; on palette canvases
// the same blend becomes the nearest colour the device palette has (so thin
// strokes stay as legible as on 24 bits); on monochrome ones it is thresholded.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "colour.h"
#include "font.h"
#include "raster.h"

namespace platform::gdi {

namespace {

// A `dx` array replaces both the glyph advance and `extra`. draw_run steps its pen by the same
// rule, so the two must change together or backgrounds and underlines no longer match the glyphs.
int string_width(RealFont& f, const uint8_t* s, int n, int extra, const int16_t* dx = nullptr)
{
    int w = 0;
    for (int i = 0; i < n; ++i) w += dx ? dx[i] : f.glyph(s[i]).advance + extra;
    return w;
}

// Mixes each channel as a weighted mean, with `a` from 0 (all `d`) to 255 (all `c`). Adding 127
// rounds to nearest: for c = 200, d = 100, a = 127 the sum is 38200, which gives 150 where plain
// truncation would give 149.
uint32_t blend(uint32_t d, uint32_t c, uint32_t a)
{
    auto ch = [&](int shift) {
        uint32_t dv = (d >> shift) & 0xFF, cv = (c >> shift) & 0xFF;
        return ((cv * a + dv * (255 - a) + 127) / 255) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

// Puts the glyph's coverage box at canvas (x, y) and visits only the parts inside the clip. Partly
// covered pixels are mixed with what the canvas already holds, so any background must be painted
// before this call.
void draw_glyph(Canvas& c, const Region& clip, const Glyph& g, int x, int y, uint32_t pixel)
{
    if (g.width == 0 || g.rows == 0) return;
    // On a palette canvas `pixel` is an index, which cannot be mixed arithmetically, so the blend
    // below works on the colour behind it.
    const uint32_t text_rgb = pixel_to_rgb(c.format, pixel);
    Rect box{x, y, x + g.width, y + g.rows};
    for_each_clipped_rect(clip, box, [&](const Rect& p) {
        for (int yy = p.top; yy < p.bottom; ++yy) {
            // Coverage is indexed from the unclipped box, so a glyph cut off at the top or left
            // still shows the right part.
            const uint8_t* cov = &g.coverage[size_t(yy - y) * g.width];
            size_t at = size_t(yy) * c.width;
            for (int xx = p.left; xx < p.right; ++xx) {
                uint32_t a = cov[xx - x];
                if (a == 0) continue;
                if (c.wide()) {
                    // Full coverage stores the pixel value itself; only the edges pay for a blend.
                    c.words[at + xx] = a == 255 ? pixel : blend(c.words[at + xx], pixel, a);
                } else if (c.format == PixelFormat::index8) {
                    const uint32_t under = pixel_to_rgb(PixelFormat::index8, c.bytes[at + xx]);
                    // Full coverage keeps the exact text index instead of searching, and `false`
                    // lets blended edges use all 256 device colours rather than just the static
                    // ones.
                    c.bytes[at + xx] = a == 255 ? static_cast<uint8_t>(pixel)
                                                : nearest_device_index(blend(under, text_rgb, a), false);
                } else if (a >= 128) {
                    c.bytes[at + xx] = static_cast<uint8_t>(pixel);
                }
            }
        }
    });
}

// `text` and `dx` are borrowed and must outlive the draw_run call. When `dx` is set it needs
// `count` entries.
struct TextRun {
    const uint8_t* text;
    int count;
    const int16_t* dx = nullptr;
    int underline_index = -1;  // a mnemonic's position, underlined
};

// Draws a run with its top-left cell corner at canvas (x, top).
void draw_run(DcObject& dc, RealFont& f, const Region& clip, int x, int top, const TextRun& run, bool opaque)
{
    Canvas c = dc.canvas();
    const TEXTMETRIC& tm = f.metrics;
    int extra = dc.state.char_extra;
    int width = string_width(f, run.text, run.count, extra, run.dx);
    if (opaque) {
        // The cell background goes down before any glyph, since draw_glyph blends with the pixels
        // beneath; painted later it would erase the text.
        Paint bk;
        bk.pixel = dc.pixel_of(dc.state.bk_color);
        fill_rect(c, clip, Rect{x, top, x + width, top + tm.tmHeight}, bk, R2_COPYPEN);
    }
    Paint ink;
    ink.pixel = dc.pixel_of(dc.state.text_color);
    int baseline = top + tm.tmAscent;
    int pen = x;
    // Underline and strike-out come from the logical font selected in the DC and are drawn here as
    // rectangles. If that font is not found, neither is drawn.
    FontObject* fo = find_font(dc.state.font);
    bool underline = fo && fo->log.lfUnderline, strike = fo && fo->log.lfStrikeOut;
    for (int i = 0; i < run.count; ++i) {
        const Glyph& g = f.glyph(run.text[i]);
        // The pen marks the glyph's origin on the baseline: `left` shifts the bitmap sideways, and
        // `top` is how far its first row lies above the baseline.
        draw_glyph(c, clip, g, pen + g.left, baseline - g.top, ink.pixel);
        int advance = run.dx ? run.dx[i] : g.advance + extra;
        if (i == run.underline_index) {
            int uy = baseline + f.underline_offset;
            // The mnemonic line spans the glyph's own advance, without the extra character
            // spacing.
            fill_rect(c, clip, Rect{pen, uy, pen + g.advance, uy + f.line_thickness}, ink, R2_COPYPEN);
        }
        pen += advance;
    }
    if (underline) {
        int uy = baseline + f.underline_offset;
        fill_rect(c, clip, Rect{x, uy, x + width, uy + f.line_thickness}, ink, R2_COPYPEN);
    }
    if (strike) {
        // Strike-out sits a third of the ascent, less internal leading, above the baseline: ascent
        // 13 and leading 3 put it 10 / 3 = 3 pixels up.
        int sy = baseline - (tm.tmAscent - tm.tmInternalLeading) / 3;
        fill_rect(c, clip, Rect{x, sy, x + width, sy + f.line_thickness}, ink, R2_COPYPEN);
    }
}

// The reference point of TextOut moved to the cell's top-left corner, and
// the new current position.
void align_run(DcObject& dc, RealFont& f, int& x, int& y, int width)
{
    UINT a = dc.state.text_align;
    bool update_cp = (a & TA_UPDATECP) != 0;
    if (update_cp) {
        // With TA_UPDATECP the caller's coordinates are ignored and the DC's current position is
        // the reference point.
        x = dc.state.position.x;
        y = dc.state.position.y;
    }
    int left = x;
    // TA_CENTER includes the TA_RIGHT bit, so the whole mask is compared first; testing TA_RIGHT
    // earlier would treat centred text as right-aligned.
    if ((a & TA_CENTER) == TA_CENTER)
        left = x - width / 2;
    else if (a & TA_RIGHT)
        left = x - width;
    int top = y;
    // The same overlap exists here: TA_BASELINE contains the TA_BOTTOM bit and has to be tested
    // before it.
    if ((a & TA_BASELINE) == TA_BASELINE)
        top = y - f.metrics.tmAscent;
    else if (a & TA_BOTTOM)
        top = y - f.metrics.tmHeight;
    // The position moves to the far end of the text, and only in x. From x = 100 with a width of
    // 40, left-aligned text leaves it at 140, right-aligned text at 60, and centred text does not
    // move it.
    if (update_cp) {
        if ((a & TA_CENTER) == TA_CENTER) {
        } else if (a & TA_RIGHT)
            dc.state.position.x = wrap16(left);
        else
            dc.state.position.x = wrap16(left + width);
    }
    x = left;
    y = top;
}

}  // namespace

}  // namespace platform::gdi

using namespace platform::gdi;

// Stores a copy of `*lf`, so the caller's structure need not outlive the call. The last byte of
// the face name is forced to zero, which keeps later string reads inside the array.
HFONT CreateFontIndirect(const LOGFONT* lf)
{
    if (!lf) return 0;
    auto f = std::make_unique<FontObject>();
    f->log = *lf;
    f->log.lfFaceName[LF_FACESIZE - 1] = 0;
    return add_object(std::move(f));
}

// Packs the arguments into a LOGFONT, narrowing the sizes, angles and weight to 16 bits. A null
// `face` leaves the name empty, and a long one is cut to fit with its terminator.
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                 BYTE strike_out, BYTE charset, BYTE out_precision, BYTE clip_precision, BYTE quality,
                 BYTE pitch_and_family, LPCSTR face)
{
    LOGFONT lf{};
    lf.lfHeight = int16_t(height);
    lf.lfWidth = int16_t(width);
    lf.lfEscapement = int16_t(escapement);
    lf.lfOrientation = int16_t(orientation);
    lf.lfWeight = int16_t(weight);
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strike_out;
    lf.lfCharSet = charset;
    lf.lfOutPrecision = out_precision;
    lf.lfClipPrecision = clip_precision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitch_and_family;
    if (face) std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", face);
    return CreateFontIndirect(&lf);
}

BOOL ExtTextOut(HDC h, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const int16_t* dx)
{
    DcObject* dc = find_dc(h);
    if (!dc) return FALSE;
    RealFont* f = dc_font(*dc);
    if (!f) return FALSE;
    // A null string still lets the rectangle be filled below; there are just no glyphs to draw.
    if (!text) count = 0;
    x = wrap16(x), y = wrap16(y);
    const auto* s = reinterpret_cast<const uint8_t*>(text);
    int n = int(std::min<UINT>(count, 0x7FFF));
    int width = string_width(*f, s, n, dc->state.char_extra, dx);
    // Turns x and y into the top-left corner of the text cell, and may move the DC's current
    // position. It needs the full width, so measuring comes first.
    align_run(*dc, *f, x, y, width);

    Region clip = dc->clip();
    if (rect) {
        Rect r{dc->to_x(rect->left), dc->to_y(rect->top), dc->to_x(rect->right), dc->to_y(rect->bottom)};
        // ETO_OPAQUE fills the rectangle whatever the background mode is. That mode only decides
        // whether draw_run also fills the text cell.
        if (options & ETO_OPAQUE) {
            Paint bk;
            bk.pixel = dc->pixel_of(dc->state.bk_color);
            Canvas c = dc->canvas();
            fill_rect(c, clip, r, bk, R2_COPYPEN);
        }
        // Narrows the local region only, so the clipping lasts for this call and the DC's own clip
        // is unchanged.
        if (options & ETO_CLIPPED) clip.intersect(r);
    }
    if (n > 0) draw_run(*dc, *f, clip, dc->to_x(x), dc->to_y(y), TextRun{s, n, dx}, dc->state.bk_mode == OPAQUE);
    return TRUE;
}

BOOL TextOut(HDC h, int x, int y, LPCSTR text, int count)
{
    // Without this check a negative count would become a huge unsigned one, and ExtTextOut would
    // read up to 32767 characters.
    if (count < 0) return FALSE;
    return ExtTextOut(h, x, y, 0, nullptr, text, UINT(count), nullptr);
}

BOOL GetTextExtentPoint(HDC h, LPCSTR text, int count, SIZE* size)
{
    DcObject* dc = find_dc(h);
    // A null string is accepted only with a count of 0, which gives width 0 and the font's normal
    // height.
    if (!dc || !size || count < 0 || (!text && count > 0)) return FALSE;
    RealFont* f = dc_font(*dc);
    if (!f) return FALSE;
    int w = string_width(*f, reinterpret_cast<const uint8_t*>(text), count, dc->state.char_extra);
    *size = SIZE{int16_t(w), f->metrics.tmHeight};
    return TRUE;
}

// Packs the width into the low word and the height into the high word, so 100 by 16 returns
// 0x00100064. Failure returns 0.
DWORD GetTextExtent(HDC h, LPCSTR text, int count)
{
    SIZE s{0, 0};
    if (!GetTextExtentPoint(h, text, count, &s)) return 0;
    return DWORD(uint16_t(s.cx)) | (DWORD(uint16_t(s.cy)) << 16);
}

BOOL GetTextMetrics(HDC h, TEXTMETRIC* tm)
{
    DcObject* dc = find_dc(h);
    if (!dc || !tm) return FALSE;
    RealFont* f = dc_font(*dc);
    if (!f) return FALSE;
    *tm = f->metrics;
    // The two style flags follow the selected logical font and are set in the caller's copy,
    // leaving the RealFont's metrics as they were.
    FontObject* fo = find_font(dc->state.font);
    if (fo) {
        tm->tmUnderlined = fo->log.lfUnderline ? 1 : 0;
        tm->tmStruckOut = fo->log.lfStrikeOut ? 1 : 0;
    }
    return TRUE;
}

int GetTextFace(HDC h, int size, LPSTR face)
{
    DcObject* dc = find_dc(h);
    if (!dc) return 0;
    RealFont* f = dc_font(*dc);
    if (!f) return 0;
    // Without a buffer the result is the size needed, terminator included; otherwise it is the
    // length actually copied, without it. For a five-letter family that is 6 for the query, and 3
    // when copying into 4 bytes.
    if (!face || size <= 0) return int(f->family.size()) + 1;
    std::snprintf(face, size_t(size), "%s", f->family.c_str());
    return int(std::strlen(face));
}

// ---------------------------------------------------------------- DrawText

namespace {

// One laid-out line of DrawText. `mnemonic` is an index into this line's own text, or -1 for none.
struct Line {
    std::string text;
    int mnemonic = -1;
    int width = 0;
};

// Removes prefix marks: "&&" is a literal "&", "&c" underlines c.
void strip_prefix(std::string& s, int& mnemonic)
{
    std::string out;
    mnemonic = -1;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            // A single "&" at the very end marks nothing and is dropped.
            if (i + 1 >= s.size()) break;
            ++i;
            // Only the first mark counts, and its index refers to the stripped text: "Save &As &&
            // E&xit" becomes "Save As & Exit" with mnemonic 5.
            if (s[i] != '&' && mnemonic < 0) mnemonic = int(out.size());
        }
        out.push_back(s[i]);
    }
    s = out;
}

// Replaces tabs with blanks up to the next stop, stops being eight blank widths apart and measured
// from the start of the string.
std::string expand_tabs(const std::string& s, RealFont& f)
{
    std::string out;
    int stop = 8 * f.glyph(' ').advance;
    int x = 0;
    for (char ch : s) {
        if (ch != '\t') {
            out.push_back(ch);
            x += f.glyph(uint8_t(ch)).advance;
            continue;
        }
        // A tab always moves on to a later stop: with stops every 40 pixels, both x = 40 and x =
        // 43 go to 80. Whole blanks are added, so x can end slightly past the stop.
        int target = stop > 0 ? (x / stop + 1) * stop : x;
        int space = std::max(1, f.glyph(' ').advance);
        while (x < target) out.push_back(' '), x += space;
    }
    return out;
}

int measure(RealFont& f, const std::string& s, int extra)
{
    return string_width(f, reinterpret_cast<const uint8_t*>(s.data()), int(s.size()), extra);
}

// Breaks a paragraph at blanks so that each line fits `limit` where it can.
void break_words(RealFont& f, const std::string& para, int limit, int extra, std::vector<std::string>& out)
{
    size_t start = 0;
    while (start < para.size()) {
        // `last_fit` is the end of the last word that still fits. The first word is accepted even
        // when it is too wide, so every line makes progress. At 5 pixels a character and a limit
        // of 25, "aa bb cc" becomes "aa bb" and "cc".
        size_t end = start, last_fit = std::string::npos;
        while (end < para.size()) {
            size_t next = para.find(' ', end);
            if (next == std::string::npos) next = para.size();
            if (measure(f, para.substr(start, next - start), extra) > limit && last_fit != std::string::npos) break;
            last_fit = next;
            end = next + 1;
            if (next == para.size()) break;
        }
        if (last_fit == std::string::npos) last_fit = para.size();
        out.push_back(para.substr(start, last_fit - start));
        // The blanks at a break are skipped, so the next line does not start with them.
        start = last_fit;
        while (start < para.size() && para[start] == ' ') ++start;
    }
    // An empty paragraph still yields one line, which keeps blank lines in the height.
    if (para.empty()) out.push_back("");
}

}  // namespace

// Works in stages: split into paragraphs, strip prefixes and expand tabs, wrap, measure, then
// either report the size or draw. Missing arguments or no usable font return 0.
int DrawText(HDC h, LPCSTR text, int count, RECT* rect, UINT format)
{
    DcObject* dc = find_dc(h);
    if (!dc || !rect || !text) return 0;
    RealFont* f = dc_font(*dc);
    if (!f) return 0;
    // A count reads no further than the string's end.
    std::string all = count < 0 ? std::string(text) : std::string(text, strnlen(text, size_t(count)));
    int extra = dc->state.char_extra;
    int line_height = f->metrics.tmHeight + ((format & DT_EXTERNALLEADING) ? f->metrics.tmExternalLeading : 0);

    std::vector<std::string> paragraphs;
    if (format & DT_SINGLELINE) {
        paragraphs.push_back(all);
    } else {
        size_t start = 0;
        // The loop runs one step past the end so that the last paragraph is closed too. "\r\n"
        // counts as one break.
        for (size_t i = 0; i <= all.size(); ++i) {
            if (i == all.size() || all[i] == '\n' || all[i] == '\r') {
                paragraphs.push_back(all.substr(start, i - start));
                if (i < all.size() && all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
                start = i + 1;
            }
        }
        // A final line break adds no empty line: "a\r\nb\n" splits into "a", "b" and "", and the
        // last is removed.
        if (!all.empty() && (all.back() == '\n' || all.back() == '\r')) paragraphs.pop_back();
    }
    std::vector<Line> lines;
    for (std::string& p : paragraphs) {
        int mnemonic = -1;
        // Prefixes go first, so the marks take no part in tab stops, wrapping or widths.
        if (!(format & DT_NOPREFIX)) strip_prefix(p, mnemonic);
        if (format & DT_EXPANDTABS) p = expand_tabs(p, *f);
        std::vector<std::string> pieces;
        if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE))
            break_words(*f, p, rect->right - rect->left, extra, pieces);
        else
            pieces.push_back(p);
        size_t offset = 0;
        for (std::string& piece : pieces) {
            Line l;
            // Pieces come in order, so searching from the end of the previous one finds the right
            // copy of a repeated word and steps over the dropped blanks.
            size_t at = p.find(piece, offset);
            if (at == std::string::npos) at = offset;
            // Moves the index from the paragraph to the line holding it: in "Save As" wrapped
            // after "Save", mnemonic 5 becomes 0 on the second line.
            if (mnemonic >= int(at) && mnemonic < int(at + piece.size())) l.mnemonic = mnemonic - int(at);
            offset = at + piece.size();
            l.text = piece;
            l.width = measure(*f, piece, extra);
            lines.push_back(l);
        }
    }
    int total = int(lines.size()) * line_height;
    // Only measures: left and top stay, right and bottom are set from the widest line and total
    // height, and nothing is drawn.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& l : lines) widest = std::max(widest, l.width);
        rect->right = int16_t(rect->left + widest);
        rect->bottom = int16_t(rect->top + total);
        return total;
    }
    int top = rect->top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            top = rect->top + (rect->bottom - rect->top - line_height) / 2;
        else if (format & DT_BOTTOM)
            top = rect->bottom - line_height;
    }
    Region clip = dc->clip();
    if (!(format & DT_NOCLIP))
        clip.intersect(Rect{dc->to_x(rect->left), dc->to_y(rect->top), dc->to_x(rect->right), dc->to_y(rect->bottom)});
    bool opaque = dc->state.bk_mode == OPAQUE;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (rect->right - rect->left - l.width) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - l.width;
        int y = top + int(i) * line_height;
        // The run points into `lines`, which outlives the drawing. With no `dx`, glyphs advance by
        // the same spacing that measure() used for `l.width`.
        TextRun run{reinterpret_cast<const uint8_t*>(l.text.data()), int(l.text.size()), nullptr, l.mnemonic};
        draw_run(*dc, *f, clip, dc->to_x(x), dc->to_y(y), run, opaque);
    }
    return (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)) ? line_height : total;
}
