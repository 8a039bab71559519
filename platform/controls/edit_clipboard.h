// The text clipboard of the process, shared by edit fields and combo boxes. It holds
// what was cut or copied last; nothing leaves the program.
#pragma once

#include <string>

namespace platform::controls {

std::string& clipboard_text();

}  // namespace platform::controls
