// Logical palettes and their realisation on the 8-bit display. A foreground
// realisation gives the palette the free device entries from 10 upwards in
// order (logical entry k of a palette of up to 236 entries lands on device
// entry 10 + k when it is PC_NOCOLLAPSE or matches no colour already there);
// a background one only maps entries onto the nearest existing colours.
// On the 24-bit display realising changes nothing.
#include <algorithm>

#include "colour.h"
#include "dc.h"
#include "surface.h"

using namespace platform::gdi;

namespace {

uint32_t entry_rgb(const PALETTEENTRY& e)
{
    return pack_rgb(e.peRed, e.peGreen, e.peBlue);
}

// Hands out device entries from 10 upwards through next and records where each logical entry
// landed. The result counts entries whose device colour or device index changed, which is why the
// old indices are kept for comparison.
UINT realise_foreground(PaletteObject& p)
{
    Surface& s = screen();
    UINT changed = 0;
    int next = 10;
    std::vector<uint8_t> old = p.device_index;
    p.device_index.assign(p.entries.size(), 0);
    for (size_t k = 0; k < p.entries.size(); ++k) {
        const PALETTEENTRY& e = p.entries[k];
        uint32_t rgb = entry_rgb(e);
        int index = -1;
        if (e.peFlags & PC_EXPLICIT) {
            // An explicit entry names a device index in peRed instead of a colour. Entries flagged
            // PC_NOCOLLAPSE or PC_RESERVED skip the search, so that they get a device entry of
            // their own while any are left.
            index = e.peRed;
        } else if (!(e.peFlags & (PC_NOCOLLAPSE | PC_RESERVED))) {
            // Collapse onto a static colour or an entry this palette already took.
            for (int i = 0; i < 256 && index < 0; ++i)
                if ((is_static_index(i) || (i >= 10 && i < next)) && s.palette[i] == rgb) index = i;
        }
        // Entries 10 to 245 make 236 places; once they are used up, further entries fall back to
        // the nearest colour below.
        if (index < 0 && next <= 245) {
            index = next++;
            if (s.palette[index] != rgb) {
                s.palette[index] = rgb;
                device_palette_changed();
                ++changed;
                p.device_index[k] = uint8_t(index);
                // This entry is already counted, so it must not reach the index comparison below
                // and count twice.
                continue;
            }
        }
        if (index < 0) index = nearest_device_index(rgb, false);
        p.device_index[k] = uint8_t(index);
        // A palette not realized before, or an entry beyond the old size, counts as changed even
        // when its index happens to match.
        if (!p.realized || k >= old.size() || old[k] != index) ++changed;
    }
    p.realized = true;
    return changed;
}

// Leaves the device palette as it is; only the logical-to-device mapping is rebuilt, and the
// result counts entries whose mapping changed.
UINT realise_background(PaletteObject& p)
{
    UINT changed = 0;
    std::vector<uint8_t> old = p.device_index;
    p.device_index.assign(p.entries.size(), 0);
    for (size_t k = 0; k < p.entries.size(); ++k) {
        p.device_index[k] = nearest_device_index(entry_rgb(p.entries[k]), false);
        if (!p.realized || k >= old.size() || old[k] != p.device_index[k]) ++changed;
    }
    p.realized = true;
    return changed;
}

}  // namespace

