// The web backend: the screen surface drawn into the page's canvas, input from the
// page's listeners (web/page/lumira.js queues them), the cursors as CSS cursors and
// the main window's title as the page title.
//
// The programs' loops block in wait(); there the backend hands the browser its turn
// (ASYNCIFY unwinds the program's stack and rewinds it when input arrives or the
// timeout ends), so the programs run unchanged in the page's one thread.
#pragma once

#include <memory>

#include "backend/backend.h"

namespace platform::backend {

std::unique_ptr<Backend> make_web();

}  // namespace platform::backend
