// Private operations of the module table, for the loader and the module queries.
#pragma once

#include <string_view>
#include <vector>

#include "kernel/modules.h"

namespace platform::kernel {

// Gives the module a fresh handle and keeps it; 0 when the table is full.
HINSTANCE add_module(Module module);
void remove_module(HINSTANCE handle);
// By name, compared without folder or extension and without regard to case.
Module* find_module_by_name(std::string_view name);
Module* find_module_by_path(std::string_view path);
std::vector<HINSTANCE> library_handles_newest_first();

}  // namespace platform::kernel
