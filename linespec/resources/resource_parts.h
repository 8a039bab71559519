// The pieces of the program's resource table, each kept in a source of its own.
#pragma once

#include "platform/resources.h"

namespace linespec {

ResourceList<DialogResource> program_dialogs();
ResourceList<BitmapResource> program_bitmaps();
ResourceList<IconResource> program_icons();

}  // namespace linespec
