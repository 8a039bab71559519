// Gathers the pieces into the one table of the program module.
#include "planespec/resources.h"
#include "resource_parts.h"

namespace planespec {

const ResourceTable& program_resources()
{
    static const ResourceTable table = {
        .menus = program_menus(),
        .accelerators = program_accelerators(),
        .dialogs = program_dialogs(),
        .bitmaps = program_bitmaps(),
        .icons = program_icons(),
        .cursors = program_cursors(),
    };
    return table;
}

}  // namespace planespec
