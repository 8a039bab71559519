// Initialisation-file text as lines (see profile_document.h).
#include "kernel/profile_document.h"

#include "kernel/text_util.h"

namespace platform::kernel {

namespace {

// Keeps an initialisation file as a list of raw lines and interprets them only when asked. parse
// fills the lines, parse_line classifies one at a time, and index gathers the first section and
// first entry of each name for find_section and find_key. The public lookups and edits go through
// those two. An edit first finds its line numbers, then calls changed to drop the index, and only
// then alters the lines, because the stored numbers describe the old layout. text joins the lines
// again.
bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// other covers blank lines, text without '=' and entries with a blank key such as "=5". Lookups
// pass over such lines, but they stay in the document and are written back.
enum class LineKind { other, comment, header, entry };

// The views point into the line that was parsed, so they last only as long as that string is
// neither changed nor moved.
struct ParsedLine {
    LineKind kind = LineKind::other;
    std::string_view name;   // section of a header, key of an entry
    std::string_view value;  // value of an entry
};

ParsedLine parse_line(std::string_view line) {
    ParsedLine parsed;
    // A NUL byte ends the line's text: a value is handed out as a C string, so
    // what follows could never be read, and blanks before it must be trimmed as
    // at any other end of a value (writing the value back then reads the same).
    std::string_view text = trimmed(line.substr(0, line.find('\0')));
    if (text.empty()) return parsed;
    if (text.front() == ';') {
        parsed.kind = LineKind::comment;
    } else if (text.front() == '[') {
        size_t close = text.find(']');
        parsed.kind = LineKind::header;
        // For "[abc]" close is 4, so three characters are taken from position 1. Without a closing
        // bracket the rest of the line is the name; text after the bracket is ignored.
        parsed.name = trimmed(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    } else if (size_t equals = text.find('='); equals != std::string_view::npos) {
        // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
        std::string_view key = trimmed(text.substr(0, equals));
        if (!key.empty()) {
            parsed.kind = LineKind::entry;
            parsed.name = key;
            parsed.value = trimmed(text.substr(equals + 1));
        }
    }
    return parsed;
}

// Makes the map key for building the index and for searching it, so both sides must use it. Only A
// to Z are folded; other bytes have to match exactly.
std::string folded(std::string_view name) {
    std::string result(name);
    for (char& c : result) c = ascii_lower(c);
    return result;
}

bool has_line_break_or_nul(std::string_view text) {
    // The length 3 is given because a plain C string would end before its NUL, and NUL bytes would
    // then go unnoticed.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

bool ProfileDocument::parse(std::string_view text) {
    changed();
    lines_.clear();
    newline_ = "\r\n";
    // Tested after the clearing above, so that a refused text leaves no lines of the previous file
    // behind.
    if (text.size() > largest_file) return false;
    // Lines end in LF, CR LF or a lone CR; new lines copy the file's first ending.
    size_t first_break = text.find_first_of("\r\n");
    if (first_break != std::string_view::npos) {
        bool crlf = text[first_break] == '\r' && first_break + 1 < text.size() && text[first_break + 1] == '\n';
        newline_ = crlf ? "\r\n" : text[first_break] == '\n' ? "\n" : "\r";
    }
    // A break at the very end adds no empty last line: "a\n" gives one line, while "a\n\n" gives
    // "a" and an empty one.
    while (!text.empty()) {
        size_t end = text.find_first_of("\r\n");
        lines_.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        size_t ending = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
        text.remove_prefix(end + ending);
    }
    return true;
}

// A section runs from its header to the next header of any name; a later section of
// the same name is never found, nor are its keys.
const ProfileDocument::Index& ProfileDocument::index() const {
    // The reference handed out is valid until the next changed(), so callers must finish with it
    // before they edit.
    if (index_) return *index_;
    Index& built = index_.emplace();
    SectionIndex* current = nullptr;
    for (size_t i = 0; i < lines_.size(); ++i) {
        ParsedLine line = parse_line(lines_[i]);
        if (line.kind == LineKind::header) {
            if (current) current->range.end = i;
            // The end is provisional: it stays at the line count for the last section and is cut
            // back when another header turns up. A repeated name adds nothing and leaves current
            // null, so its entries are skipped. Holding a pointer into the map is possible because
            // unordered_map keeps its elements in place when it grows.
            auto [at, added] = built.try_emplace(folded(line.name), SectionIndex{Range{i, lines_.size()}, {}});
            current = added ? &at->second : nullptr;
        } else if (line.kind == LineKind::entry && current) {
            current->keys.try_emplace(folded(line.name), i);
        }
    }
    return built;
}

std::optional<ProfileDocument::Range> ProfileDocument::find_section(std::string_view section) const {
    const Index& sections = index();
    auto found = sections.find(folded(trimmed(section)));
    if (found == sections.end()) return std::nullopt;
    return found->second.range;
}

// range must come from find_section on the unchanged document, since its header line is parsed
// again to get the section's name.
std::optional<size_t> ProfileDocument::find_key(const Range& range, std::string_view key) const {
    const Index& sections = index();
    auto section = sections.find(folded(parse_line(lines_[range.header]).name));
    if (section == sections.end()) return std::nullopt;
    auto found = section->second.keys.find(folded(trimmed(key)));
    if (found == section->second.keys.end()) return std::nullopt;
    return found->second;
}

// An entry such as "key=" yields an empty view, whereas a missing key yields nullopt. The view
// points into the stored line and must be copied if it is to outlive an edit.
std::optional<std::string_view> ProfileDocument::value(std::string_view section, std::string_view key) const {
    std::optional<Range> range = find_section(section);
    if (!range) return std::nullopt;
    std::optional<size_t> line = find_key(*range, key);
    if (!line) return std::nullopt;
    return parse_line(lines_[*line]).value;
}

// Goes through the lines rather than the index, which gives file order and lists a repeated key
// each time it occurs.
std::vector<std::string_view> ProfileDocument::keys(std::string_view section) const {
    std::vector<std::string_view> result;
    std::optional<Range> range = find_section(section);
    if (!range) return result;
    for (size_t i = range->header + 1; i < range->end; ++i) {
        ParsedLine line = parse_line(lines_[i]);
        if (line.kind == LineKind::entry) result.push_back(line.name);
    }
    return result;
}

// Headers with a repeated name are listed too, although lookups reach only the first of them.
std::vector<std::string_view> ProfileDocument::sections() const {
    std::vector<std::string_view> result;
    for (const std::string& text : lines_) {
        ParsedLine line = parse_line(text);
        if (line.kind == LineKind::header) result.push_back(line.name);
    }
    return result;
}

bool ProfileDocument::writable_section(std::string_view section) {
    return !trimmed(section).empty() && !has_line_break_or_nul(section) &&
           section.find(']') == std::string_view::npos;
}

bool ProfileDocument::writable_key(std::string_view key) {
    std::string_view name = trimmed(key);
    // A key with '=' inside would be split too early when read back, and one starting with '[' or
    // ';' would be read as a header or comment.
    return !name.empty() && !has_line_break_or_nul(key) && key.find('=') == std::string_view::npos &&
           name.front() != '[' && name.front() != ';';
}

bool ProfileDocument::writable_value(std::string_view value) { return !has_line_break_or_nul(value); }

bool ProfileDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    if (!writable_section(section) || !writable_key(key) || !writable_value(value)) return false;
    std::string entry = std::string(trimmed(key)) + "=" + std::string(trimmed(value));
    std::optional<Range> range = find_section(section);
    if (!range) {
        changed();
        // Puts one empty line before the new section, unless the file is empty or already ends in
        // a blank line.
        if (!lines_.empty() && !trimmed(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back("[" + std::string(trimmed(section)) + "]");
        lines_.push_back(std::move(entry));
        return true;
    }
    // Looked up before changed(), as find_key would otherwise build the index anew just to have it
    // dropped. range is a copy and survives the reset.
    const std::optional<size_t> line = find_key(*range, key);
    changed();
    if (line) {
        // Keep the key as the file spells it.
        std::string_view existing = parse_line(lines_[*line]).name;
        // The new text is complete before it is assigned, which matters because existing points
        // into the line being replaced. "  Key = old" becomes "Key=new".
        lines_[*line] = std::string(existing) + "=" + std::string(trimmed(value));
        return true;
    }
    // After the section's last entry: blank lines and comments that lead into the next
    // section stay with it.
    size_t at = range->header + 1;
    // With the header at 0, entries at 1 and 2, a blank line at 3 and the next header at 4, at
    // ends as 3. A section without entries gets the new one directly below its header.
    for (size_t i = range->header + 1; i < range->end; ++i) {
        if (parse_line(lines_[i]).kind == LineKind::entry) at = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    return true;
}

// Takes out one line only. If the section repeats the key further down, that entry is the one
// found afterwards.
bool ProfileDocument::remove_key(std::string_view section, std::string_view key) {
    std::optional<Range> range = find_section(section);
    if (!range) return false;
    std::optional<size_t> line = find_key(*range, key);
    if (!line) return false;
    changed();
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
    return true;
}

bool ProfileDocument::remove_section(std::string_view section) {
    std::optional<Range> range = find_section(section);
    if (!range) return false;
    changed();
    // The range reaches to the next header, so comments and blank lines before that header go as
    // well.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
}

// Each line gets the same ending, the last one included, so mixed endings become uniform and a
// missing final break is added.
std::string ProfileDocument::text() const {
    std::string result;
    for (const std::string& line : lines_) {
        result += line;
        result += newline_;
    }
    return result;
}

}  // namespace platform::kernel
