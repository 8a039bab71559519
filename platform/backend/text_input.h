// The host's text input (UTF-8) in the programs' character set, Windows-1252.
//
// Characters the code page has become its bytes; characters outside it, control
// characters and malformed sequences are dropped, never replaced by another
// character, so that what reaches a program is exactly what the user typed or
// nothing.
#pragma once

#include <string>
#include <string_view>

namespace platform::backend {

std::string windows1252_from_utf8(std::string_view utf8);

}  // namespace platform::backend
