// The words for each refusal of the file readers.
#include "imaging/read_failure.h"

namespace imaging {

// Each result is a string literal, so the pointer stays valid for the whole run and is not the
// caller's to free; success gives empty text, not null.
const char* read_failure_text(read_failure failure)
{
    // Without a default branch, compilers that warn about unhandled enumerators can point out a
    // new refusal that has no words yet.
    switch (failure) {
    case read_failure::none: return "";
    case read_failure::cannot_open: return "The file cannot be opened.";
    case read_failure::truncated: return "The file is truncated.";
    case read_failure::damaged: return "The file is damaged.";
    case read_failure::compressed: return "Compressed images are not supported.";
    case read_failure::bmp_depth: return "Only 1, 4 and 8-bit bitmaps can be read.";
    case read_failure::tga_depth: return "Only 24-bit Targa images can be read.";
    case read_failure::unsupported: return "This kind of file is not supported.";
    case read_failure::too_large: return "The picture is too large.";
    case read_failure::out_of_memory: return "Not enough memory.";
    case read_failure::unknown_type: return "The file type is unknown.";
    }
    return "";
}

}  // namespace imaging
