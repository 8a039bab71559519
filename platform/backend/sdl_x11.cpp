// Xlib's fatal-error handlers for the SDL backend (see sdl_x11.h). Kept apart
// from sdl.cpp so that Xlib's global names meet no platform header.
#include "backend/sdl_x11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <atomic>

namespace platform::backend {

namespace {

// Detects a broken X connection and asks the window manager to move or size a window. The watch
// call installs two Xlib handlers that set one shared flag, which nothing here clears again. The
// window lookup tests that flag before it hands out a display, so the manager query and the move
// requests return false once the connection is gone. The requests go to the root window as client
// messages, and no reply is awaited.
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
    // SDL reads the version from the struct to learn which layout the caller was built with, so it
    // must be filled in before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return -1;
    Display* display = info.info.x11.display;
    // This handler serves the whole process, while the exit handler below belongs to this one
    // display.
    XSetIOErrorHandler(on_io_error);
    XSetIOErrorExitHandler(display, on_io_error_exit, nullptr);
    return ConnectionNumber(display);
}

bool x11_connection_lost() { return lost; }

namespace {

bool x11_window_of(SDL_Window* window, Display*& display, ::Window& xwindow)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (lost || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return true;
}

}  // namespace

bool x11_manager_moves_windows(SDL_Window* window)
{
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (!x11_window_of(window, display, xwindow)) return false;
    // With True, an atom that does not exist yet gives None instead of being created; no manager
    // can then have announced it.
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom moveresize = XInternAtom(display, "_NET_WM_MOVERESIZE", True);
    if (supported == None || moveresize == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success &&
        data && type == XA_ATOM && format == 32) {
        // Xlib returns format 32 items as C longs, even where a long has 64 bits, so the data can
        // be read as Atoms.
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == moveresize;
    }
    if (data) XFree(data);
    return found;
}

namespace {

// _NET_WM_MOVERESIZE's directions and source.
constexpr long move_by_mouse = 8, size_by_keyboard = 9, move_by_keyboard = 10, from_application = 1;

bool ask_move_resize(SDL_Window* window, long direction)
{
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (!x11_window_of(window, display, xwindow)) return false;
    // Zeroed because a keyboard request fills only part of the data: sizing sends 0, 0, 9, 0, 1.
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = xwindow;
    e.xclient.message_type = XInternAtom(display, "_NET_WM_MOVERESIZE", False);
    e.xclient.format = 32;
    if (direction == move_by_mouse) {
        ::Window root = 0, child = 0;
        int root_x = 0, root_y = 0, x = 0, y = 0;
        unsigned int mask = 0;
        XQueryPointer(display, DefaultRootWindow(display), &root, &child, &root_x, &root_y, &x, &y, &mask);
        e.xclient.data.l[0] = root_x;
        e.xclient.data.l[1] = root_y;
        e.xclient.data.l[3] = Button1;
        XUngrabPointer(display, CurrentTime);  // the manager grabs the pointer itself
    }
    e.xclient.data.l[2] = direction;
    e.xclient.data.l[4] = from_application;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    // XSendEvent only buffers the message, so it is flushed here; true means it was sent, not that
    // the manager obeyed.
    XFlush(display);
    return true;
}

}  // namespace

bool x11_begin_keyboard_move(SDL_Window* window, bool size)
{
    return ask_move_resize(window, size ? size_by_keyboard : move_by_keyboard);
}

bool x11_begin_mouse_move(SDL_Window* window) { return ask_move_resize(window, move_by_mouse); }

}  // namespace platform::backend
