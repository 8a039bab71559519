// The test program of the frame, menu, scroll bar and MDI tests: an MDI frame
// with a menu bar, an accelerator table and an MDI client, documents that log
// what they receive and draw their own icon, and a plain window class with
// scroll bars. Its message loop is the one an MDI program runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/test_driver.h"
#include "platform/test_values.h"
#include "platform/windows.h"

namespace windows_test {

using Logged = platform::testing::LoggedMessage;

extern std::vector<Logged> log;
// Messages that are logged, for every window of the program's classes.
extern std::vector<UINT> logged;
// WM_CREATE of a document: the application value of its MDI creation data.
extern LPARAM last_create_value;
// WM_PAINT of a document while it was an icon: the client size it painted.
extern int icon_paints;
extern SIZE icon_paint_size;

// Commands of the test menu.
enum : UINT {
    cmd_open = 151,
    cmd_save = 152,  // grayed at start
    cmd_exit = 155,
    cmd_zoom_normal = 101,
    cmd_zoom_2 = 102,
    cmd_zoom_3 = 103,
    cmd_cascade = 171,
    cmd_tile = 173,
    cmd_arrange = 174,
    first_document = 500,
};

inline constexpr const char* frame_title = "Test Frame";
// Posted to the frame: it tracks its File pop-up at the screen point in lParam.
inline constexpr UINT track_file_menu_message = WM_USER + 1;

const ResourceTable& resources();

// Globals of the running program.
extern HWND frame;
extern HWND client;
extern HINSTANCE instance;

std::vector<Logged> of(HWND hwnd, UINT message);
std::vector<Logged> all(UINT message);

struct Fixture {
    platform::testing::Driver driver;
    explicit Fixture(int depth = 24);
    ~Fixture();
    // Runs on the program's thread.
    void call(const std::function<void()>& fn) { driver.call(fn); }
    // A document of `cx` x `cy` (CW_USEDEFAULT position) titled `title`.
    HWND open_document(const char* title, int cx = 200, int cy = 150, LPARAM value = 0);
    // Screen point of a window point (window coordinates, frame included).
    POINT window_point(HWND hwnd, int x, int y);
    void clear_log() { log.clear(); }
};

}  // namespace windows_test
