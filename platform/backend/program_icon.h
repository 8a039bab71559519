// The program's own icon as pictures for the outside world: the host window's
// icon and the PNG files a desktop's menu shows. Made from the first icon
// resource of the program's module, each pixel repeated `magnification` times
// (whole numbers only: the icon stays sharp); transparent and inverted pixels
// become transparent.
#pragma once

#include "backend/backend.h"
#include "platform/resources.h"

namespace platform::backend {

// An empty picture when the table has no readable icon.
IconImage program_icon_image(const ResourceTable* table, int magnification);

// Writes the picture as an RGBA PNG file; false on failure.
bool save_icon_png(const IconImage& icon, const char* path);

}  // namespace platform::backend
