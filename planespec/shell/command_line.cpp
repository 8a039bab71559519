// The files named on planespec's command line (a file manager's "Open with"),
// opened one after the other once the frame is shown.
#include <string>

#include "planespec.h"

namespace planespec {

void open_command_line_files(const char* command_line)
{
    const char* c = command_line;
    while (*c) {
        while (*c == ' ' || *c == '\t') ++c;
        if (!*c) break;
        std::string path;
        if (*c == '"') {
            for (++c; *c && *c != '"'; ++c) path += *c;
            if (*c == '"') ++c;
        } else {
            for (; *c && *c != ' ' && *c != '\t'; ++c) path += *c;
        }
        if (!path.empty()) open_image_path(path.c_str());
    }
}

}  // namespace planespec
