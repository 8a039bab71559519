// Balance of a dispatched message (see dispatch_balance.h).
#include "user/dispatch_balance.h"

#include <algorithm>
#include <cstdio>

#include "gdi/dc.h"
#include "gdi/objects.h"
#include "user/classes.h"
#include "user/user_state.h"
#include "user/window.h"

namespace platform::user {

namespace {

// Detects what a message handler left behind by comparing state around the dispatch.
// balance_before takes a snapshot, the handler runs, and unbalanced_after sets the present state
// against that snapshot and joins the differences into one line. In between, note_dc_released
// raises a shared running count, so the rise since the snapshot is what matters, not the count
// itself.
struct MessageName {
    UINT message;
    const char* name;
};

// The messages a program most often handles; others are shown by number.
constexpr MessageName kNames[] = {
    {WM_CREATE, "WM_CREATE"},           {WM_DESTROY, "WM_DESTROY"},       {WM_SIZE, "WM_SIZE"},
    {WM_PAINT, "WM_PAINT"},             {WM_CLOSE, "WM_CLOSE"},           {WM_ERASEBKGND, "WM_ERASEBKGND"},
    {WM_KEYDOWN, "WM_KEYDOWN"},         {WM_KEYUP, "WM_KEYUP"},           {WM_CHAR, "WM_CHAR"},
    {WM_COMMAND, "WM_COMMAND"},         {WM_TIMER, "WM_TIMER"},           {WM_HSCROLL, "WM_HSCROLL"},
    {WM_VSCROLL, "WM_VSCROLL"},         {WM_MOUSEMOVE, "WM_MOUSEMOVE"},   {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
    {WM_LBUTTONUP, "WM_LBUTTONUP"},     {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
    {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"}, {WM_RBUTTONUP, "WM_RBUTTONUP"},   {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
    {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
};

std::string message_name(UINT message)
{
    for (const MessageName& n : kNames)
        if (n.message == message) return n.name;
    char number[16];
    // A 16-bit message number makes 14 characters, which fit with the terminator; snprintf would
    // cut a longer text rather than overrun the buffer.
    std::snprintf(number, sizeof number, "message 0x%04X", message);
    return number;
}

}  // namespace

DispatchBalance balance_before(const MSG& msg)
{
    DispatchBalance b;
    for (const LiveDc& d : user_state().live_dcs) b.live_dcs.push_back(d.dc);
    b.unrestored = user_state().unrestored_dcs;
    // The name is copied now because the message may destroy the window before the report is
    // written. It stays empty when the window or its class is not found.
    if (const Window* w = find_window(msg.hwnd); w && w->window_class) b.window_class = w->window_class->name;
    return b;
}

std::string unbalanced_after(const DispatchBalance& before, const MSG& msg)
{
    std::vector<std::string> left;
    // A window destroyed by its own message is no longer found and so passes this check.
    if (const Window* w = find_window(msg.hwnd); w && w->painting) left.push_back("its window inside BeginPaint");
    int kept = 0;
    // DCs already out before the message are not counted: with 1 and 2 before and 2 and 3 after,
    // `kept` is 1.
    for (const LiveDc& d : user_state().live_dcs)
        if (std::find(before.live_dcs.begin(), before.live_dcs.end(), d.dc) == before.live_dcs.end()) ++kept;
    if (kept) left.push_back(std::to_string(kept) + (kept == 1 ? " DC" : " DCs") + " not released");
    if (const int unrestored = user_state().unrestored_dcs - before.unrestored; unrestored > 0)
        left.push_back(std::to_string(unrestored) + (unrestored == 1 ? " DC" : " DCs") +
                       " released with SaveDC states not restored");
    // Reads the stored handle directly, since GetCapture would clear one whose window is gone and
    // so hide the very case looked for here.
    if (const HWND capture = user_state().focus.capture; capture && !find_window(capture))
        left.push_back("the capture held by a destroyed window");
    if (left.empty()) return {};
    std::string line = message_name(msg.message) + " to a window of class \"" + before.window_class + "\" left ";
    for (size_t i = 0; i < left.size(); ++i) line += (i ? ", " : "") + left[i];
    return line;
}

void note_dc_released(HDC dc)
{
    // Reads the saved states from the DC object, so it has to run while that object still exists.
    // A DC counts once, however many states it has left.
    if (const gdi::DcObject* d = gdi::find_dc(dc); d && !d->saved.empty()) ++user_state().unrestored_dcs;
}

}  // namespace platform::user
