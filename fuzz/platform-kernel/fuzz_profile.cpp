// Feeds arbitrary bytes to the initialisation-file reader as the text of a file, asks
// it what a program would ask, changes one key and reads the rewritten text back. The
// change must be found again, and the keys of the other sections must read as before.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "kernel/profile_document.h"
#include "kernel/text_util.h"

using platform::kernel::ProfileDocument;

namespace {

// Every lookup walks the lines from the top, so checking every section and key of a file
// of many short lines would cost the square of their number: a spread of them, from the
// first to the last, is checked instead.
constexpr size_t kChecked = 16;

template <typename T>
std::vector<T> spread(const std::vector<T>& all)
{
    if (all.size() <= kChecked) return all;
    std::vector<T> some;
    for (size_t i = 0; i < kChecked; ++i) some.push_back(all[i * (all.size() - 1) / (kChecked - 1)]);
    return some;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ProfileDocument document;
    if (!document.parse(text)) return 0;

    std::vector<std::pair<std::string_view, std::string_view>> keys;
    for (std::string_view section : spread(document.sections())) {
        if (platform::kernel::equal_ignoring_case(section, "linespec")) continue;
        for (std::string_view key : document.keys(section)) keys.emplace_back(section, key);
    }
    std::vector<std::tuple<std::string, std::string, std::string>> others;
    for (const auto& [section, key] : spread(keys)) others.emplace_back(section, key, *document.value(section, key));

    if (!document.set("linespec", "samples", "1024")) std::abort();
    std::string rewritten = document.text();
    if (rewritten.size() > ProfileDocument::largest_file) return 0;
    ProfileDocument reread;
    if (!reread.parse(rewritten)) std::abort();
    std::optional<std::string_view> samples = reread.value("LineSpec", "Samples");
    if (!samples || *samples != "1024") std::abort();
    for (const auto& [section, key, value] : others) {
        std::optional<std::string_view> now = reread.value(section, key);
        if (!now || *now != value) std::abort();
    }

    reread.remove_key("linespec", "samples");
    reread.remove_section("equations");
    (void)reread.text();
    return 0;
}
