// What both ways of realising fonts share (FreeType in font.cpp, the glyph file in
// the browser build): the code page and the DC's font with its fallback.
#include "font.h"

#include "objects.h"

namespace platform::gdi {

uint32_t cp1252_to_unicode(uint8_t ch)
{
    static const uint16_t k80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    return ch >= 0x80 && ch < 0xA0 ? k80[ch - 0x80] : ch;
}

RealFont* dc_font(DcObject& dc)
{
    FontObject* f = find_font(dc.state.font);
    RealFont* rf = f ? realise_font(*f) : nullptr;
    if (!rf) {
        FontObject* sys = find_font(stock_object(SYSTEM_FONT));
        rf = sys ? realise_font(*sys) : nullptr;
    }
    return rf;
}

}  // namespace platform::gdi
