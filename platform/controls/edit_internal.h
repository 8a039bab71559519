// What a combo box asks of its edit field beyond the EM_ messages.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// The window that takes the focus from the field while it sends EN_KILLFOCUS
// (0 outside that notification).
HWND edit_focus_goes_to(HWND edit);

}  // namespace platform::controls
