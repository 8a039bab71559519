// Accelerator tables: loading them from a module's resources (one handle per
// table, however often it is loaded) and turning matching keystrokes into
// WM_COMMAND messages.
#include <memory>
#include <vector>

#include "platform/menus.h"
#include "platform/resources.h"
#include "platform/user.h"
#include "user/accel_match.h"
#include "user/menu_model.h"
#include "user/user_state.h"

using namespace platform;

namespace {

// A handle is this base plus the table's index, so 0x7002 names tables()[2]. Tables must keep
// their positions as long as a program holds their handles.
constexpr HACCEL first_handle = 0x7000;

using Table = user::AcceleratorTable;

std::vector<Table>& tables() { return user::user_state().accelerators; }

// The pointer goes into the vector itself, so it holds only until the next table is appended.
const Table* find_table(HACCEL h)
{
    if (h < first_handle) return nullptr;
    const size_t index = h - first_handle;
    return index < tables().size() ? &tables()[index] : nullptr;
}

user::Modifiers held_modifiers()
{
    return user::Modifiers{GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
}

// A command that is an item of the window's menu counts only while enabled.
bool command_enabled(HWND hwnd, UINT id)
{
    const HMENU bar = GetMenu(hwnd);
    if (!bar) return true;
    const auto item = user::find_item(bar, id, MF_BYCOMMAND);
    return !item || user::selectable(item->item());
}

}  // namespace

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name)
{
    const AcceleratorResource* r = find_accelerator_resource(instance, name);
    if (!r) return 0;
    auto& t = tables();
    // The resource's address identifies a table, so loading the same resource again gives the
    // handle it already has.
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].source == r) return static_cast<HACCEL>(first_handle + i);
    // With at most 0x1000 tables, handles stay within 0x7000 to 0x7FFF.
    if (t.size() >= 0x1000) return 0;
    Table table;
    table.source = r;
    for (const AcceleratorEntry& e : r->entries) table.entries.push_back(user::Entry{e.flags, e.key, e.command});
    t.push_back(std::move(table));
    return static_cast<HACCEL>(first_handle + t.size() - 1);
}

int TranslateAccelerator(HWND hwnd, HACCEL handle, LPMSG msg)
{
    const Table* table = find_table(handle);
    if (!table || !msg || !IsWindow(hwnd)) return 0;
    user::Stroke stroke;
    switch (msg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: stroke = user::Stroke::key_down; break;
    case WM_CHAR:
    case WM_SYSCHAR: stroke = user::Stroke::character; break;
    default: return 0;
    }
    user::Modifiers held = held_modifiers();
    // The key messages say themselves whether Alt was down (bit 29).
    held.alt = (msg->lParam & (1L << 29)) != 0 || msg->message == WM_SYSCHAR;
    // The table is last used here, before a message is sent, because a window procedure may load
    // another table and move the vector's storage.
    const auto command = user::match(table->entries, stroke, msg->wParam, held);
    if (!command) return 0;
    if (command_enabled(hwnd, *command)) {
        if (const HMENU bar = GetMenu(hwnd)) SendMessage(hwnd, WM_INITMENU, bar, 0);
        // The WM_INITMENU handler may destroy the window or disable the item, so both are checked
        // again.
        if (IsWindow(hwnd) && command_enabled(hwnd, *command))
            SendMessage(hwnd, WM_COMMAND, *command, MAKELPARAM(0, 1));
    }
    // A matching stroke counts as handled even when its command is disabled, so the caller does
    // not also dispatch it as an ordinary key.
    return 1;
}
