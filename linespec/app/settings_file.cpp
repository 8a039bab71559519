// Reading goes through the private-profile service with the bare file name, which
// it finds in the Windows directory; writing forms the same path from
// GetWindowsDirectory and replaces the file whole.
#include "settings_file.h"

#include <cstdio>
#include <string>
#include <vector>

#include "equation_list.h"
#include "file_replace.h"
#include "linespec/resource_ids.h"
#include "platform/kernel.h"
#include "program_state.h"
#include "sample_counts.h"
#include "settings_format.h"

namespace linespec {

namespace {

void read_value(const char* section, const char* key, const char* fallback, char (&buffer)[TEXT_BUFFER_SIZE])
{
    GetPrivateProfileString(section, key, fallback, buffer, sizeof buffer, SETTINGS_FILE_NAME);
}

}  // namespace

void load_settings(HWND dialog)
{
    program_state& p = program();
    char value[TEXT_BUFFER_SIZE];

    read_value(SETTINGS_SECTION, "numeq", "0", value);
    const int equation_count = read_settings_number(value).value_or(0);

    read_value(SETTINGS_SECTION, "samples", "128", value);
    if (const auto samples = read_settings_number(value)) p.sample_count = sample_count_from_settings(*samples);
    else p.sample_count = sample_count_from_settings(p.sample_count);

    read_value(SETTINGS_SECTION, "ini", "-2*pi", p.start_text);
    read_value(SETTINGS_SECTION, "end", "2*pi", p.end_text);

    for (int i = 0; i < equation_count; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "%i", i + 1);
        read_value(EQUATIONS_SECTION, key, "", value);
        if (value[0] != '\0') insert_equation(dialog, i, value);
    }

    read_value(EQUATIONS_SECTION, "0", "cos(x)", p.equation_text);
}

void save_settings(HWND dialog)
{
    const program_state& p = program();
    const std::vector<std::string> entries = equation_list_for_saving(dialog);

    char folder[256];
    const UINT length = GetWindowsDirectory(folder, sizeof folder);
    if (length == 0 || length >= sizeof folder) return;  // no folder, or a path we cannot hold
    const std::string path = std::string(folder) + "/" + SETTINGS_FILE_NAME;

    settings_values values;
    values.start_text = p.start_text;
    values.end_text = p.end_text;
    values.sample_count = p.sample_count;
    values.equation_text = p.equation_text;
    replace_file_contents(path, format_settings_text(values, entries));
}

}  // namespace linespec
