// Window classes inside the platform: the registry behind RegisterClass, found by
// name without regard to case, first among the instance's own classes, then among
// global (CS_GLOBALCLASS) and system classes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::user {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;
    std::string menu_name;
    bool menu_is_number = false;
    WORD menu_number = 0;
    int window_extra = 0;
    std::vector<uint8_t> extra;
    bool global = false;
};

std::shared_ptr<WindowClass> find_class(HINSTANCE instance, LPCSTR name);
// The brush a class background names (a brush, or COLOR_* + 1), or 0.
HBRUSH class_background_brush(const WindowClass& c);
// Forgets every class a module registered (the test driver's fresh start).
void reset_classes();

}  // namespace platform::user
