// The public menu calls: making and changing menus, item states and texts,
// the window's menu bar and its system menu.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/menus.h"
#include "platform/resources.h"
#include "platform/user.h"
#include "user/menu_bar.h"
#include "user/menu_model.h"
#include "user/nonclient_state.h"
#include "user/window.h"

using namespace platform;
using namespace platform::user;

namespace {

// Implements the menu calls on Menu records, each a vector of items. Loading walks a resource tree
// and appends level by level. Appending, inserting and modifying meet in put_item, deleting and
// removing in take_item, enabling and checking in change_state. These look items up through
// find_item, whose result names the menu and index to edit, so changes go through that menu and
// not the one passed in. Item edits touch the model alone; a visible bar is refreshed by
// DrawMenuBar or SetMenu.
void build_items(HMENU into, const ResourceList<MenuItemResource>& items, int depth)
{
    for (const MenuItemResource& r : items) {
        // Nesting stops at 16 levels. A deeper pop-up with a text becomes a plain item without its
        // submenu.
        if ((r.flags & MF_POPUP) && depth < 16) {
            HMENU sub = CreatePopupMenu();
            build_items(sub, r.items, depth + 1);
            AppendMenu(into, r.flags, sub, r.text);
        } else if ((r.flags & MF_SEPARATOR) || !r.text) {
            AppendMenu(into, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenu(into, r.flags & ~MF_POPUP, r.id, r.text);
        }
    }
}

// Replaces or inserts; `at` may be the end.
BOOL put_item(HMENU hmenu, UINT position, UINT flags, UINT id, LPCSTR text, bool replace)
{
    Menu* m = find_menu(hmenu);
    if (!m) return FALSE;
    Item item = make_item(flags, id, text);
    if (replace) {
        auto ref = find_item(hmenu, position, flags);
        if (!ref) return FALSE;
        Item& old = ref->item();
        // A replaced pop-up goes with its item.
        const HMENU dropped = ((old.flags & MF_POPUP) && old.popup != item.popup) ? old.popup : 0;
        old = item;
        if (dropped) free_menu(dropped);
        return TRUE;
    }
    // AppendMenu arrives here: position 0xFFFF, counted by position, means the end.
    if (position == 0xFFFF && (flags & MF_BYPOSITION)) {
        m->items.push_back(item);
        return TRUE;
    }
    auto ref = find_item(hmenu, position, flags);
    if (!ref) {
        // Past the end or an unknown command: classic insertion appends.
        m->items.push_back(item);
        return TRUE;
    }
    // The new item goes in front of the one found, in the menu where it was found.
    ref->menu->items.insert(ref->menu->items.begin() + static_cast<long>(ref->index), item);
    return TRUE;
}

BOOL take_item(HMENU hmenu, UINT position, UINT flags, bool destroy_popup)
{
    auto ref = find_item(hmenu, position, flags);
    if (!ref) return FALSE;
    // Copied because the erase invalidates the reference, and the pop-up handle is still needed
    // afterwards.
    const Item item = ref->item();
    ref->menu->items.erase(ref->menu->items.begin() + static_cast<long>(ref->index));
    // The one difference between DeleteMenu and RemoveMenu: the latter leaves the pop-up alive for
    // the caller.
    if (destroy_popup && (item.flags & MF_POPUP)) free_menu(item.popup);
    return TRUE;
}

int change_state(HMENU hmenu, UINT id, UINT flags, UINT mask)
{
    auto ref = find_item(hmenu, id, flags);
    if (!ref) return -1;
    Item& it = ref->item();
    const int previous = static_cast<int>(it.flags & mask);
    // Bits outside the mask survive, so graying a checked item keeps its check mark. The earlier
    // masked bits are returned, or -1 if there is no such item.
    it.flags = (it.flags & ~mask) | (flags & mask);
    return previous;
}

struct SystemItem {
    UINT id;
    const char* text;
};

// An entry without text becomes a separator in GetSystemMenu.
const SystemItem top_level_system_items[] = {
    {SC_RESTORE, "&Restore"},   {SC_MOVE, "&Move"},         {SC_SIZE, "&Size"},
    {SC_MINIMIZE, "Mi&nimize"}, {SC_MAXIMIZE, "Ma&ximize"}, {0, nullptr},
    {SC_CLOSE, "&Close\tAlt+F4"}};

// Documents get the Ctrl keys that TranslateMDISysAccel handles, and an entry for the next window.
const SystemItem child_system_items[] = {
    {SC_RESTORE, "&Restore"},   {SC_MOVE, "&Move"},         {SC_SIZE, "&Size"},
    {SC_MINIMIZE, "Mi&nimize"}, {SC_MAXIMIZE, "Ma&ximize"}, {0, nullptr},
    {SC_CLOSE, "&Close\tCtrl+F4"}, {0, nullptr},             {SC_NEXTWINDOW, "Nex&t\tCtrl+F6"}};

}  // namespace

HMENU CreateMenu(void)
{
    return new_menu(false);
}

HMENU CreatePopupMenu(void)
{
    return new_menu(true);
}

BOOL DestroyMenu(HMENU hmenu)
{
    if (!find_menu(hmenu)) return FALSE;
    free_menu(hmenu);
    return TRUE;
}

HMENU LoadMenu(HINSTANCE instance, LPCSTR name)
{
    const MenuResource* r = find_menu_resource(instance, name);
    if (!r) return 0;
    HMENU bar = CreateMenu();
    if (bar) build_items(bar, r->items, 0);
    return bar;
}

BOOL AppendMenu(HMENU hmenu, UINT flags, UINT id, LPCSTR text)
{
    return put_item(hmenu, 0xFFFF, flags | MF_BYPOSITION, id, text, false);
}

BOOL InsertMenu(HMENU hmenu, UINT position, UINT flags, UINT id, LPCSTR text)
{
    return put_item(hmenu, position, flags, id, text, false);
}

BOOL ModifyMenu(HMENU hmenu, UINT position, UINT flags, UINT id, LPCSTR text)
{
    return put_item(hmenu, position, flags, id, text, true);
}

BOOL DeleteMenu(HMENU hmenu, UINT position, UINT flags)
{
    return take_item(hmenu, position, flags, true);
}

BOOL RemoveMenu(HMENU hmenu, UINT position, UINT flags)
{
    return take_item(hmenu, position, flags, false);
}

HMENU GetMenu(HWND hwnd)
{
    user::Window* w = user::find_window(hwnd);
    // Child windows have no menu bar, so they yield 0 here and are refused by SetMenu.
    return (w && !w->is_child()) ? w->menu : 0;
}

BOOL SetMenu(HWND hwnd, HMENU hmenu)
{
    user::Window* w = user::find_window(hwnd);
    if (!w || w->is_child()) return FALSE;
    // Zero is allowed and takes the bar off; an unknown handle is refused. The previous menu is
    // not destroyed.
    if (hmenu && !find_menu(hmenu)) return FALSE;
    w->menu = hmenu;
    // Nothing moves, but SWP_FRAMECHANGED has the frame worked out again, as the bar may have
    // appeared or gone.
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

void DrawMenuBar(HWND hwnd)
{
    platform::user::refresh_bar(hwnd);
}

HMENU GetSubMenu(HMENU hmenu, int position)
{
    if (position < 0) return 0;
    auto ref = find_item(hmenu, static_cast<UINT>(position), MF_BYPOSITION);
    if (!ref || !(ref->item().flags & MF_POPUP)) return 0;
    return ref->item().popup;
}

int GetMenuItemCount(HMENU hmenu)
{
    Menu* m = find_menu(hmenu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU hmenu, int position)
{
    if (position < 0) return 0xFFFF;
    auto ref = find_item(hmenu, static_cast<UINT>(position), MF_BYPOSITION);
    if (!ref || (ref->item().flags & MF_POPUP)) return 0xFFFF;
    return ref->item().id;
}

UINT GetMenuState(HMENU hmenu, UINT id, UINT flags)
{
    auto ref = find_item(hmenu, id, flags);
    if (!ref) return 0xFFFF;
    const Item& it = ref->item();
    UINT state = it.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_MENUBREAK |
                             MF_MENUBARBREAK | MF_POPUP | MF_BITMAP | MF_OWNERDRAW | MF_HELP);
    if (it.flags & MF_POPUP) {
        const int count = GetMenuItemCount(it.popup);
        // For a pop-up the high byte holds its item count and the low byte its flags: five items
        // with just MF_POPUP (0x10) give 0x510. The clamp turns the -1 of a vanished pop-up into 0
        // and caps the count at 255.
        state = static_cast<UINT>((std::clamp(count, 0, 255) << 8) | (state & 0xFF));
    }
    return state;
}

int GetMenuString(HMENU hmenu, UINT id, LPSTR buffer, int buffer_size, UINT flags)
{
    auto ref = find_item(hmenu, id, flags);
    if (!ref) {
        if (buffer && buffer_size > 0) buffer[0] = 0;
        return 0;
    }
    const std::string& text = ref->item().text;
    // Without a usable buffer the full length is returned, which lets a caller size one.
    if (!buffer || buffer_size <= 0) return static_cast<int>(text.size());
    // One place is kept for the terminator: "Close" into a buffer of 4 gives "Clo" and returns 3.
    const size_t n = std::min(text.size(), static_cast<size_t>(buffer_size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

BOOL EnableMenuItem(HMENU hmenu, UINT id, UINT enable)
{
    // The result is the previous state bits, or -1 for an unknown item, not a success flag.
    return static_cast<BOOL>(change_state(hmenu, id, enable, MF_GRAYED | MF_DISABLED));
}

BOOL CheckMenuItem(HMENU hmenu, UINT id, UINT check)
{
    return static_cast<BOOL>(change_state(hmenu, id, check, MF_CHECKED));
}

BOOL HiliteMenuItem(HWND hwnd, HMENU hmenu, UINT id, UINT hilite)
{
    auto ref = find_item(hmenu, id, hilite);
    // Only an item directly on this window's bar qualifies; one found inside a pop-up is refused.
    if (!ref || ref->menu->handle != GetMenu(hwnd)) return FALSE;
    platform::user::highlight_bar_item(hwnd, (hilite & MF_HILITE) ? static_cast<int>(ref->index) : -1);
    return TRUE;
}

HMENU GetSystemMenu(HWND hwnd, BOOL revert)
{
    user::Window* w = user::find_window(hwnd);
    if (!w) return 0;
    user::NonclientState& st = user::nonclient_state_of(hwnd);
    if (revert) {
        // Reverting discards the window's copy and returns 0; the next call without `revert`
        // builds a fresh one.
        if (st.system_menu) DestroyMenu(st.system_menu);
        st.system_menu = 0;
        return 0;
    }
    // Built on first request and kept with the window's state, so changes made to it last until a
    // revert.
    if (!st.system_menu) {
        st.system_menu = CreatePopupMenu();
        if (Menu* m = find_menu(st.system_menu)) m->system_of = hwnd;
        const bool child = w->is_child();
        const SystemItem* first = child ? child_system_items : top_level_system_items;
        const size_t count = child ? std::size(child_system_items) : std::size(top_level_system_items);
        for (size_t i = 0; i < count; ++i) {
            if (first[i].text) AppendMenu(st.system_menu, MF_STRING, first[i].id, first[i].text);
            else AppendMenu(st.system_menu, MF_SEPARATOR, 0, nullptr);
        }
    }
    return st.system_menu;
}
