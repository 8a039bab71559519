// LoadLibrary and FreeLibrary: finding a library's shared object by its classic file
// name, opening it, registering its resources, running its entry once, and running its
// exit procedure when the last reference goes. Also the module queries.
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "kernel/builtin_libraries.h"
#include "kernel/directories.h"
#include "kernel/module_table.h"
#include "kernel/text_util.h"
#include "platform/kernel.h"

namespace platform::kernel {

namespace {

// The length test comes first because the subtraction would wrap around for a text shorter than
// the tail.
bool ends_with_ignoring_case(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && equal_ignoring_case(text.substr(text.size() - tail.size()), tail);
}

std::string lower_case(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = ascii_lower(c);
    return result;
}

// "name.dll" (or a name without extension) is built as name.so or libname.so; the
// name is tried as written and in lower case. Any other name is tried as written.
std::vector<std::string> file_names_for(std::string_view requested) {
    std::vector<std::string> names;
    // Duplicates are dropped while the order is kept, since the first existing file wins.
    auto add = [&names](std::string name) {
        for (const std::string& known : names) {
            if (known == name) return;
        }
        names.push_back(std::move(name));
    };
    std::string_view stem;
    if (ends_with_ignoring_case(requested, ".dll")) {
        stem = requested.substr(0, requested.size() - 4);
    } else if (requested.find('.') == std::string_view::npos) {
        stem = requested;
    } else {
        add(std::string(requested));
        return names;
    }
    // "Bevel.DLL" gives Bevel.so, libBevel.so, bevel.so and libbevel.so, in that order;
    // "bevel.dll" gives just the last two.
    for (const std::string& s : {std::string(stem), lower_case(stem)}) {
        add(s + ".so");
        add("lib" + s + ".so");
    }
    return names;
}

bool is_regular_file(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool is_folder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// With error 0 the path is usable; otherwise error holds the LOADLIBRARY_ code that LoadLibrary
// returns in place of a handle.
struct Found {
    std::string path;
    int error = 0;
};

Found find_library_file(std::string_view requested) {
    std::vector<std::string> folders;
    std::string_view file = requested;
    size_t slash = requested.rfind('/');
    if (slash != std::string_view::npos) {
        // A request that names a folder is searched for in that folder alone. For "/x.dll" the
        // slash is at 0, and one character is kept so that the folder is "/".
        folders.emplace_back(requested.substr(0, slash == 0 ? 1 : slash));
        file = requested.substr(slash + 1);
        if (!is_folder(folders.front())) return {{}, LOADLIBRARY_PATH_NOT_FOUND};
    } else {
        folders.push_back(executable_folder());
        // An installed program keeps its libraries in lib/lumira beside its bin/.
        folders.push_back(executable_folder() + "/../lib/lumira");
        std::string system = system_directory();
        // Without its own setting the system directory is the executable's folder, which need not
        // be searched twice.
        if (system != folders.front()) folders.push_back(system);
    }
    // A request ending in '/' names a folder but no file.
    if (file.empty()) return {{}, LOADLIBRARY_FILE_NOT_FOUND};
    for (const std::string& folder : folders) {
        // An unknown executable folder is empty, and joining it would turn the name into a path in
        // the root.
        if (folder.empty()) continue;
        for (const std::string& name : file_names_for(file)) {
            std::string path = folder == "/" ? "/" + name : folder + "/" + name;
            if (is_regular_file(path)) return {path, 0};
        }
    }
    return {{}, LOADLIBRARY_FILE_NOT_FOUND};
}

#ifdef __EMSCRIPTEN__
// The browser build opens no shared objects: its libraries are built in.
void* own_symbol(void*, const char*) { return nullptr; }
#else
// A symbol of the library itself, not one that the loader found in a library it depends on.
void* own_symbol(void* library, const char* name) {
    // dlsym on a library handle also searches the libraries it depends on. Comparing the file that
    // holds the symbol with the library's own file rejects those, so a library without a WEP does
    // not run the WEP of another one.
    void* symbol = dlsym(library, name);
    if (symbol == nullptr) return nullptr;
    link_map* map = nullptr;
    Dl_info info {};
    if (dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return nullptr;
    if (dladdr(symbol, &info) == 0 || info.dli_fname == nullptr || map->l_name == nullptr) return nullptr;
    return std::string_view(info.dli_fname) == std::string_view(map->l_name) ? symbol : nullptr;
}
#endif

void run_exit_procedure(const Module& module, int parameter) {
    if (auto wep = reinterpret_cast<WEPPROC>(own_symbol(module.library, "WEP"))) wep(parameter);
}

// The exit procedure runs while the module is still in the table, so it can use its own handle.
// The record goes next and the code is closed last. An unknown handle is ignored.
void unload(HINSTANCE handle, int parameter) {
    Module* module = find_module(handle);
    if (module == nullptr) return;
    if (const BuiltinLibrary* builtin = module->builtin) {
        if (builtin->exit != nullptr) builtin->exit(parameter);
        remove_module(handle);
        return;
    }
    if (module->library == nullptr) return;
    // Copied out first, because the record must not be used once remove_module has run.
    void* library = module->library;
    run_exit_procedure(*module, parameter);
    remove_module(handle);
    dlclose(library);
}

// Passed to every entry as its command line; an array, so that it is writable.
char empty_command_line[1] = {'\0'};

// A built-in library is entered once and counted as a loaded one is.
HINSTANCE load_builtin(const BuiltinLibrary& builtin, LPCSTR requested) {
    for (HINSTANCE handle : library_handles_newest_first()) {
        Module* loaded = find_module(handle);
        // Matched by the address of the record, not by the requested text, so different spellings
        // of a name share one module.
        if (loaded != nullptr && loaded->builtin == &builtin) {
            ++loaded->references;
            return loaded->handle;
        }
    }
    Module module;
    module.name = std::string(file_stem(requested));
    module.path = builtin.file_name;
    module.builtin = &builtin;
    module.references = 1;
    if (builtin.resources != nullptr) module.resources = builtin.resources();
    // Added before the entry runs, so the entry can already use its handle.
    HINSTANCE handle = add_module(std::move(module));
    if (handle == 0) return LOADLIBRARY_OUT_OF_MEMORY;
    // An entry that returns 0 refuses the load: the module is taken out again and its exit
    // procedure is not called.
    if (builtin.entry != nullptr && builtin.entry(handle, 0, 0, empty_command_line) == 0) {
        remove_module(handle);
        return LOADLIBRARY_INIT_FAILED;
    }
    return handle;
}

}  // namespace

void unload_all_libraries() {
    // Reference counts are ignored here. Going newest first lets a library leave before those
    // loaded ahead of it, and unload looks up each handle again, so one already freed by an
    // earlier exit procedure is skipped.
    for (HINSTANCE handle : library_handles_newest_first()) unload(handle, WEP_SYSTEM_EXIT);
}

}  // namespace platform::kernel

using namespace platform::kernel;

HINSTANCE LoadLibrary(LPCSTR lpLibFileName) {
    if (lpLibFileName == nullptr || lpLibFileName[0] == '\0') return LOADLIBRARY_FILE_NOT_FOUND;
    if (const BuiltinLibrary* builtin = find_builtin_library(lpLibFileName)) return load_builtin(*builtin, lpLibFileName);
    Found found = find_library_file(lpLibFileName);
    if (found.error != 0) return static_cast<HINSTANCE>(found.error);

    char resolved[PATH_MAX];
    // Resolving links and ".." gives each file one spelling, so a library reached through two
    // paths is found as the same module below.
    std::string path = realpath(found.path.c_str(), resolved) != nullptr ? std::string(resolved) : found.path;
    if (Module* loaded = find_module_by_path(path); loaded != nullptr && loaded->library != nullptr) {
        // A repeated load only adds a reference; the entry does not run again.
        ++loaded->references;
        return loaded->handle;
    }

    // RTLD_NOW makes a missing function fail here instead of at its first call. RTLD_LOCAL keeps
    // the library's symbols from satisfying those of libraries opened later.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return LOADLIBRARY_INVALID_FORMAT;

    Module module;
    module.name = std::string(file_stem(lpLibFileName));
    module.path = path;
    module.library = library;
    module.references = 1;
    using ResourcesProc = const ResourceTable* (*)();
    // The resource function is optional; without it the module is added with no table set here.
    if (auto resources = reinterpret_cast<ResourcesProc>(own_symbol(library, "LumiraModuleResources"))) {
        module.resources = resources();
    }
    HINSTANCE handle = add_module(std::move(module));
    if (handle == 0) {
        dlclose(library);
        return LOADLIBRARY_OUT_OF_MEMORY;
    }
    // The entry may load its own resources (and even other libraries), so the module is
    // complete in the table before it runs.
    if (auto entry = reinterpret_cast<LIBMAINPROC>(own_symbol(library, "LIBMAIN"))) {
        // A result of 0 undoes the load in reverse order, without running WEP.
        if (entry(handle, 0, 0, empty_command_line) == 0) {
            remove_module(handle);
            dlclose(library);
            return LOADLIBRARY_INIT_FAILED;
        }
    }
    return handle;
}

void FreeLibrary(HINSTANCE hLibModule) {
    Module* module = find_module(hLibModule);
    // Handles that are unknown, or that belong to a module with neither an opened nor a built-in
    // library, are ignored.
    if (hLibModule == 0 || module == nullptr || (module->library == nullptr && module->builtin == nullptr)) return;
    // After two loads the count is 2: the first call lowers it to 1 and returns, the second
    // reaches 0 and unloads.
    if (--module->references > 0) return;
    unload(hLibModule, WEP_FREE_DLL);
}

FARPROC GetProcAddress(HINSTANCE hModule, LPCSTR lpProcName) {
    Module* module = find_module(hModule);
    // Lookup is by name only, so ordinals give null. Built-in libraries do too, as they have no
    // opened library to search.
    if (module == nullptr || module->library == nullptr || lpProcName == nullptr || IS_INTRESOURCE(lpProcName)) {
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(own_symbol(module->library, lpProcName));
}

HMODULE GetModuleHandle(LPCSTR lpModuleName) {
    // A null name asks for the program itself. No reference is added in either case, so the result
    // must not be paid back with FreeLibrary.
    if (lpModuleName == nullptr) {
        const Module* program = program_module();
        return program != nullptr ? program->handle : 0;
    }
    Module* module = find_module_by_name(lpModuleName);
    return module != nullptr ? module->handle : 0;
}

int GetModuleFileName(HINSTANCE hModule, LPSTR lpFilename, int nSize) {
    Module* module = find_module(hModule);
    if (module == nullptr || nSize <= 0) return 0;
    // For a built-in library this is the bare file name from its record, as it has no file on
    // disk.
    return static_cast<int>(copy_bounded(module->path, lpFilename, static_cast<size_t>(nSize)));
}

int GetModuleUsage(HINSTANCE hModule) {
    Module* module = find_module(hModule);
    return module != nullptr ? module->references : 0;
}
