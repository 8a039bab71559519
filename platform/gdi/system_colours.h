// The colours of the display elements (caption, button face, window text...),
// kept by the drawing layer so that realising a system-colour brush needs
// nothing of the window manager.
#pragma once

#include "platform/types.h"

namespace platform::gdi {

constexpr int kSystemColourCount = 21;

// 0 for an index out of range.
COLORREF system_colour(int index);
void set_system_colour(int index, COLORREF colour);

}  // namespace platform::gdi
