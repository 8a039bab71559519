// The browser build links the control library in: LoadLibrary("bevelctl.dll")
// finds it in the platform's table of built-in libraries.
#include "kernel/builtin_libraries.h"

extern "C" int bevelctl_LIBMAIN(HINSTANCE, WORD, WORD, LPSTR);
extern "C" int bevelctl_WEP(int);
extern "C" const ResourceTable* bevelctl_LumiraModuleResources();

namespace {

const platform::kernel::BuiltinLibrary bevelctl{"bevelctl.dll", bevelctl_LIBMAIN, bevelctl_WEP,
                                                bevelctl_LumiraModuleResources};

[[maybe_unused]] const bool registered = (platform::kernel::register_builtin_library(bevelctl), true);

}  // namespace
