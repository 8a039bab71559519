// Replacing a file whole without ever leaving it half written: the new text goes
// into a fresh file beside it, which takes the old one's name only once complete.
#pragma once

#include <string>
#include <string_view>

namespace linespec {

// True when `path` now holds exactly `text`. On failure the earlier file (if any) is
// unchanged and no temporary file is left behind.
bool replace_file_contents(const std::string& path, std::string_view text);

}  // namespace linespec
