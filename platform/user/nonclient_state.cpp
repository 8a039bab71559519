// The per-window side table of frames, scroll bars and menus.
#include "user/nonclient_state.h"

#include <unordered_map>

#include "platform/menus.h"

namespace platform::user {

namespace {

std::unordered_map<HWND, NonclientState>& states()
{
    static std::unordered_map<HWND, NonclientState> table;
    return table;
}

}  // namespace

NonclientState& nonclient_state_of(HWND hwnd)
{
    return states()[hwnd];
}

NonclientState* find_nonclient_state(HWND hwnd)
{
    auto it = states().find(hwnd);
    return it == states().end() ? nullptr : &it->second;
}

void reset_nonclient_state(HWND hwnd)
{
    forget_nonclient_state(hwnd);
    states()[hwnd] = NonclientState{};
}

void forget_nonclient_state(HWND hwnd)
{
    auto it = states().find(hwnd);
    if (it == states().end()) return;
    const HMENU system_menu = it->second.system_menu;
    states().erase(it);
    if (system_menu) DestroyMenu(system_menu);
}

}  // namespace platform::user
