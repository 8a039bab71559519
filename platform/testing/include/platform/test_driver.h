// The test driver: runs a program's entry in-process on the headless backend and
// acts on it as a user would (keys, typing, mouse moves, clicks, drags), waits
// until the program is idle, lets time pass for its timers, and answers what is
// on the screen (the window tree, texts, states, rectangles, focus, cursor,
// pixels).
//
// The program runs on a thread of its own. Each action injects input and then
// waits until the program's message loop is parked again with nothing to do;
// queries read platform state only while it is parked, or run on the program's
// thread through call(). The clock is virtual: it moves only through advance()
// (and a little with clicks), so timer tests do not wait for real time.
//
// No wait is without end: a program that does not become idle, or does not end
// when told to, fails the running test with a message and ends the test process
// (its state can no longer be read safely, and a thread left running would keep
// the process alive).
//
// Beside it: platform/test_steps.h (a user's steps and readings on top of these),
// platform/test_pixels.h (pixel comparisons that name the wrong pixel) and
// platform/test_values.h (geometry records that compare and print by value).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "platform/types.h"

namespace platform::testing {

using EntryPoint = std::function<int(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show)>;

struct DriverOptions {
    int width = 640;
    int height = 480;
    int depth = 24;                          // 24 or 8
    const ResourceTable* resources = nullptr;  // the program module's table
    std::string command_line = {};
    // How long (real time) the driver waits for the program to become idle, or to
    // end when told to, before it fails the test. Long enough for the slowest
    // legitimate work under the sanitizers on a loaded machine.
    int idle_timeout_ms = 60000;
};

class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();  // ends the program (as if the host window were closed) and waits for it
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Starts the program and waits until it is idle (or has ended).
    void start(EntryPoint entry);
    // Waits (real time, bounded) until the program is idle or has ended. On timeout
    // the test fails and the process ends (see above); true otherwise.
    // 0 waits the options' idle_timeout_ms.
    bool wait_idle(int real_timeout_ms = 0);
    bool finished() const;
    int exit_code() const;
    HINSTANCE instance() const { return instance_; }

    // ---- keyboard ----
    void key_down(int vk);
    void key_up(int vk);
    // Presses and releases a key while the modifiers (VK_SHIFT, VK_CONTROL, VK_MENU) are held.
    // The driver is a host with a US layout: a key that types a character there
    // (without Ctrl) also sends that character as text input.
    void press(int vk, std::vector<int> modifiers = {});
    // Types printable characters (and '\n' as Enter, '\t' as Tab) on a US layout.
    void type(const std::string& text);
    // Text input from the host with no key behind it (a dead key's or compose
    // result, an input method): Windows-1252 bytes, one character event each.
    void text_input(const std::string& characters);

    // ---- mouse, in screen coordinates ----
    void move_to(int x, int y);
    void button_down(int x, int y, int button = 0);  // 0 left, 1 right, 2 middle
    void button_up(int x, int y, int button = 0);
    // A single click; time passes first so that it is never taken for a double click.
    void click(int x, int y, int button = 0);
    void double_click(int x, int y, int button = 0);
    // Press at `from`, move in `steps` steps, release at `to`.
    void drag(POINT from, POINT to, int button = 0, int steps = 4);
    // Turns the mouse wheel at a point by `notches` (positive away from the user).
    void wheel(int x, int y, int notches);
    // A client point of a window on the screen.
    POINT screen_point(HWND hwnd, int client_x, int client_y);

    // The user resizes the host window: the screen takes the new size.
    void resize_host(int width, int height);
    // The host goes away (a signal, a lost display): the program is made to end
    // as its main window's Close would end it; waits until it is idle or has ended.
    void end_host();

    // The user drops a file from the desktop's file manager on the host window.
    void drop_file(const std::string& path);

    // ---- time ----
    // Lets `ms` of virtual time pass; every timer due on the way fires in order.
    void advance(uint32_t ms);
    uint32_t now();

    // ---- what is there ----
    // The shown top-level windows, topmost first (hidden pop-ups such as closed
    // drop-down lists are not there for a user).
    std::vector<HWND> top_level_windows();
    // Every child, shown or not, topmost first.
    std::vector<HWND> children(HWND parent);
    // The first window (depth first, top-level windows in z-order) of this class
    // (case ignored; empty: any) and title (empty: any), or 0.
    HWND find(const std::string& class_name, const std::string& title = "");
    HWND find_child(HWND parent, int id);
    std::string class_name(HWND hwnd);
    std::string text(HWND hwnd);  // WM_GETTEXT on the program's thread
    bool visible(HWND hwnd);
    bool enabled(HWND hwnd);
    RECT window_rect(HWND hwnd);  // screen
    RECT client_rect(HWND hwnd);  // screen
    HWND focus();
    HWND active_window();
    HWND capture();
    HCURSOR cursor();
    // Screen pixel as 0x00RRGGBB.
    uint32_t pixel(int x, int y);
    uint32_t client_pixel(HWND hwnd, int x, int y);
    // What the host window showed at (x, y) when the screen was last presented.
    // Safe from any thread at any time, also while the program is busy.
    uint32_t shown_pixel(int x, int y);
    bool save_screenshot(const std::string& path);
    std::string host_title();

    // Runs `fn` on the program's thread between two messages, then waits idle.
    void call(const std::function<void()>& fn);

    // The driver of the running test, for the screenshot-on-failure listener.
    static Driver* current();

private:
    [[noreturn]] void give_up(const std::string& why);
    void inject_and_settle(int kind, int x, int y, int button, int vk);
    void ensure_click_gap();

    DriverOptions options_;
    struct Shared;
    Shared* shared_;
    HINSTANCE instance_ = 0;
    uint32_t last_button_down_ = 0;
    bool had_button_down_ = false;
    bool shift_held_ = false, ctrl_held_ = false;
};

// Registers a GoogleTest listener that saves the screen as
// "<suite>.<test>.png" (in LUMIRA_TEST_SCREENSHOTS, default the folder the tests
// were started in) when a test that runs a Driver fails, and makes the driver's
// own failures failures of the running test.
void save_screenshots_on_failure();

// The main of a test program that runs Drivers: GoogleTest with the listener above.
int run_tests(int argc, char** argv);

}  // namespace platform::testing
