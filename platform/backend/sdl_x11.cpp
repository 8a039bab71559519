// Xlib's fatal-error handlers for the SDL backend (see sdl_x11.h). Kept apart
// from sdl.cpp so that Xlib's global names meet no platform header.
#include "backend/sdl_x11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace platform::backend {

namespace {

std::atomic<bool> lost{false};

// Called first when the connection breaks; Xlib calls the exit handler next.
int on_io_error(Display*)
{
    lost = true;
    return 0;
}

// Returning here (instead of exiting) leaves the display marked broken: Xlib's
// later calls on it fail at once.
void on_io_error_exit(Display*, void*) { lost = true; }

}  // namespace

int watch_x11_connection(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return -1;
    Display* display = info.info.x11.display;
    XSetIOErrorHandler(on_io_error);
    XSetIOErrorExitHandler(display, on_io_error_exit, nullptr);
    return ConnectionNumber(display);
}

bool x11_connection_lost() { return lost; }

}  // namespace platform::backend
