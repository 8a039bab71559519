// The executable's module: hands the program's resources to the platform.
#include "linespec/resources.h"

namespace {

const ResourceTable& table = linespec::program_resources();

}  // namespace

LUMIRA_MODULE_RESOURCES(table)
