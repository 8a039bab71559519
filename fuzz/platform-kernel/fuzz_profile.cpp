// Feeds arbitrary bytes to the initialisation-file reader as the text of a file, asks
// it what a program would ask, changes one key and reads the rewritten text back. The
// change must be found again, and every key of every other section must read as before.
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ProfileDocument document;
    if (!document.parse(text)) return 0;

    std::vector<std::tuple<std::string, std::string, std::string>> others;
    for (std::string_view section : document.sections()) {
        if (platform::kernel::equal_ignoring_case(section, "linespec")) continue;
        for (std::string_view key : document.keys(section)) {
            others.emplace_back(section, key, *document.value(section, key));
        }
    }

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
