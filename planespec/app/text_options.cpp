// The executable's answer to --help and --version, given before a display is
// opened. Apart from the module's resources, which the icon tool also links.
#include "command_line.h"

extern "C" int LumiraTextOptions(int argc, char** argv) { return planespec::answer_text_options(argc, argv); }
