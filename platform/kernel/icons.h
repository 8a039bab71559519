// Icon objects: the pictures behind HICON handles, made from a module's icon resources
// or drawn by the platform for the system icons.
#pragma once

#include "kernel/pixel_art.h"
#include "platform/types.h"

namespace platform::kernel {

// The picture of an icon handle, or null.
const PixelArt* icon_picture(HICON icon);

// The 32 x 32 system icons (IDI_APPLICATION ... IDI_ASTERISK by number); false for
// other numbers.
bool draw_system_icon(WORD number, PixelArt& art);

}  // namespace platform::kernel
