// Building the settings text and reading its numbers.
#include "settings_format.h"

#include <cctype>

namespace linespec {

namespace {

// Builds the settings text line by line and parses numbers from such text. Each key line goes
// through add_line, which cuts the value at the first CR or LF, so a value cannot add lines or
// sections.
std::string_view single_line(std::string_view value)
{
    const std::size_t end = value.find_first_of("\r\n");
    return end == std::string_view::npos ? value : value.substr(0, end);
}

void add_line(std::string& out, std::string_view key, std::string_view value)
{
    out.append(key);
    out.push_back('=');
    out.append(single_line(value));
    out.append("\r\n");
}

}  // namespace

std::string format_settings_text(const settings_values& values, const std::vector<std::string>& list_entries)
{
    std::string out;
    out.append("[linespec]\r\n");
    // Counts the whole list, separator and samples included: 3 equations, the separator and 5
    // samples give 9, though only keys 1 to 3 follow. Reading skips the keys that are absent.
    add_line(out, "numeq", std::to_string(list_entries.size()));
    add_line(out, "ini", values.start_text);
    add_line(out, "end", values.end_text);
    add_line(out, "samples", std::to_string(values.sample_count));
    out.append("\r\n[equations]\r\n");
    add_line(out, "0", values.equation_text);
    for (std::size_t i = 0; i < list_entries.size(); ++i) {
        if (list_entries[i] == SAMPLES_SEPARATOR) break;
        add_line(out, std::to_string(i + 1), list_entries[i]);
    }
    return out;
}

// Text after the digits is ignored, so "128abc" gives 128, while "+-5" gives none.
std::optional<std::int16_t> read_settings_number(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return std::nullopt;
    long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = value * 10 + (text[at] - '0');
        // Stops long digit strings before they overflow. 32768 itself passes here because -32768
        // is valid; the check after the sign rejects the positive one.
        if (value > 32768) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < -32768 || value > 32767) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

}  // namespace linespec
