// Zoom codes, the client-to-image mapping and the pieces of paint, scroll and
// icon arithmetic built on it.
#include "zoom.h"

#include <algorithm>

#include "platform/messages.h"

namespace planespec {

// Zoom is one signed code: N magnifies an image pixel to N client pixels, -N reduces N image
// pixels to one, and 1 and -1 are both full size. It becomes a multiplier and a divisor, so the
// same integer formulas serve painting, scrolling and icons at either sign. Divisions truncate, so
// a trip there and back can lose a remainder. A code of 0 must not reach image_to_client, which
// would divide by a zero multiplier.
zoomfactors zoom_factors(int16_t zoom)
{
    if (zoom > 0) return {1, zoom};
    return {static_cast<int16_t>(-zoom), 1};
}

int32_t client_to_image(int32_t client_distance, zoomfactors f)
{
    return client_distance * f.multiplier / f.divisor;
}

// At zoom -4 a distance of 10 gives 2, and converting that back gives 8.
int32_t image_to_client(int32_t image_distance, zoomfactors f)
{
    return image_distance * f.divisor / f.multiplier;
}

int zoom_menu_command(int16_t zoom)
{
    if (zoom == 1) return 101;
    if (zoom > 1) return 100 + zoom;
    return 120 - zoom;
}

int16_t zoom_of_command(int command)
{
    if (command == 101) return 1;
    if (command >= 102 && command <= 116) return static_cast<int16_t>(command - 100);
    if (command >= 122 && command <= 136) return static_cast<int16_t>(120 - command);
    // 0 is no zoom code, so it marks a command outside the zoom items.
    return 0;
}

paintrequest zoomed_paint_area(const RECT& update, int16_t zoom, int16_t scrollx, int16_t scrolly,
                               int16_t picture_width, int16_t picture_height)
{
    const zoomfactors f = zoom_factors(zoom);
    int32_t left = update.left;
    int32_t top = update.top;
    if (f.divisor > 1) {
        // Start on the border of a magnified image pixel.
        left = left / f.divisor * f.divisor;
        top = top / f.divisor * f.divisor;
    }
    const int32_t x0 = client_to_image(left, f) + scrollx;
    const int32_t y0 = client_to_image(top, f) + scrolly;
    const int32_t across = update.right - left;
    const int32_t down = update.bottom - top;
    // A partly covered image pixel counts as a whole one. At zoom 4 an update from 7 to 14 starts
    // at 4 and spans 10, which gives 2 and a remainder, so 3 columns.
    int32_t w = client_to_image(across, f) + (across % f.divisor != 0 ? 1 : 0);
    int32_t h = client_to_image(down, f) + (down % f.divisor != 0 ? 1 : 0);
    w = std::min<int32_t>(w, picture_width - x0);
    h = std::min<int32_t>(h, picture_height - y0);
    return {static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(w), static_cast<int16_t>(h),
            static_cast<int16_t>(left), static_cast<int16_t>(top)};
}

// Scroll is converted to client pixels first so that its rounding matches the paint: at zoom -4,
// scroll 6 and client 5 give (1 + 5) * 4 = 24, not 26.
int32_t painted_element(int32_t client, int16_t scroll, int16_t zoom)
{
    const zoomfactors f = zoom_factors(zoom);
    // The paint draws image column x0 = client_to_image(left) + scroll at screen
    // column image_to_client(x0) and samples screen columns back to the image.
    return client_to_image(image_to_client(scroll, f) + client, f);
}

int16_t scroll_target(int code, int16_t position, int16_t maximum, int16_t thumb)
{
    int32_t p = position;
    switch (code) {
    case SB_LINEUP: p = std::max<int32_t>(p - 4, 0); break;
    case SB_LINEDOWN: p = std::min<int32_t>(p + 4, maximum); break;
    case SB_PAGEUP: p = std::max<int32_t>(p - 16, 0); break;
    case SB_PAGEDOWN: p = std::min<int32_t>(p + 16, maximum); break;
    case SB_THUMBPOSITION:
    // Dragging lands on multiples of 4: 30 becomes 28.
    case SB_THUMBTRACK: p = thumb - (thumb & 3); break;
    default: break;
    }
    return static_cast<int16_t>(p);
}

int16_t scroll_maximum(int16_t picture_extent, int16_t client_extent, zoomfactors f)
{
    // A 500 pixel picture in a 300 pixel client at zoom 2 shows 150, so scrolling ends at 350.
    const int32_t maximum = picture_extent - client_to_image(client_extent, f);
    return static_cast<int16_t>(maximum < 0 ? 0 : maximum);
}

namespace {

int16_t icon_axis_zoom(int16_t icon_extent, int16_t picture_extent)
{
    if (icon_extent <= 0) return -1;
    if (picture_extent < icon_extent) return static_cast<int16_t>(icon_extent / std::max<int16_t>(picture_extent, 1));
    // Rounded towards the stronger reduction so the picture fits: 100 into 32 gives -3, then -4,
    // which draws 25.
    int16_t z = static_cast<int16_t>(-(picture_extent / icon_extent));
    if (picture_extent % icon_extent != 0) --z;
    return z;
}

}  // namespace

int16_t icon_zoom(int16_t cw, int16_t ch, int16_t picture_width, int16_t picture_height)
{
    const int16_t zx = icon_axis_zoom(cw, picture_width);
    const int16_t zy = icon_axis_zoom(ch, picture_height);
    // The smaller code fits both axes: -4 across and 1 down give -4.
    int16_t z = std::min(zx, zy);
    // A reduction beyond 16:1 has no menu item but draws the same way; keep the
    // factor at least 1 so the mapping never divides by zero.
    if (z == 0) z = 1;
    return z;
}

POINT icon_origin(int16_t cw, int16_t ch, int16_t picture_width, int16_t picture_height, int16_t zoom)
{
    const zoomfactors f = zoom_factors(zoom);
    // Half the icon less half the drawn picture: 32 and 100 at zoom -4 give 16 - 12 = 4.
    const int32_t dx = cw / 2 - image_to_client(picture_width, f) / 2;
    const int32_t dy = ch / 2 - image_to_client(picture_height, f) / 2;
    return POINT{static_cast<int16_t>(dx), static_cast<int16_t>(dy)};
}

}  // namespace planespec
