// The browser build has no PNG writer: the page's canvas is its screenshot.
#include "backend/backend.h"

namespace platform::backend {

bool save_screen_png(const char*, int) { return false; }

}  // namespace platform::backend
