// The message filter hooks: a chain, newest first, that a modal loop asks about
// each message. Handles are small numbers that are never reused in a run.
#include "user/message_filter.h"

#include <algorithm>
#include <vector>

#include "platform/hooks.h"

namespace {

struct Hook {
    HHOOK handle;
    HOOKPROC proc;
};

std::vector<Hook>& chain()
{
    static std::vector<Hook> hooks;
    return hooks;
}

HHOOK next_handle = 1;

LRESULT call_from(std::size_t index, int code, WPARAM wParam, LPARAM lParam)
{
    const std::vector<Hook>& hooks = chain();
    if (index >= hooks.size()) return 0;
    // A copy: the hook may unhook itself while it runs.
    const Hook hook = hooks[index];
    return hook.proc(code, wParam, lParam);
}

}  // namespace

HHOOK SetWindowsHookEx(int kind, HOOKPROC proc, HINSTANCE, HTASK)
{
    if (kind != WH_MSGFILTER || !proc || next_handle == 0xFFFF) return 0;
    const HHOOK handle = next_handle++;
    chain().insert(chain().begin(), Hook{handle, proc});
    return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    std::vector<Hook>& hooks = chain();
    const auto found = std::find_if(hooks.begin(), hooks.end(), [hook](const Hook& h) { return h.handle == hook; });
    if (found == hooks.end()) return FALSE;
    hooks.erase(found);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    const std::vector<Hook>& hooks = chain();
    const auto found = std::find_if(hooks.begin(), hooks.end(), [hook](const Hook& h) { return h.handle == hook; });
    if (found == hooks.end()) return 0;
    return call_from(static_cast<std::size_t>(found - hooks.begin()) + 1, code, wParam, lParam);
}

namespace platform::user {

bool filter_message(MSG& msg, int code)
{
    return call_from(0, code, 0, reinterpret_cast<LPARAM>(&msg)) != 0;
}

}  // namespace platform::user
