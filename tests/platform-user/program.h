// A small test program for the window core: a message loop, a class whose
// procedure logs every message it is asked to log, and the helpers the tests use
// to make windows on the program's thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/test_driver.h"
#include "platform/test_values.h"
#include "platform/windows.h"

namespace user_test {

using Logged = platform::testing::LoggedMessage;

// Messages received by windows of the logging classes, in order.
extern std::vector<Logged> log;
// Only these messages are logged (empty: none).
extern std::vector<UINT> logged_messages;
// Called for every message of a logging window before it is logged; a non-null
// answer ends handling with `answer`.
extern std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT& answer)> hook;

// Registers "TestWindow" (no double clicks) and "TestDblClk" (CS_DBLCLKS), both
// with a white background, the cross cursor and 12 extra bytes.
void register_classes(HINSTANCE instance);
// The loop every test program runs.
int run_loop(HINSTANCE instance, HINSTANCE, LPSTR, int);

std::vector<UINT> messages_of(HWND hwnd);

// A driver with the program started and the log empty.
struct Fixture {
    platform::testing::Driver driver;
    Fixture(int width = 640, int height = 480, int depth = 24);
    ~Fixture();
    HWND make(const std::function<HWND()>& create);
};

}  // namespace user_test
