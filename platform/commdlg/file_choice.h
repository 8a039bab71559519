// What the file dialogs decide, apart from their windows: the filter pairs, matching
// names against patterns, listing a folder, and turning the typed text into a choice
// (a file, another folder, a new pattern) checked against the OFN_ flags. The dialog
// window (file_dialog.cpp) only shows the state and passes on what the user did.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/commdlg.h"

namespace platform::commdlg {

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns;  // "*.BMP;*.TGA" split at ';', blanks trimmed
};

// The pairs of a filter text ("Text\0*.TXT\0\0"); a last description without its pattern
// is dropped. At most 64 KiB of text is read.
std::vector<FileFilter> parse_filters(LPCSTR filter_text);

// '*' any run, '?' any one character, letters without regard to case. "*.*" matches
// every name, with or without a dot.
bool matches_pattern(std::string_view name, std::string_view pattern);
bool matches_any(std::string_view name, const std::vector<std::string>& patterns);
bool has_wildcards(std::string_view text);

struct FolderListing {
    std::vector<std::string> folders;  // ".." first (except at the root), then sorted
    std::vector<std::string> files;    // matching names, sorted without regard to case
};
// Hidden entries (a leading '.') are left out.
FolderListing list_folder(const std::string& folder, const std::vector<std::string>& patterns);

// The typed text taken against the dialog's folder.
struct Choice {
    enum Kind {
        file,          // `path` is the file chosen
        folder,        // go to the folder `path`
        pattern,       // list the folder `path` with the pattern `text`
        missing_file,  // refused: message and stay
        missing_path,
        invalid_name,
        nothing,       // empty text: nothing happens
    } kind = nothing;
    std::string path;
    std::string text;
};

// `default_extension` (without '.') is added to a name typed without extension. With
// must_exist (OFN_FILEMUSTEXIST) a missing file is refused; with path_must_exist
// (OFN_PATHMUSTEXIST, also implied by must_exist) a missing folder is.
Choice interpret_typed_name(const std::string& folder, std::string_view typed, LPCSTR default_extension,
                            bool path_must_exist, bool must_exist);

// Fills lpstrFile, lpstrFileTitle, nFileOffset, nFileExtension for a chosen path; the
// FNERR_ error (0 on success) when a buffer is too small.
DWORD fill_result(OPENFILENAME& request, const std::string& path);

// "a/b/../c/" → "a/c"; keeps the path absolute when it was.
std::string normal_path(const std::string& path);
bool is_folder(const std::string& path);
bool is_file(const std::string& path);

// The texts of the questions and refusals, with the path in them.
std::string missing_file_text(const std::string& path);
std::string missing_path_text(const std::string& path);
std::string invalid_name_text(const std::string& name);
std::string replace_question_text(const std::string& path);

}  // namespace platform::commdlg
