// Menus inside the platform: the table behind HMENU and the items of each menu.
//
// A menu is a bar or a pop-up; its items are commands, separators or pop-ups
// (which own their sub-menu). Two kinds of items exist only on the bar of an
// MDI frame whose document is maximised: the document's system-menu box at the
// left and its restore button at the right; both act on `target` with
// WM_SYSCOMMAND. A system menu likewise sends its commands to its window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"
#include "user/menu_text.h"

namespace platform::user {

enum class Special { none, child_sysbox, child_restore };

struct Item {
    UINT flags = 0;  // MF_ bits
    UINT id = 0;     // the command; for pop-ups the sub-menu's handle
    HMENU popup = 0;
    std::string text;
    ItemText shown;  // text split into label, mnemonic and shortcut
    Special special = Special::none;
    HWND target = 0;  // special items: the document they belong to
};

struct Menu {
    HMENU handle = 0;
    bool popup = false;
    HWND system_of = 0;  // a system menu: the window its commands go to
    std::vector<Item> items;
};

Menu* find_menu(HMENU hmenu);
HMENU new_menu(bool popup);
// Frees the menu and, recursively, the sub-menus its pop-up items own.
void free_menu(HMENU hmenu);

struct ItemRef {
    Menu* menu;
    size_t index;
    Item& item() const { return menu->items[index]; }
};
// By position, or by command searched depth-first through the pop-ups.
std::optional<ItemRef> find_item(HMENU hmenu, UINT id_or_position, UINT flags);
// An item as AppendMenu / InsertMenu / ModifyMenu describe it.
Item make_item(UINT flags, UINT id, LPCSTR text);

// True when an item can be chosen (not grayed, not disabled, no separator).
bool selectable(const Item& item);

}  // namespace platform::user
