// The pieces of the program's resource table, each kept in a source of its own.
#pragma once

#include "platform/resources.h"

namespace planespec {

ResourceList<MenuResource> program_menus();
ResourceList<AcceleratorResource> program_accelerators();
ResourceList<DialogResource> program_dialogs();
ResourceList<BitmapResource> program_bitmaps();
ResourceList<IconResource> program_icons();
ResourceList<CursorResource> program_cursors();

}  // namespace planespec
