// The display backend: where the screen surface is shown and input comes from.
//
// One small interface so that the window core knows nothing of SDL: present the
// screen, wait for input with a timeout, show a cursor, set the host window's
// title and size, and tell the time. `headless` keeps everything in memory (tests,
// screenshots); `sdl` shows a real window. The test driver feeds a headless
// backend from another thread and owns its clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::backend {

struct InputEvent {
    enum class Kind {
        mouse_move,
        button_down,
        button_up,
        wheel,         // x, y: the pointer; wheel: notches turned
        key_down,
        key_up,
        character,     // a character the host's text input made (dead keys, compose)
        host_resized,  // x, y: the new screen size
        host_close,    // the user closed the host window
        host_end,      // the host is going away (a signal, a lost display): end the program
        host_state,    // x: 1 when the host window is now maximised, 0 when not
        call,          // run `call` on the program's thread (test driver)
        file_dropped,  // path: a file dropped on the host window
    };
    Kind kind = Kind::mouse_move;
    int x = 0, y = 0;  // screen pixels
    int button = 0;    // 0 left, 1 right, 2 middle
    int vk = 0;        // virtual key of key events
    int character = 0; // Windows-1252 byte of a character event
    int wheel = 0;     // wheel events: notches, positive away from the user
    std::function<void()> call;
    std::string path;  // file_dropped events
};

// A cursor as the backend shows it: one value per pixel, row by row.
struct CursorImage {
    enum Pixel : uint8_t { transparent, black, white, inverted };
    int width = 0, height = 0, hot_x = 0, hot_y = 0;
    std::vector<uint8_t> pixels;
};

// What a press on a point of the host window starts, when the program's main
// window is the host window's only title bar and frame: the program's own
// handling, or sizing the host window from that edge or corner.
enum class HostArea { normal, top_left, top, top_right, right, bottom_right, bottom, bottom_left, left };

// What the program's own caption buttons and system menu ask of the host window.
// drag: the left button is held on the caption and the mouse has moved: the
// window manager moves the host window from here until the button is released.
// move, size: by keyboard, as the window manager's own window menu does.
enum class HostAction { minimise, maximise, restore, move, size, drag };

// A picture for the host window's icon: 0xAARRGGBB per pixel, top row first.
struct IconImage {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Shows the screen surface (gdi::screen()).
    virtual void present() = 0;
    // Waits until input arrives or `timeout_ms` passes (-1: no limit), then
    // answers the events that arrived (maybe none). timeout 0 only polls.
    virtual std::vector<InputEvent> wait(int timeout_ms) = 0;
    // Milliseconds since the backend started.
    virtual uint32_t ticks() = 0;
    virtual void set_cursor(const CursorImage* cursor) = 0;  // null: hidden
    virtual void set_title(const std::string& title) = 0;
    // A dialog program's host window takes its dialog's size.
    virtual void resize_host(int width, int height) = 0;
    virtual void set_cursor_pos(int, int) {}
    // True once the program is being made to end: every message loop then sees WM_QUIT.
    virtual bool quitting() { return false; }
    // True when the host window has no decorations of its own: a main window that
    // fills it is its title bar and frame, and acts on it through act_on_host.
    virtual bool host_frame_is_programs() const { return false; }
    virtual void act_on_host(HostAction) {}
    virtual void set_icon(const IconImage&) {}
};

// The window core answers what a point of the host window is (screen pixels);
// the backend asks it when the window manager wants to know.
using HostAreaQuery = HostArea (*)(int x, int y);
void set_host_area_query(HostAreaQuery query);
HostArea ask_host_area(int x, int y);  // normal while nobody answers

// The backend of the process; null before one is started.
Backend* current();
void install(std::unique_ptr<Backend> backend);

// The largest screen side: window coordinates are 16-bit, and a host window made
// larger than this shows only this much.
constexpr int max_screen_side = 8192;

struct ScreenSettings {
    int width = 1024, height = 768, depth = 24, scale = 1;
    bool size_given = false;  // LUMIRA_SCREEN named the size: it is kept as asked
};
// LUMIRA_SCREEN=WxH, LUMIRA_DEPTH=24|8, LUMIRA_SCALE=n; defaults otherwise.
ScreenSettings settings_from_environment();

std::unique_ptr<Backend> make_headless();
// Null (with a message in `error`) when no display can be opened. A default
// screen size is made smaller where the display cannot show it whole.
std::unique_ptr<Backend> make_sdl(ScreenSettings& settings, std::string& error);

// Writes the screen surface as a PNG file, each pixel `scale` times in both
// directions; false on failure.
bool save_screen_png(const char* path, int scale = 1);

}  // namespace platform::backend
