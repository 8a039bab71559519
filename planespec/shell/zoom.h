// The zoom arithmetic of image windows, as pure functions: a zoom code gives a
// multiplier and a divisor; a client distance c is the image distance
// c * multiplier / divisor, an image distance i the screen distance
// i * divisor / multiplier (divisions truncate toward zero).
//
// The products are formed in 32 bits. Wherever a 16-bit product would fit, the
// results are those of 16-bit arithmetic; beyond that (a large picture at a high
// zoom) a 16-bit product would wrap and show the wrong pixels or hide the scroll
// bars, so the wider product is kept.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace planespec {

struct zoomfactors {
    int16_t multiplier;
    int16_t divisor;
};

inline constexpr int16_t MIN_ZOOM = -16;
inline constexpr int16_t MAX_ZOOM = 16;

zoomfactors zoom_factors(int16_t zoom);
int32_t client_to_image(int32_t client_distance, zoomfactors f);
int32_t image_to_client(int32_t image_distance, zoomfactors f);

// The View menu command that carries a zoom code's check mark, and back
// (0 for a command that is no zoom item).
int zoom_menu_command(int16_t zoom);
int16_t zoom_of_command(int command);

// What the zoomed paint draws for an update rectangle: the image rectangle
// (x0, y0, w, h) and the device point (dx, dy) of its top-left corner.
struct paintrequest {
    int16_t x0, y0, w, h;
    int16_t dx, dy;
};
paintrequest zoomed_paint_area(const RECT& update, int16_t zoom, int16_t scrollx, int16_t scrolly,
                               int16_t picture_width, int16_t picture_height);

// The image column (or row) the zoomed paint shows at a client column (or
// row), for a scroll position: the same arithmetic as the paint's, which at a
// reduction starts from the scroll position rounded down to the reduction.
int32_t painted_element(int32_t client, int16_t scroll, int16_t zoom);

// The new scroll position for a scroll code: 4 image pixels a line, 16 a page,
// the thumb rounded down to a multiple of 4.
int16_t scroll_target(int code, int16_t position, int16_t maximum, int16_t thumb);
// The largest scroll position of a picture extent in a client extent, 0 when it fits.
int16_t scroll_maximum(int16_t picture_extent, int16_t client_extent, zoomfactors f);

// The zoom with which a whole picture fits an icon of cw x ch, and where it goes.
int16_t icon_zoom(int16_t cw, int16_t ch, int16_t picture_width, int16_t picture_height);
POINT icon_origin(int16_t cw, int16_t ch, int16_t picture_width, int16_t picture_height, int16_t zoom);

}  // namespace planespec
