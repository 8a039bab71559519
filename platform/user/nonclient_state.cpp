// The per-window side table of frames, scroll bars and menus.
#include "user/nonclient_state.h"

#include <unordered_map>

#include "platform/menus.h"

namespace platform::nc {

namespace {

std::unordered_map<HWND, WindowState>& states()
{
    static std::unordered_map<HWND, WindowState> table;
    return table;
}

}  // namespace

WindowState& state_of(HWND hwnd)
{
    return states()[hwnd];
}

WindowState* find_state(HWND hwnd)
{
    auto it = states().find(hwnd);
    return it == states().end() ? nullptr : &it->second;
}

void reset_state(HWND hwnd)
{
    forget_state(hwnd);
    states()[hwnd] = WindowState{};
}

void forget_state(HWND hwnd)
{
    auto it = states().find(hwnd);
    if (it == states().end()) return;
    const HMENU system_menu = it->second.system_menu;
    states().erase(it);
    if (system_menu) DestroyMenu(system_menu);
}

}  // namespace platform::nc
