// The host's dropped files handed to the program (drop_files.cpp).
#pragma once

#include <string>

namespace platform::user {

// Posts WM_DROPFILES for one dropped file to the window that accepts files.
void deliver_dropped_file(const std::string& path);
void reset_drops_for_tests();

}  // namespace platform::user
