// The screen surface and the device palette of the 8-bit display.
#include "surface.h"

#include <algorithm>
#include <climits>

#include "colour.h"

namespace platform::gdi {

const uint32_t kStaticColours[20] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0xC0DCC0, 0xA6CAF0,  // indices 0..9
    0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF,
    0x00FFFF, 0xFFFFFF,  // indices 246..255
};

namespace {

Surface the_screen;
// Starts at 1 while both caches start at version 0, so the first lookup finds its cache out of
// date and initialises the keys.
uint32_t palette_version = 1;
bool changed_since_shown = true;

// Direct-mapped results of search_nearest, valid only while `version` equals palette_version. Each
// colour has one slot, and a colliding colour replaces the earlier one.
struct NearestCache {
    uint32_t version = 0;
    uint32_t key[4096];
    uint8_t value[4096];
};
NearestCache nearest_cache[2];  // [static_only]

// Full scan by squared RGB distance. The strict comparison keeps the lowest index on a tie, and an
// exact match ends the scan early.
uint8_t search_nearest(uint32_t rgb, bool static_only)
{
    const Surface& s = the_screen;
    int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    int best = 0;
    long best_distance = LONG_MAX;
    for (int i = 0; i < 256; ++i) {
        if (static_only && !is_static_index(i)) continue;
        uint32_t c = s.palette[i];
        long dr = r - int((c >> 16) & 0xFF), dg = g - int((c >> 8) & 0xFF), db = b - int(c & 0xFF);
        long d = dr * dr + dg * dg + db * db;
        if (d < best_distance) {
            best_distance = d;
            best = i;
            if (d == 0) break;
        }
    }
    return static_cast<uint8_t>(best);
}

}  // namespace

Surface& screen()
{
    return the_screen;
}

void mark_screen_changed() { changed_since_shown = true; }
bool screen_changed() { return changed_since_shown; }
void clear_screen_changed() { changed_since_shown = false; }

void init_screen(int width, int height, int depth)
{
    changed_since_shown = true;
    Surface& s = the_screen;
    // The old contents move aside so they can be copied back once `s` is reset. The object itself
    // stays in place, so references from screen() remain valid.
    Surface old = std::move(s);
    s = Surface{};
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
    s.depth = depth == 8 ? 8 : 24;
    size_t n = static_cast<size_t>(s.width) * s.height;
    s.pixels32.assign(s.depth == 24 ? n : 0, 0);
    s.pixels8.assign(s.depth == 8 ? n : 0, 0);
    // A width of 0 means no earlier init_screen, hence nothing to keep.
    bool same_depth = old.depth == s.depth && old.width > 0;
    // A resize keeps the device palette (realised palettes stay valid) and
    // the pixels that still fit; a new depth starts from black.
    if (same_depth) {
        std::copy(std::begin(old.palette), std::end(old.palette), std::begin(s.palette));
        int w = std::min(old.width, s.width), h = std::min(old.height, s.height);
        for (int y = 0; y < h; ++y) {
            // Row starts differ when the width changes: from 640 to 800 wide, row 2 moves from
            // offset 1280 to 1600.
            size_t from = size_t(y) * old.width, to = size_t(y) * s.width;
            if (s.depth == 8)
                std::copy_n(old.pixels8.begin() + from, w, s.pixels8.begin() + to);
            else
                std::copy_n(old.pixels32.begin() + from, w, s.pixels32.begin() + to);
        }
    }
    // Runs after the palette copy, so the static entries hold their fixed colours whatever the old
    // palette had there.
    for (int i = 0; i < 10; ++i) {
        s.palette[i] = kStaticColours[i];
        s.palette[246 + i] = kStaticColours[10 + i];
    }
    device_palette_changed();
}

uint32_t device_palette_version()
{
    return palette_version;
}

// Needed after any change to the palette entries: without the new version, nearest_device_index
// would go on returning indices chosen for the old colours.
void device_palette_changed()
{
    changed_since_shown = true;
    ++palette_version;
}

uint32_t pixel_to_rgb(PixelFormat f, uint32_t pixel)
{
    switch (f) {
    case PixelFormat::mono: return pixel ? 0xFFFFFFu : 0u;
    case PixelFormat::index8: return the_screen.palette[pixel & 0xFF];
    case PixelFormat::rgb32: return pixel & 0xFFFFFFu;
    }
    return 0;
}

uint8_t nearest_device_index(uint32_t rgb, bool static_only)
{
    NearestCache& c = nearest_cache[static_only ? 1 : 0];
    if (c.version != palette_version) {
        // No lookup can match this key, because colours are masked to 24 bits before the
        // comparison.
        std::fill(std::begin(c.key), std::end(c.key), 0xFFFFFFFFu);
        c.version = palette_version;
    }
    rgb &= 0xFFFFFF;
    // The product wraps at 32 bits and its top 12 bits give a slot in 0..4095, the size of the
    // cache.
    uint32_t slot = (rgb * 2654435761u) >> 20;
    if (c.key[slot] != rgb) {
        c.key[slot] = rgb;
        c.value[slot] = search_nearest(rgb, static_only);
    }
    return c.value[slot];
}

uint32_t rgb_to_pixel(PixelFormat f, uint32_t rgb)
{
    switch (f) {
    case PixelFormat::mono: {
        uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
        // The weights add up to 100, so the threshold is brightness 128 scaled by 100. Pure green
        // gives 255 * 59 = 15045 and becomes 1; pure red gives 7650 and becomes 0.
        return (r * 30 + g * 59 + b * 11) >= 128 * 100 ? 1u : 0u;
    }
    case PixelFormat::index8: return nearest_device_index(rgb, false);
    case PixelFormat::rgb32: return rgb & 0xFFFFFFu;
    }
    return 0;
}

}  // namespace platform::gdi
