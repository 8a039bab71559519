// The table of built-in libraries (see builtin_libraries.h).
#include "kernel/builtin_libraries.h"

#include <vector>

#include "kernel/text_util.h"

namespace platform::kernel {

namespace {
// The list lives inside the function so that it exists by the first registration, even one made by
// a static initialiser in another source file.
std::vector<const BuiltinLibrary*>& table()
{
    static std::vector<const BuiltinLibrary*> libraries;
    return libraries;
}
}  // namespace

void register_builtin_library(const BuiltinLibrary& library) { table().push_back(&library); }

const BuiltinLibrary* find_builtin_library(std::string_view requested)
{
    // "lib/BEVELCTL.DLL" is looked up as "BEVELCTL.DLL"; only '/' separates folders here.
    const size_t slash = requested.rfind('/');
    if (slash != std::string_view::npos) requested.remove_prefix(slash + 1);
    // When two records share a file name, the one registered first wins.
    for (const BuiltinLibrary* library : table())
        if (equal_ignoring_case(requested, library->file_name)) return library;
    return nullptr;
}

}  // namespace platform::kernel
