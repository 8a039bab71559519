// The module table inside the platform: every module (the program, each loaded library,
// a table a test registers) with its handle, name, file, resources and references.
// LoadLibrary and the resource lookups work on it; the process entry and tests register
// modules through the functions here.
#pragma once

#include <string>

#include "platform/resources.h"
#include "platform/types.h"

namespace platform::kernel {

struct BuiltinLibrary;

struct Module {
    HINSTANCE handle = 0;
    std::string name;  // the file name without folder and extension ("BEVELCTL" matches it)
    std::string path;  // full path of the file, empty for a registered table
    const ResourceTable* resources = nullptr;
    void* library = nullptr;  // the dlopen handle of a loaded library
    const BuiltinLibrary* builtin = nullptr;  // a library linked into the program
    int references = 0;
    bool is_program = false;
};

// Registers the program's own module (once, by the process entry, before WinMain).
// path is the executable's file (null: /proc/self/exe); table may be null. A second
// call replaces the first program module. Returns its handle (never below 32).
HINSTANCE register_program_module(const ResourceTable* table, const char* path);

// Registers a table as a module of its own (tests; modules linked in statically). It
// holds one reference; unregister_module removes it.
HINSTANCE register_module(const char* name, const ResourceTable* table);
void unregister_module(HINSTANCE handle);

// The module of a handle, or null. A null handle means the program.
Module* find_module(HINSTANCE handle);
const Module* program_module();

// At process end: runs WEP (WEP_SYSTEM_EXIT) of every library still loaded and unloads
// them, newest first.
void unload_all_libraries();

}  // namespace platform::kernel

// The program's own table when the executable defines LumiraModuleResources; null
// otherwise. Inline so that the reference is made from the executable's code.
extern "C" __attribute__((weak)) const ResourceTable* LumiraModuleResources();

namespace platform::kernel {

inline const ResourceTable* linked_program_resources() {
    return LumiraModuleResources != nullptr ? LumiraModuleResources() : nullptr;
}

}  // namespace platform::kernel
