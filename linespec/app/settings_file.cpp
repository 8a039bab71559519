// Reading goes through the private-profile service with the bare file name, which
// it finds in the Windows directory; writing forms the same path from
// GetWindowsDirectory and replaces the file whole, unless the file there is one the
// program could not have read: that file is the user's, not ours to overwrite.
#include "settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "equation_list.h"
#include "linespec/resource_ids.h"
#include "lumira/file_replace.h"
#include "platform/kernel.h"
#include "program_state.h"
#include "sample_counts.h"
#include "settings_format.h"

namespace linespec {

namespace {

std::string read_value(const char* file_name, const char* section, const char* key, const char* fallback)
{
    char buffer[TEXT_BUFFER_SIZE];
    GetPrivateProfileString(section, key, fallback, buffer, sizeof buffer, file_name);
    return buffer;
}

}  // namespace

bool may_replace_settings(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return errno == ENOENT;
    return S_ISREG(info.st_mode) && info.st_size <= static_cast<off_t>(PROFILE_LARGEST_FILE) &&
           faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) == 0;
}

loaded_settings read_settings(const char* file_name, std::uint16_t sample_count)
{
    loaded_settings s;
    const int equation_count =
        read_settings_number(read_value(file_name, SETTINGS_SECTION, "numeq", "0")).value_or(0);
    const auto samples = read_settings_number(read_value(file_name, SETTINGS_SECTION, "samples", "128"));
    s.sample_count = sample_count_from_settings(samples ? *samples : sample_count);
    s.start_text = read_value(file_name, SETTINGS_SECTION, "ini", "-2*pi");
    s.end_text = read_value(file_name, SETTINGS_SECTION, "end", "2*pi");
    for (int i = 0; i < equation_count; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "%i", i + 1);
        std::string value = read_value(file_name, EQUATIONS_SECTION, key, "");
        // Keys missing in between (a hand-edited file) would put later equations below
        // the separator, where saving drops them: each goes right after the last one.
        const int index = static_cast<int>(s.user_equations.size());
        if (!value.empty()) s.user_equations.emplace_back(index, std::move(value));
    }
    s.equation_text = read_value(file_name, EQUATIONS_SECTION, "0", "cos(x)");
    return s;
}

void load_settings(HWND dialog)
{
    program_state& p = program();
    const loaded_settings s = read_settings(SETTINGS_FILE_NAME, p.sample_count);
    p.sample_count = s.sample_count;
    store_text(p.start_text, s.start_text.c_str());
    store_text(p.end_text, s.end_text.c_str());
    for (const auto& [index, text] : s.user_equations) insert_equation(dialog, index, text.c_str());
    store_text(p.equation_text, s.equation_text.c_str());
}

void save_settings(HWND dialog)
{
    const program_state& p = program();
    const std::vector<std::string> entries = equation_list_entries(dialog);

    char folder[256];
    const UINT length = GetWindowsDirectory(folder, sizeof folder);
    if (length == 0 || length >= sizeof folder) return;  // no folder, or a path we cannot hold
    const std::string path = std::string(folder) + "/" + SETTINGS_FILE_NAME;
    if (!may_replace_settings(path)) return;

    settings_values values;
    values.start_text = p.start_text;
    values.end_text = p.end_text;
    values.sample_count = p.sample_count;
    values.equation_text = p.equation_text;
    lumira::replace_file(path, format_settings_text(values, entries));
}

}  // namespace linespec
