// The menu table: handles, items, lookup by command or position.
#include "user/menu_model.h"

#include <memory>

#include "platform/menus.h"
#include "user/user_state.h"

namespace platform::user {

namespace {

// Menu handles start high so that they are not mistaken for windows in traces.
constexpr HMENU first_handle = 0x6000;
constexpr size_t capacity = 0x1000;

std::vector<std::unique_ptr<Menu>>& table() { return user_state().menus; }

std::optional<ItemRef> find_command(Menu& m, UINT id, int depth)
{
    if (depth > 16) return std::nullopt;  // a menu that holds itself
    for (size_t i = 0; i < m.items.size(); ++i) {
        Item& it = m.items[i];
        if (!(it.flags & MF_POPUP) && !(it.flags & MF_SEPARATOR) && it.id == id) return ItemRef{&m, i};
        if (it.flags & MF_POPUP)
            if (Menu* sub = find_menu(it.popup))
                if (auto found = find_command(*sub, id, depth + 1)) return found;
    }
    return std::nullopt;
}

}  // namespace

Menu* find_menu(HMENU hmenu)
{
    if (hmenu < first_handle) return nullptr;
    const size_t index = hmenu - first_handle;
    auto& t = table();
    return index < t.size() ? t[index].get() : nullptr;
}

HMENU new_menu(bool popup)
{
    auto& t = table();
    size_t index = 0;
    while (index < t.size() && t[index]) ++index;
    if (index >= capacity) return 0;
    if (index == t.size()) t.emplace_back();
    t[index] = std::make_unique<Menu>();
    t[index]->handle = static_cast<HMENU>(first_handle + index);
    t[index]->popup = popup;
    return t[index]->handle;
}

void free_menu(HMENU hmenu)
{
    Menu* m = find_menu(hmenu);
    if (!m) return;
    std::vector<HMENU> subs;
    for (const Item& it : m->items)
        // A maximised document's system box lends its pop-up; the document keeps it.
        if ((it.flags & MF_POPUP) && it.popup != hmenu && it.special == Special::none) subs.push_back(it.popup);
    table()[hmenu - first_handle].reset();
    for (HMENU s : subs) free_menu(s);
}

std::optional<ItemRef> find_item(HMENU hmenu, UINT id_or_position, UINT flags)
{
    Menu* m = find_menu(hmenu);
    if (!m) return std::nullopt;
    if (flags & MF_BYPOSITION) {
        if (id_or_position >= m->items.size()) return std::nullopt;
        return ItemRef{m, id_or_position};
    }
    return find_command(*m, id_or_position, 0);
}

Item make_item(UINT flags, UINT id, LPCSTR text)
{
    Item it;
    it.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR | MF_MENUBREAK |
                        MF_MENUBARBREAK | MF_HELP | MF_BITMAP | MF_OWNERDRAW);
    if (it.flags & MF_POPUP) {
        it.popup = static_cast<HMENU>(id);
        it.id = id;
    } else if (!(it.flags & MF_SEPARATOR)) {
        it.id = id;
    }
    // Bitmap and owner-drawn items are shown by their text, when they have one.
    if (text && !(flags & (MF_BITMAP | MF_OWNERDRAW)) && !(it.flags & MF_SEPARATOR)) it.text = text;
    it.shown = parse_item_text(it.text);
    return it;
}

bool selectable(const Item& item)
{
    return !(item.flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR));
}

}  // namespace platform::user