HPALETTE CreatePalette(const LOGPALETTE* lp)
{
    // The limit of 256 also keeps every entry position within a byte-sized device index range.
    if (!lp || lp->palNumEntries == 0 || lp->palNumEntries > 256) return 0;
    auto p = std::make_unique<PaletteObject>();
    p->entries.assign(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
    return add_object(std::move(p));
}

BOOL ResizePalette(HPALETTE h, UINT count)
{
    PaletteObject* p = find_palette(h);
    if (!p || p->stock || count == 0 || count > 256) return FALSE;
    p->entries.resize(count, PALETTEENTRY{0, 0, 0, 0});
    p->device_index.resize(count, 0);
    // Clearing the flag makes the next realisation on the 8-bit display count each mapped entry as
    // changed, and keeps AnimatePalette away from the device until then.
    p->realized = false;
    return TRUE;
}

UINT SetPaletteEntries(HPALETTE h, UINT start, UINT count, const PALETTEENTRY* entries)
{
    PaletteObject* p = find_palette(h);
    if (!p || p->stock || !entries || start >= p->entries.size()) return 0;
    // Cuts the request at the end of the palette: 16 entries, start 10 and count 20 give 6.
    UINT n = std::min<UINT>(count, UINT(p->entries.size() - start));
    std::copy(entries, entries + n, p->entries.begin() + start);
    p->realized = false;
    return n;
}

UINT GetPaletteEntries(HPALETTE h, UINT start, UINT count, PALETTEENTRY* entries)
{
    PaletteObject* p = find_palette(h);
    if (!p) return 0;
    // Without a buffer this is a size query, answered before start is looked at.
    if (!entries) return UINT(p->entries.size());
    if (start >= p->entries.size()) return 0;
    UINT n = std::min<UINT>(count, UINT(p->entries.size() - start));
    std::copy(p->entries.begin() + start, p->entries.begin() + start + n, entries);
    return n;
}

void AnimatePalette(HPALETTE h, UINT start, UINT count, const PALETTEENTRY* entries)
{
    PaletteObject* p = find_palette(h);
    if (!p || !entries) return;
    Surface& s = screen();
    for (UINT i = 0; i < count && start + i < p->entries.size(); ++i) {
        PALETTEENTRY& e = p->entries[start + i];
        // Only reserved entries may be animated; others are passed over, but still use up their
        // position in the source array.
        if (!(e.peFlags & PC_RESERVED)) continue;
        e = entries[i];
        if (s.depth == 8 && p->realized) {
            // Writing the device entry directly recolours the pixels that already hold this index,
            // with no redrawing and no new realisation.
            s.palette[p->device_index[start + i]] = entry_rgb(e);
            device_palette_changed();
        }
    }
}

HPALETTE SelectPalette(HDC hdc, HPALETTE h, BOOL force_background)
{
    DcObject* dc = find_dc(hdc);
    PaletteObject* p = find_palette(h);
    if (!dc || !p) return 0;
    HPALETTE old = dc->state.palette;
    dc->state.palette = h;
    dc->state.palette_background = force_background != 0;
    // The new palette is held before the old one is released. If both are the same palette with a
    // deletion pending, releasing first could drop its count to 0 and free it while the DC still
    // names it.
    hold_object(h);
    release_object(old);
    return old;
}

UINT RealizePalette(HDC hdc)
{
    DcObject* dc = find_dc(hdc);
    if (!dc) return 0;
    PaletteObject* p = find_palette(dc->state.palette);
    if (!p || p->stock) return 0;
    // There is no device palette to fill at other depths, so only the flag is set and no change is
    // reported.
    if (screen().depth != 8) {
        p->realized = true;
        return 0;
    }
    return dc->state.palette_background ? realise_background(*p) : realise_foreground(*p);
}

UINT GetNearestPaletteIndex(HPALETTE h, COLORREF c)
{
    PaletteObject* p = find_palette(h);
    if (!p || p->entries.empty()) return 0;
    int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    UINT best = 0;
    long best_d = -1;
    for (size_t i = 0; i < p->entries.size(); ++i) {
        const PALETTEENTRY& e = p->entries[i];
        long dr = r - e.peRed, dg = g - e.peGreen, db = b - e.peBlue;
        long d = dr * dr + dg * dg + db * db;
        // A negative best_d means no entry has been compared yet. Strictly less keeps the lowest
        // index on a tie.
        if (best_d < 0 || d < best_d) best_d = d, best = UINT(i);
    }
    return best;
}

UINT GetSystemPaletteEntries(HDC, UINT start, UINT count, PALETTEENTRY* entries)
{
    const Surface& s = screen();
    if (s.depth != 8) return 0;
    if (!entries) return 256;
    UINT n = 0;
    // Stops at the end of the device palette: start 250 with count 10 copies 6 entries, and a
    // start of 256 or more copies none.
    for (; n < count && start + n < 256; ++n) {
        uint32_t c = s.palette[start + n];
        entries[n] = PALETTEENTRY{BYTE(c >> 16), BYTE(c >> 8), BYTE(c), 0};
    }
    return n;
}
