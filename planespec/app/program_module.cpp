// The executable's module: hands the program's resources to the platform.
#include "command_line.h"
#include "planespec/resources.h"

namespace {

const ResourceTable& table = planespec::program_resources();

}  // namespace

LUMIRA_MODULE_RESOURCES(table)

// --help and --version are answered before a display is opened.
extern "C" int LumiraTextOptions(int argc, char** argv) { return planespec::answer_text_options(argc, argv); }
