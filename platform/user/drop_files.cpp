// Dropped files: the host tells of each file dropped on its window; the first
// shown and enabled top-level window that accepts files gets WM_DROPFILES with a
// drop record holding the name, until the program frees it with DragFinish.
#include "user/drop_files.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/user.h"
#include "platform/windows.h"
#include "user/window.h"

namespace platform::user {

namespace {

struct drop_table {
    std::map<HDROP, std::vector<std::string>> records;
    HDROP next = 1;
};

drop_table& drops()
{
    static drop_table table;
    return table;
}

HDROP new_drop(std::vector<std::string> names)
{
    drop_table& t = drops();
    // Handles are 16-bit and never 0; skip any still held by the program.
    for (int tries = 0; tries < 0x10000; ++tries) {
        const HDROP h = t.next;
        t.next = static_cast<HDROP>(t.next == 0xFFFF ? 1 : t.next + 1);
        if (!t.records.count(h)) {
            t.records.emplace(h, std::move(names));
            return h;
        }
    }
    return 0;
}

HWND drop_target()
{
    for (HWND h : desktop().children) {
        Window* w = find_window(h);
        if (w && w->visible() && (w->ex_style & WS_EX_ACCEPTFILES) && IsWindowEnabled(h)) return h;
    }
    return 0;
}

}  // namespace

void deliver_dropped_file(const std::string& path)
{
    if (path.empty()) return;
    const HWND target = drop_target();
    if (!target) return;  // nobody takes files, or a modal dialog is up
    const HDROP drop = new_drop({path});
    if (drop && !PostMessage(target, WM_DROPFILES, drop, 0)) DragFinish(drop);
}

void reset_drops_for_tests() { drops() = drop_table{}; }

}  // namespace platform::user

void DragAcceptFiles(HWND hwnd, BOOL accept)
{
    platform::user::Window* w = platform::user::find_window(hwnd);
    if (!w) return;
    if (accept)
        w->ex_style |= WS_EX_ACCEPTFILES;
    else
        w->ex_style &= ~WS_EX_ACCEPTFILES;
}

UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size)
{
    auto& records = platform::user::drops().records;
    const auto found = records.find(drop);
    if (found == records.end()) return 0;
    const std::vector<std::string>& names = found->second;
    if (index == 0xFFFF) return static_cast<UINT>(names.size());
    if (index >= names.size()) return 0;
    const std::string& name = names[index];
    if (buffer && size > 0) {
        const std::size_t n = name.size() < size - 1u ? name.size() : size - 1u;
        std::memcpy(buffer, name.data(), n);
        buffer[n] = '\0';
        return static_cast<UINT>(n);
    }
    return static_cast<UINT>(name.size() > 0xFFFF ? 0xFFFF : name.size());
}

void DragFinish(HDROP drop) { platform::user::drops().records.erase(drop); }
