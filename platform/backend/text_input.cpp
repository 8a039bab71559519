// Decoding is strict: overlong forms, surrogates, code points above U+10FFFF and
// truncated sequences are skipped byte by byte, so no input can make the decoder
// read past its end or produce a byte the user did not type.
#include "backend/text_input.h"

#include <cstdint>

#include "gdi/font.h"

namespace platform::backend {

namespace {

// The byte of a code point in Windows-1252, or 0 when it has none (or is a control).
unsigned char code_page_byte(uint32_t cp)
{
    if (cp >= 0x20 && cp < 0x7F) return static_cast<unsigned char>(cp);
    if (cp >= 0xA0 && cp <= 0xFF) return static_cast<unsigned char>(cp);
    if (cp < 0x100) return 0;  // C0 and C1 controls, DEL
    for (int b = 0x80; b < 0xA0; ++b)
        if (gdi::cp1252_to_unicode(static_cast<uint8_t>(b)) == cp) return static_cast<unsigned char>(b);
    return 0;
}

// Decodes one code point at `i`; returns its length, or 0 for a malformed start.
size_t decode(std::string_view s, size_t i, uint32_t& cp)
{
    const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = at(i);
    size_t length = 0;
    uint32_t minimum = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, cp = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, cp = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, cp = lead & 0x07u;
    } else {
        return 0;
    }
    if (s.size() - i < length) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (at(i + k) & 0x3Fu);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string windows1252_from_utf8(std::string_view utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = 0;
        const size_t n = decode(utf8, i, cp);
        if (n == 0) {
            ++i;
            continue;
        }
        if (unsigned char b = code_page_byte(cp)) out.push_back(static_cast<char>(b));
        i += n;
    }
    return out;
}

}  // namespace platform::backend
