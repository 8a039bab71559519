// Any bytes as "linespec.ini": what the program reads must be usable (an allowed
// sample count, texts within their buffers, no empty user equation), and writing
// it back and reading again must give the same settings.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "equation_list.h"
#include "lumira/file_replace.h"
#include "sample_counts.h"
#include "settings_file.h"
#include "settings_format.h"

namespace {

const std::string& settings_path()
{
    static const std::string path = [] {
        char folder[] = "/tmp/fuzz-linespec-XXXXXX";
        if (!::mkdtemp(folder)) std::abort();
        return std::string(folder) + "/linespec.ini";
    }();
    return path;
}

void check_usable(const linespec::loaded_settings& s)
{
    if (!linespec::is_allowed_sample_count(s.sample_count)) std::abort();
    for (const std::string* text : {&s.start_text, &s.end_text, &s.equation_text})
        if (text->size() > 511) std::abort();
    int previous = -1;
    for (const auto& [index, text] : s.user_equations) {
        if (index != previous + 1 || text.empty() || text.size() > 511) std::abort();
        previous = index;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 16384) return 0;
    const std::string& path = settings_path();
    if (!lumira::replace_file(path, std::string(reinterpret_cast<const char*>(data), size))) return 0;
    const linespec::loaded_settings first = linespec::read_settings(path.c_str(), 128);
    check_usable(first);

    std::vector<std::string> entries;
    for (const auto& entry : first.user_equations) entries.push_back(entry.second);
    for (const char* built_in : linespec::built_in_equations()) entries.emplace_back(built_in);
    linespec::settings_values values;
    values.start_text = first.start_text;
    values.end_text = first.end_text;
    values.sample_count = first.sample_count;
    values.equation_text = first.equation_text;
    if (!lumira::replace_file(path, linespec::format_settings_text(values, entries))) return 0;

    const linespec::loaded_settings again = linespec::read_settings(path.c_str(), 128);
    check_usable(again);
    if (again.sample_count != first.sample_count || again.start_text != first.start_text ||
        again.end_text != first.end_text || again.equation_text != first.equation_text ||
        again.user_equations.size() != first.user_equations.size())
        std::abort();
    for (std::size_t i = 0; i < again.user_equations.size(); ++i)
        if (again.user_equations[i].second != first.user_equations[i].second) std::abort();
    return 0;
}
