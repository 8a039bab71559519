// Finding a module's resource records by name or number, and LoadString.
#include "kernel/module_table.h"
#include "kernel/text_util.h"
#include "platform/kernel.h"
#include "platform/resources.h"

namespace platform {

namespace {

// A null instance names the system, which keeps no tables (its icons and cursors are
// made by the services that offer them).
const ResourceTable* resources_of(HINSTANCE module) {
    if (module == 0) return nullptr;
    const kernel::Module* found = kernel::find_module(module);
    return found != nullptr ? found->resources : nullptr;
}

// The record of `name` in one of the module's lists (`list` names which).
template <typename Record>
const Record* find_named(HINSTANCE module, ResourceList<Record> ResourceTable::*list, LPCSTR name) {
    const ResourceTable* table = resources_of(module);
    if (table == nullptr) return nullptr;
    for (const Record& record : table->*list) {
        if (kernel::resource_name_matches(record.name, name)) return &record;
    }
    return nullptr;
}

}  // namespace

const MenuResource* find_menu_resource(HINSTANCE module, LPCSTR name) {
    return find_named(module, &ResourceTable::menus, name);
}

const AcceleratorResource* find_accelerator_resource(HINSTANCE module, LPCSTR name) {
    return find_named(module, &ResourceTable::accelerators, name);
}

const DialogResource* find_dialog_resource(HINSTANCE module, LPCSTR name) {
    return find_named(module, &ResourceTable::dialogs, name);
}

const BitmapResource* find_bitmap_resource(HINSTANCE module, LPCSTR name) {
    return find_named(module, &ResourceTable::bitmaps, name);
}

const IconResource* find_icon_resource(HINSTANCE module, LPCSTR name) {
    return find_named(module, &ResourceTable::icons, name);
}

const CursorResource* find_cursor_resource(HINSTANCE module, LPCSTR name) {
    return find_named(module, &ResourceTable::cursors, name);
}

const StringResource* find_string_resource(HINSTANCE module, UINT id) {
    const ResourceTable* table = resources_of(module);
    if (table == nullptr) return nullptr;
    for (const StringResource& record : table->strings) {
        if (record.id == id) return &record;
    }
    return nullptr;
}

}  // namespace platform

int LoadString(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int nBufferMax) {
    const StringResource* record = platform::find_string_resource(hInstance, uID);
    if (lpBuffer == nullptr || nBufferMax <= 0) return 0;
    if (record == nullptr || record->text == nullptr) {
        lpBuffer[0] = '\0';
        return 0;
    }
    return static_cast<int>(platform::kernel::copy_bounded(record->text, lpBuffer, static_cast<size_t>(nBufferMax)));
}
