// The settings file between runs: read when the main dialog starts, written whole
// when it is destroyed.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"

namespace linespec {

// What a settings file holds, as read: every text cut to 511 characters, the
// sample count one the program can use, the user's equations in key order with the
// list index each goes to (0, 1, 2 ...: keys missing in between close up), empty
// ones left out.
struct loaded_settings {
    std::uint16_t sample_count = 128;
    std::string start_text;
    std::string end_text;
    std::string equation_text;
    std::vector<std::pair<int, std::string>> user_equations;
};

// Reads `file_name` through the private-profile service (a bare name lives in the
// Windows directory). `sample_count` is kept when the file's value is no number.
loaded_settings read_settings(const char* file_name, std::uint16_t sample_count);

// Fills sample_count, start_text, end_text, equation_text and the user's part of the
// equation list (box 101) from "linespec.ini" in the Windows directory.
void load_settings(HWND dialog);

// Whether saving may put a new settings file at `path`: when nothing is there, or
// an ordinary file that the user can read and write and that is small enough to
// have been read. Anything else is left as it is.
bool may_replace_settings(const std::string& path);

// Writes the file from the same state and the entries of box 101. A file that cannot
// be written leaves the earlier one as it was.
void save_settings(HWND dialog);

}  // namespace linespec
