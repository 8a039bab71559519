// Everything the window manager keeps between calls, in one record with one
// reset: the message queue, timers, focus and capture, the keyboard and mouse,
// the cursor shown, menus, accelerator tables, the live DCs, the shared system-colour
// brushes, the cascade of default window positions and the program's end.
// Windows and classes have tables of their own (window_table.cpp, classes.cpp):
// windows are destroyed, not forgotten, and the platform's own classes stay.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "backend/backend.h"
#include "gdi/region.h"
#include "platform/resources.h"
#include "platform/types.h"
#include "platform/user.h"
#include "user/accel_match.h"
#include "user/menu_model.h"

namespace platform::user {

struct MessageQueue {
    std::deque<MSG> posted;
    std::deque<backend::InputEvent> raw_input;
    std::deque<MSG> ready_input;  // input already turned into messages by a peek
    bool quit = false;
    int quit_code = 0;
    LONG last_time = 0;
    DWORD last_pos = 0;
    uint32_t last_present = 0;
    int queued_paints = 0;  // WM_PAINT messages of the queue being dispatched
};

struct Timer {
    HWND hwnd;
    UINT id;
    UINT period;
    TIMERPROC proc;
    uint32_t due;
};

struct Timers {
    std::vector<Timer> list;
    UINT next_free_id = 1;
};

struct FocusState {
    HWND focus = 0;
    HWND active = 0;
    HWND capture = 0;
    bool app_active = false;
};

struct InputState {
    BYTE keys[256] = {};
    POINT cursor{};
    struct Click {
        HWND hwnd = 0;
        UINT message = 0;
        uint32_t time = 0;
        POINT pos{};
        bool valid = false;
    } last_click;
};

// The cursor set and shown; the loaded cursors themselves outlive a program,
// as the platform's classes that hold them do (cursors.cpp).
struct CursorState {
    HCURSOR current = 0;
    HCURSOR shown = 0xFFFF;
    int show_count = 0;
};

struct AcceleratorTable {
    const AcceleratorResource* source = nullptr;
    std::vector<Entry> entries;
};

// A DC handed out by GetDC, GetWindowDC, GetDCEx or BeginPaint and not yet released.
struct LiveDc {
    HDC dc;
    HWND hwnd;
    bool whole_window;    // GetWindowDC: origin at the window corner
    bool clip_children;
    bool has_paint_clip;  // BeginPaint: also clipped to the update region
    gdi::Region paint_clip;  // screen coordinates
};

struct EndState {
    bool ending = false;
    bool close_posted = false;
    int answer_loops = 0;
};

struct UserState {
    MessageQueue queue;
    Timers timers;
    FocusState focus;
    InputState input;
    CursorState cursor;
    std::vector<std::unique_ptr<Menu>> menus;
    std::vector<AcceleratorTable> accelerators;
    std::vector<LiveDc> live_dcs;
    int unrestored_dcs = 0;  // DCs released with SaveDC states left (dispatch_balance.h)
    HBRUSH system_brushes[COLOR_COUNT] = {};
    int cascade = 0;  // default positions handed out since the first window filled the desktop
    EndState program_end;
};

UserState& user_state();

}  // namespace platform::user
