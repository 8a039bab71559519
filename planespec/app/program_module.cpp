// The executable's module: hands the program's resources to the platform.
#include "planespec/resources.h"

namespace {

const ResourceTable& table = planespec::program_resources();

}  // namespace

LUMIRA_MODULE_RESOURCES(table)
