// SetTimer, KillTimer and the clock. A due timer makes one WM_TIMER when nothing
// else is queued; taking it schedules the next tick one period after the moment
// it was taken, so a slow program gets fewer ticks, never a burst.
#include <algorithm>
#include <vector>

#include "platform/user.h"
#include "user/core.h"
#include "user/queue.h"
#include "user/window.h"
#include "user/user_state.h"

using namespace platform;
using namespace platform::user;

namespace {

std::vector<Timer>& timers() { return user_state().timers.list; }

bool is_due(const Timer& t, uint32_t now) { return static_cast<int32_t>(now - t.due) >= 0; }

}  // namespace

namespace platform::user {

bool take_due_timer(HWND filter, MSG& out, bool remove)
{
    uint32_t now = now_ms();
    Timer* best = nullptr;
    for (auto& t : timers()) {
        if (filter && t.hwnd != filter) continue;
        if (!is_due(t, now)) continue;
        if (!best || static_cast<int32_t>(t.due - best->due) < 0) best = &t;
    }
    if (!best) return false;
    out = MSG{best->hwnd, WM_TIMER, static_cast<WPARAM>(best->id), reinterpret_cast<LPARAM>(best->proc), now, {}};
    if (remove) best->due = now + best->period;
    return true;
}

int ms_to_next_timer()
{
    uint32_t now = now_ms();
    int best = -1;
    for (auto& t : timers()) {
        int left = is_due(t, now) ? 0 : static_cast<int>(t.due - now);
        if (best < 0 || left < best) best = left;
    }
    return best;
}

void kill_window_timers(HWND hwnd)
{
    auto& t = timers();
    t.erase(std::remove_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == hwnd; }), t.end());
}

}  // namespace platform::user

UINT SetTimer(HWND hwnd, UINT id, UINT milliseconds, TIMERPROC proc)
{
    if (hwnd && !find_window(hwnd)) return 0;
    if (milliseconds == 0) milliseconds = 1;
    auto& list = timers();
    if (!hwnd) {
        // A timer without a window gets an id of its own.
        for (;;) {
            id = user_state().timers.next_free_id++;
            if (id == 0) continue;
            bool used = std::any_of(list.begin(), list.end(), [&](const Timer& t) { return !t.hwnd && t.id == id; });
            if (!used) break;
        }
    }
    uint32_t due = now_ms() + milliseconds;
    for (auto& t : list) {
        if (t.hwnd == hwnd && t.id == id) {
            t.period = milliseconds;
            t.proc = proc;
            t.due = due;
            return hwnd ? id : t.id;
        }
    }
    list.push_back(Timer{hwnd, id, milliseconds, proc, due});
    return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT id)
{
    auto& list = timers();
    auto it = std::find_if(list.begin(), list.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == list.end()) return FALSE;
    list.erase(it);
    return TRUE;
}

DWORD GetTickCount(void) { return now_ms(); }
DWORD GetCurrentTime(void) { return now_ms(); }
