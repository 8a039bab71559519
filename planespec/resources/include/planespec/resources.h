// The program's resource table: menu, accelerators, dialogs, the two background
// bitmaps, icon and cursor. The executable hands it to the platform; tests give
// it to the driver.
#pragma once

#include "platform/resources.h"

namespace planespec {

const ResourceTable& program_resources();

}  // namespace planespec
