// Libraries linked into the program instead of opened from a shared object (the
// browser build, where there are no shared objects). LoadLibrary looks here first;
// a built-in library is entered, counted and left exactly as a loaded one.
#pragma once

#include <string_view>

#include "platform/kernel.h"
#include "platform/resources.h"

namespace platform::kernel {

struct BuiltinLibrary {
    const char* file_name;  // as programs ask for it: "bevelctl.dll"
    LIBMAINPROC entry;      // may be null
    WEPPROC exit;           // may be null
    const ResourceTable* (*resources)();  // may be null
};

// Adds a library to the table (before the program asks for it); the record must
// live as long as the process.
void register_builtin_library(const BuiltinLibrary& library);
// The built-in library of a requested name (case ignored, any folder), or null.
const BuiltinLibrary* find_builtin_library(std::string_view requested);

}  // namespace platform::kernel
