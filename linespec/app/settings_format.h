// The text of the settings file "linespec.ini", and how its numbers are read.
// Writing is pure text building so that the exact lines can be checked; the file
// is read back through the platform's private-profile service.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace linespec {

inline constexpr const char* SETTINGS_FILE_NAME = "linespec.ini";
inline constexpr const char* SETTINGS_SECTION = "linespec";
inline constexpr const char* EQUATIONS_SECTION = "equations";
inline constexpr const char* SAMPLES_SEPARATOR = "------------ samples";

struct settings_values {
    std::string start_text;
    std::string end_text;
    std::uint16_t sample_count = 128;
    std::string equation_text;
};

// The whole file: the "[linespec]" head with numeq = the number of list entries,
// a blank line, "[equations]" with key 0 the current equation and keys 1, 2, ... the
// list entries above the separator. Lines end in CR LF. A value is cut at a line
// break, which would otherwise start a line of its own in the file.
std::string format_settings_text(const settings_values& values, const std::vector<std::string>& list_entries);

// A decimal number as "%d" reads it: blanks, an optional sign, digits. None when
// there are no digits or the number does not fit 16 bits.
std::optional<std::int16_t> read_settings_number(std::string_view text);

}  // namespace linespec
