// The settings file between runs: read when the main dialog starts, written whole
// when it is destroyed.
#pragma once

#include "platform/types.h"

namespace linespec {

// Fills sample_count, start_text, end_text, equation_text and the user's part of the
// equation list (box 101) from "linespec.ini" in the Windows directory.
void load_settings(HWND dialog);

// Writes the file from the same state and the entries of box 101. A file that cannot
// be written leaves the earlier one as it was.
void save_settings(HWND dialog);

}  // namespace linespec
