// The file dialogs' decisions (see file_choice.h).
#include "commdlg/file_choice.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform::commdlg {

namespace {

// Turns filter texts, folder contents and typed names into plain decisions, without touching a
// window. A filter text becomes lists of patterns, the patterns select names from a folder, and a
// typed name becomes a Choice that tells the caller what to do next. The typed name goes through
// join and normal_path before it is split or checked, so the checks see a path with its "..", "."
// and doubled slashes resolved. No state is kept between calls; answers about files hold only for
// the moment they were asked.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool less_ignoring_case(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char x = lower(a[i]);
        char y = lower(b[i]);
        if (x != y) return x < y;
    }
    // Equal up to the shorter length: the shorter name goes first, so "pic" precedes "Pic2". Names
    // differing only in case fall back to the exact comparison, which gives them a fixed order.
    return a.size() < b.size() || (a.size() == b.size() && a < b);
}

std::string join(const std::string& folder, std::string_view name) {
    // An absolute name replaces the folder: "/b" typed in "/a" gives "/b".
    if (!name.empty() && name.front() == '/') return std::string(name);
    if (folder.empty() || folder.back() == '/') return folder + std::string(name);
    return folder + "/" + std::string(name);
}

bool match_from(std::string_view name, std::string_view pattern) {
    // Iterative matching with one backtrack point: linear in practice, no recursion.
    size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // The star first matches nothing; star and resume remember where to come back to if
            // that fails.
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++n;
            ++p;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last star takes one more character. For "ab.bmp" against "*.bmp"
            // the '.' fails at 'a' and at 'b', so resume moves to 1, then 2, and the rest matches
            // from there.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

std::vector<FileFilter> parse_filters(LPCSTR filter_text) {
    std::vector<FileFilter> filters;
    if (filter_text == nullptr) return filters;
    constexpr size_t limit = 64 * 1024;
    size_t at = 0;
    // Each round reads one pair. "Text\0*.TXT\0\0" moves at from 0 to 5 to 11, where the second
    // zero ends the list.
    while (at < limit && filter_text[at] != '\0') {
        std::string description(filter_text + at, strnlen(filter_text + at, limit - at));
        at += description.size() + 1;
        if (at >= limit || filter_text[at] == '\0') break;
        std::string patterns(filter_text + at, strnlen(filter_text + at, limit - at));
        at += patterns.size() + 1;
        FileFilter filter{std::move(description), {}};
        std::string_view rest = patterns;
        while (!rest.empty()) {
            size_t semicolon = rest.find(';');
            std::string_view one = trimmed(rest.substr(0, semicolon));
            // Empty pieces, as in "*.BMP;;*.TGA", are skipped, so a filter can end up with no
            // patterns at all.
            if (!one.empty()) filter.patterns.emplace_back(one);
            if (semicolon == std::string_view::npos) break;
            rest.remove_prefix(semicolon + 1);
        }
        filters.push_back(std::move(filter));
    }
    return filters;
}

bool matches_pattern(std::string_view name, std::string_view pattern) {
    // The general matcher would demand a dot in the name, so "README" needs this case.
    if (pattern == "*.*") return true;
    return match_from(name, pattern);
}

bool matches_any(std::string_view name, const std::vector<std::string>& patterns) {
    for (const std::string& pattern : patterns) {
        if (matches_pattern(name, pattern)) return true;
    }
    return false;
}

bool has_wildcards(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

bool is_folder(const std::string& path) {
    // stat follows symbolic links, so a link to a folder counts as a folder. A failing stat makes
    // both this and is_file false.
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool is_file(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

FolderListing list_folder(const std::string& folder, const std::vector<std::string>& patterns) {
    FolderListing listing;
    // A folder that cannot be opened gives a null dir and a listing without files, not an error.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (dir) {
        while (const dirent* entry = readdir(dir.get())) {
            std::string name = entry->d_name;
            // This also drops "." and the system's own ".."; the latter is put back by hand below.
            if (name.empty() || name[0] == '.') continue;
            // Folders are listed whatever the patterns say, so the user can still move about.
            if (is_folder(join(folder, name))) {
                listing.folders.push_back(std::move(name));
            } else if (matches_any(name, patterns)) {
                listing.files.push_back(std::move(name));
            }
        }
    }
    std::sort(listing.folders.begin(), listing.folders.end(), less_ignoring_case);
    std::sort(listing.files.begin(), listing.files.end(), less_ignoring_case);
    // Inserted after the sort, so that it stays in front of names that would sort before it.
    if (normal_path(folder) != "/") listing.folders.insert(listing.folders.begin(), "..");
    return listing;
}

std::string normal_path(const std::string& path) {
    bool absolute = !path.empty() && path.front() == '/';
    std::vector<std::string_view> parts;
    std::string_view rest = path;
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        if (part == "..") {
            // ".." removes the part before it. With nothing to remove it is dropped in an absolute
            // path ("/../x" gives "/x") and kept in a relative one ("../x").
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
            } else if (!absolute) {
                parts.push_back(part);
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    std::string result = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) result += '/';
        result += parts[i];
    }
    return result.empty() ? "." : result;
}

Choice interpret_typed_name(const std::string& folder, std::string_view typed, LPCSTR default_extension,
                            bool path_must_exist, bool must_exist) {
    Choice choice;
    std::string_view text = trimmed(typed);
    if (text.empty()) return choice;
    std::string full = normal_path(join(folder, text));
    size_t slash = full.rfind('/');
    // For "/a.bmp" the slash is at 0 and the part before it would be empty, hence the explicit
    // "/".
    std::string parent = slash == std::string::npos ? "." : (slash == 0 ? "/" : full.substr(0, slash));
    std::string name = slash == std::string::npos ? full : full.substr(slash + 1);

    if (has_wildcards(name)) {
        if (has_wildcards(parent)) return {Choice::invalid_name, full, std::string(text)};
        if (!is_folder(parent)) return {Choice::missing_path, parent, {}};
        return {Choice::pattern, parent, name};
    }
    if (is_folder(full)) return {Choice::folder, full, {}};
    // normal_path has removed the final slash, so the typed text is asked. A slash at the end
    // means a folder, and the test above found none.
    if (text.back() == '/') return {Choice::missing_path, full, {}};
    if ((path_must_exist || must_exist) && !is_folder(parent)) return {Choice::missing_path, parent, {}};

    // Runs after the folder test, so a folder typed without a dot is entered, not extended.
    // "report" with "txt" becomes "report.txt"; "report." has a dot and stays as it is.
    if (name.find('.') == std::string::npos && default_extension != nullptr && default_extension[0] != '\0') {
        full += ".";
        full += default_extension;
    }
    if (must_exist && !is_file(full)) return {Choice::missing_file, full, {}};
    return {Choice::file, full, {}};
}

DWORD fill_result(OPENFILENAME& request, const std::string& path) {
    // The terminator needs room too, and the offsets below are stored in a WORD, hence the 0xFFFF
    // limit.
    if (request.lpstrFile == nullptr || path.size() + 1 > request.nMaxFile || path.size() > 0xFFFF) {
        return FNERR_BUFFERTOOSMALL;
    }
    size_t slash = path.rfind('/');
    size_t name_at = slash == std::string::npos ? 0 : slash + 1;
    std::string_view name = std::string_view(path).substr(name_at);
    // Both buffers are checked before either is written, so a refusal leaves the request
    // untouched.
    if (request.lpstrFileTitle != nullptr && request.nMaxFileTitle > 0 && name.size() + 1 > request.nMaxFileTitle) {
        return FNERR_BUFFERTOOSMALL;
    }
    std::memcpy(request.lpstrFile, path.c_str(), path.size() + 1);
    if (request.lpstrFileTitle != nullptr && request.nMaxFileTitle > 0) {
        std::memcpy(request.lpstrFileTitle, name.data(), name.size());
        request.lpstrFileTitle[name.size()] = '\0';
    }
    request.nFileOffset = static_cast<WORD>(name_at);
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        request.nFileExtension = static_cast<WORD>(path.size());  // at the terminator
    } else if (dot + 1 == name.size()) {
        request.nFileExtension = 0;  // a name ending in '.'
    } else {
        // Counted from the start of the path: in "/samples/a.bmp" the name is at 9, its dot at 1,
        // so the extension is at 9 + 1 + 1 = 11.
        request.nFileExtension = static_cast<WORD>(name_at + dot + 1);
    }
    return 0;
}

std::string missing_file_text(const std::string& path) {
    return path + "\nFile not found.\nPlease verify the correct filename was given.";
}

std::string missing_path_text(const std::string& path) {
    return path + "\nPath not found.\nPlease verify the correct path was given.";
}

std::string invalid_name_text(const std::string& name) {
    return name + "\nThe filename is not valid.";
}

std::string replace_question_text(const std::string& path) {
    return path + " already exists.\nDo you want to replace it?";
}

}  // namespace platform::commdlg
