// The record frames, scroll bars and menus keep in each window.
#include "user/nonclient_state.h"

#include <memory>

#include "platform/menus.h"
#include "user/window.h"

namespace platform::user {

// Creates a window's record on first request and leaves the window owning it, so a reference lasts
// only until the record is reset or forgotten. find_nonclient_state never creates one and may
// return null.
NonclientState& nonclient_state_of(HWND hwnd)
{
    Window* w = find_window(hwnd);
    if (!w) return blank_record<NonclientState>();
    if (!w->nonclient) w->nonclient = std::make_unique<NonclientState>();
    return *w->nonclient;
}

NonclientState* find_nonclient_state(HWND hwnd)
{
    Window* w = find_window(hwnd);
    return w ? w->nonclient.get() : nullptr;
}

void reset_nonclient_state(HWND hwnd)
{
    // Forgetting first destroys the old system menu, which replacing the record alone would leave
    // behind.
    forget_nonclient_state(hwnd);
    if (Window* w = find_window(hwnd)) w->nonclient = std::make_unique<NonclientState>();
}

void forget_nonclient_state(HWND hwnd)
{
    Window* w = find_window(hwnd);
    if (!w || !w->nonclient) return;
    // Copied out before the record is freed, so that while DestroyMenu runs the window no longer
    // holds the handle.
    const HMENU system_menu = w->nonclient->system_menu;
    w->nonclient.reset();
    if (system_menu) DestroyMenu(system_menu);
}

}  // namespace platform::user
