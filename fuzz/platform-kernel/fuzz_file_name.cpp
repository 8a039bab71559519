// Feeds arbitrary bytes to the file dialogs' readers of typed text: the filter list,
// the pattern matcher, path normalisation and the typed-name rules. Checks that a
// normal path is stable, stays absolute and climbs no further, and that every name
// matches "*" and itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "commdlg/file_choice.h"

namespace fc = platform::commdlg;

namespace {

// The matcher backtracks, so its work grows with the product of the two lengths; it
// is given names and patterns as long as a file name can be, no longer, so that each
// input stays cheap.
constexpr size_t kLongestName = 255;

std::string_view as_name(std::string_view text)
{
    return text.substr(0, kLongestName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t split = input.find('\n');
    std::string first(input.substr(0, split));
    std::string second(split == std::string_view::npos ? std::string_view() : input.substr(split + 1));
    std::string_view name = as_name(first);

    // The filter text as a caller hands it over: ends with two NULs.
    std::string filter = std::string(input) + std::string(2, '\0');
    for (const fc::FileFilter& entry : fc::parse_filters(filter.c_str())) {
        for (const std::string& pattern : entry.patterns) (void)fc::matches_pattern(name, as_name(pattern));
    }

    (void)fc::matches_pattern(name, as_name(second));
    if (!fc::matches_pattern(name, "*")) std::abort();
    if (name.find_first_of("*?") == std::string::npos && !fc::matches_pattern(name, name)) std::abort();

    std::string absolute = "/" + first;
    std::string normal = fc::normal_path(absolute);
    if (normal.empty() || normal.front() != '/' || fc::normal_path(normal) != normal) std::abort();
    if (normal.find("/../") != std::string::npos || normal.find("/./") != std::string::npos) std::abort();
    (void)fc::normal_path(first);

    fc::Choice choice = fc::interpret_typed_name("/nonexistent-folder", second, "BMP", true, true);
    if (choice.kind == fc::Choice::file) std::abort();  // nothing exists there to be chosen
    return 0;
}
