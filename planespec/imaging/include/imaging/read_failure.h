// Why a picture or frequency file could not be read, in words a user can act on.
//
// The readers' 1/0 results stay as they are; these forms say which refusal it was,
// so the program can tell the user instead of opening nothing without a word.
#pragma once

#include <cstdint>

namespace imaging {

class picture8;
class picture24;

enum class read_failure : std::uint8_t {
    none,
    cannot_open,
    truncated,
    damaged,
    compressed,
    bmp_depth,
    tga_depth,
    unsupported,
    too_large,
    out_of_memory,
    unknown_type,
};

// A short sentence for the message box; the empty text for none.
const char* read_failure_text(read_failure failure);

// The same reading as picture8::loadbmp and picture24::loadtga.
read_failure read_bmp(picture8& picture, const char* path);
read_failure read_tga(picture24& picture, const char* path);

}  // namespace imaging
