// Gathers the dialogs, bitmaps and icons into the one table of the program module.
#include "linespec/resources.h"
#include "resource_parts.h"

namespace linespec {

const ResourceTable& program_resources()
{
    static const ResourceTable table = {
        .dialogs = program_dialogs(),
        .bitmaps = program_bitmaps(),
        .icons = program_icons(),
    };
    return table;
}

}  // namespace linespec
