// Where the kernel's files live: the executable's folder, the system directory and
// the per-user Windows directory.
#pragma once

#include <string>

namespace platform::kernel {

// The folder of the running executable, without trailing '/'; empty when unknown.
std::string executable_folder();
// LUMIRA_SYSTEM_DIR when set, else the executable's folder.
std::string system_directory();
// LUMIRA_WINDOWS_DIR, else $XDG_CONFIG_HOME/lumira, else ~/.config/lumira; the folder
// (and missing parents) is created. Empty when it cannot be made.
std::string windows_directory();

}  // namespace platform::kernel
