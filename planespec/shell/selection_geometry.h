// Where the selection meets the picture: the selection holds client pixels of
// the window it runs in, the filters and the dialog fields image pixels. Both
// directions go through the window's scroll origin and zoom, so the band, the
// fields and the filtered region agree on a scrolled or zoomed window too.
#pragma once

#include <cstdint>

#include "planespec.h"

namespace planespec {

// The size of the picture a window shows (its frequency data's when the
// picture could not be rebuilt).
int16_t shown_width(const windowextra& record);
int16_t shown_height(const windowextra& record);

int16_t image_x_of(const windowextra& record, int16_t client_x);
int16_t image_y_of(const windowextra& record, int16_t client_y);
int16_t client_x_of(const windowextra& record, int16_t image_x);
int16_t client_y_of(const windowextra& record, int16_t image_y);
// A distance (a half size or radius) in each direction.
int16_t image_distance_of(const windowextra& record, int16_t client_distance);
int16_t client_distance_of(const windowextra& record, int16_t image_distance);

}  // namespace planespec
