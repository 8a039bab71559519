// The client-to-image mapping of the selection.
#include "selection_geometry.h"

#include "zoom.h"

namespace planespec {

// Positions are scaled by the window's zoom and shifted by its scroll origin, which is counted in
// image pixels; distances are scaled only. The size functions give the extent from which the
// selection takes its centre and mirror point.
int16_t shown_width(const windowextra& record)
{
    if (record.image) return record.image->width;
    return record.freqdata ? record.freqdata->width : 0;
}

int16_t shown_height(const windowextra& record)
{
    if (record.image) return record.image->height;
    return record.freqdata ? record.freqdata->height : 0;
}

// The origin is added after scaling: scrollx 40 and zoom 2 put client x 101 at image column 90.
int16_t image_x_of(const windowextra& record, int16_t client_x)
{
    return static_cast<int16_t>(record.scrollx + client_to_image(client_x, zoom_factors(record.zoom)));
}

int16_t image_y_of(const windowextra& record, int16_t client_y)
{
    return static_cast<int16_t>(record.scrolly + client_to_image(client_y, zoom_factors(record.zoom)));
}

// The origin comes off before scaling, and a magnified pixel gives its first client column: with
// scrollx 40 and zoom 2, column 90 gives 100.
int16_t client_x_of(const windowextra& record, int16_t image_x)
{
    return static_cast<int16_t>(image_to_client(image_x - record.scrollx, zoom_factors(record.zoom)));
}

int16_t client_y_of(const windowextra& record, int16_t image_y)
{
    return static_cast<int16_t>(image_to_client(image_y - record.scrolly, zoom_factors(record.zoom)));
}

int16_t image_distance_of(const windowextra& record, int16_t client_distance)
{
    return static_cast<int16_t>(client_to_image(client_distance, zoom_factors(record.zoom)));
}

int16_t client_distance_of(const windowextra& record, int16_t image_distance)
{
    return static_cast<int16_t>(image_to_client(image_distance, zoom_factors(record.zoom)));
}

}  // namespace planespec
