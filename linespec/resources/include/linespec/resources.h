// The program's resource table: dialogs 500 and 300, the background bitmap and
// the icon. The executable hands it to the platform; tests give it to the driver.
#pragma once

#include "platform/resources.h"

namespace linespec {

const ResourceTable& program_resources();

}  // namespace linespec
