// The text of an initialisation file held as lines: "[section]" headers, "key=value"
// entries, comments (';') and anything else, kept as written so that rewriting the file
// changes only what was asked. Sections and keys are found without regard to case and
// without the blanks around them; the first of duplicates wins. Lookups go through an
// index of sections and keys built on first use and dropped by every change, so that
// reading many keys costs one pass over the lines, not one per key.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/kernel.h"

namespace platform::kernel {

class ProfileDocument {
public:
    // Files larger than this are refused rather than read.
    static constexpr size_t largest_file = PROFILE_LARGEST_FILE;

    // Splits text into lines (LF, CR LF or CR; the first ending found is kept for new lines).
    // False, leaving the document empty, when the text is larger than largest_file.
    bool parse(std::string_view text);

    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    std::vector<std::string_view> keys(std::string_view section) const;
    std::vector<std::string_view> sections() const;

    // Whether a name or value can be written without changing the file's structure:
    // no line breaks or NULs, no '=' in a key, no ']' in a section name, and names that
    // are not blank and do not begin like a header or comment.
    static bool writable_section(std::string_view section);
    static bool writable_key(std::string_view key);
    static bool writable_value(std::string_view value);

    // Sets a key (adding the section at the end when missing). False for names or values
    // that are not writable.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    // Remove a key, or a section with all its lines; true when something was removed.
    bool remove_key(std::string_view section, std::string_view key);
    bool remove_section(std::string_view section);

    std::string text() const;

private:
    struct Range {
        size_t header;  // index of the section's header line
        size_t end;     // one past its last line
    };
    struct SectionIndex {
        Range range;
        std::unordered_map<std::string, size_t> keys;  // folded key -> its first entry line
    };
    using Index = std::unordered_map<std::string, SectionIndex>;  // folded name -> first section

    std::optional<Range> find_section(std::string_view section) const;
    std::optional<size_t> find_key(const Range& range, std::string_view key) const;
    const Index& index() const;
    void changed() { index_.reset(); }

    std::vector<std::string> lines_;
    std::string newline_ = "\r\n";
    mutable std::optional<Index> index_;
};

}  // namespace platform::kernel
