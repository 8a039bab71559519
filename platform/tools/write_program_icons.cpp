// Writes the program's own icon as PNG files for a desktop's menu: one per size
// asked, each a whole-number magnification of the icon resource.
//
// usage: <tool> <output prefix> <size>...   writes <prefix>-<size>.png
// Linked with the program's module source, which defines its resource table.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "backend/program_icon.h"

extern "C" const ResourceTable* LumiraModuleResources() __attribute__((weak));

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output prefix> <size>...\n", argv[0]);
        return 2;
    }
    const ResourceTable* table = LumiraModuleResources ? LumiraModuleResources() : nullptr;
    const platform::backend::IconImage one = platform::backend::program_icon_image(table, 1);
    if (one.width <= 0) {
        std::fprintf(stderr, "%s: the program has no readable icon resource\n", argv[0]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < one.width || size % one.width != 0 || size != one.height * (size / one.width)) {
            std::fprintf(stderr, "%s: %s is no whole multiple of the %dx%d icon\n", argv[0], argv[i], one.width, one.height);
            return 1;
        }
        const std::string path = std::string(argv[1]) + "-" + argv[i] + ".png";
        if (!platform::backend::save_icon_png(platform::backend::program_icon_image(table, size / one.width), path.c_str())) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
    }
    return 0;
}
