// The module table: handles, names and references of the program, the loaded libraries
// and registered tables. The loader (library_loader.cpp) adds and removes libraries.
#include "kernel/module_table.h"

#include <unistd.h>

#include <map>

#include "kernel/text_util.h"

namespace platform::kernel {

namespace {

// Keeps one process-wide map from handle to module and answers lookups by handle, name and path.
// Program and table registration both fill in a Module and pass it to add_module, which picks the
// handle; removal goes through remove_module, which also keeps the program's handle in step.
// Handles start here, so 0 is never a key and can stand for the program.
constexpr HINSTANCE first_handle = 0x0100;

struct Table {
    std::map<HINSTANCE, Module> modules;
    HINSTANCE next = first_handle;
    HINSTANCE program = 0;
};

Table& table() {
    static Table instance;
    return instance;
}

std::string executable_path() {
    char buffer[4096];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    return std::string(buffer, static_cast<size_t>(n));
}

}  // namespace

HINSTANCE add_module(Module module) {
    Table& t = table();
    // The limit is one below the number of handles from 0x0100 to 0xFFFF, so a free one is left
    // and the search below ends.
    if (t.modules.size() >= 0xFFFF - first_handle) return 0;
    while (t.modules.count(t.next) != 0 || t.next < first_handle) {
        t.next = static_cast<HINSTANCE>(t.next == 0xFFFF ? first_handle : t.next + 1);
    }
    HINSTANCE handle = t.next;
    // Moving on even after a removal means a freed handle is not given out again until the counter
    // has wrapped.
    t.next = static_cast<HINSTANCE>(t.next == 0xFFFF ? first_handle : t.next + 1);
    module.handle = handle;
    t.modules.emplace(handle, std::move(module));
    return handle;
}

void remove_module(HINSTANCE handle) {
    Table& t = table();
    t.modules.erase(handle);
    // Without this a null handle would still be looked up under the erased one, and could reach an
    // unrelated module once the number is reused.
    if (t.program == handle) t.program = 0;
}

// The pointer goes straight into the map, so it survives other additions and removals but not the
// removal of its own module.
Module* find_module(HINSTANCE handle) {
    Table& t = table();
    if (handle == 0) handle = t.program;
    auto found = t.modules.find(handle);
    return found == t.modules.end() ? nullptr : &found->second;
}

const Module* program_module() { return find_module(0); }

Module* find_module_by_name(std::string_view name) {
    std::string_view stem = file_stem(name);
    for (auto& [handle, module] : table().modules) {
        // The full name is tried too, so a table registered under a name containing a dot is still
        // found. With equal names the lowest handle wins.
        if (equal_ignoring_case(module.name, stem) || equal_ignoring_case(module.name, name)) {
            return &module;
        }
    }
    return nullptr;
}

Module* find_module_by_path(std::string_view path) {
    for (auto& [handle, module] : table().modules) {
        // Registered tables have an empty path, which must not match an empty argument.
        if (!module.path.empty() && module.path == path) return &module;
    }
    return nullptr;
}

std::vector<HINSTANCE> library_handles_newest_first() {
    std::vector<HINSTANCE> handles;
    for (auto& [handle, module] : table().modules) {
        if (module.library != nullptr || module.builtin != nullptr) handles.push_back(handle);
    }
    // Handles grow with each load (until they wrap), so the reverse order is newest first.
    return {handles.rbegin(), handles.rend()};
}

HINSTANCE register_program_module(const ResourceTable* resources, const char* path) {
    Table& t = table();
    if (t.program != 0) remove_module(t.program);
    Module module;
    module.path = path != nullptr ? std::string(path) : executable_path();
    module.name = std::string(file_stem(module.path));
    module.resources = resources;
    module.references = 1;
    module.is_program = true;
    t.program = add_module(std::move(module));
    return t.program;
}

HINSTANCE register_module(const char* name, const ResourceTable* resources) {
    Module module;
    module.name = name != nullptr ? std::string(name) : std::string();
    module.resources = resources;
    module.references = 1;
    return add_module(std::move(module));
}

void unregister_module(HINSTANCE handle) {
    Module* module = find_module(handle);
    // Loaded and built-in libraries are left alone here. The handle is tested as well because
    // find_module turns 0 into the program.
    if (module != nullptr && module->library == nullptr && module->builtin == nullptr && handle != 0) remove_module(handle);
}

}  // namespace platform::kernel
