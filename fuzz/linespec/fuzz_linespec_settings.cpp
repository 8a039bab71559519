// Any bytes as "linespec.ini": what the program reads must be usable (an allowed
// sample count, texts within their buffers, no empty user equation), and writing
// it back and reading again must give the same settings.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "equation_list.h"
#include "platform/kernel.h"
#include "program_state.h"
#include "sample_counts.h"
#include "settings_file.h"
#include "settings_format.h"

namespace {

// A folder of its own for the file, removed when the run ends.
class scratch_folder {
public:
    scratch_folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-linespec-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        file_ = (folder_ / "linespec.ini").string();
    }
    ~scratch_folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::string& file() const { return file_; }

private:
    std::filesystem::path folder_;
    std::string file_;
};

const std::string& settings_path()
{
    static const scratch_folder folder;
    return folder.file();
}

// A plain write of a new file: the program's safe replacement syncs to disk, and
// emptying a written file makes some file systems flush it on close; either would
// cost more than everything else an input does, and neither is tested here.
bool write_file(const std::string& path, std::string_view text)
{
    std::remove(path.c_str());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && written;
}

// Every equation key the reader asks for is one more read of the whole file, whether
// the key is there or not; inputs asking for more equations than a settings file holds
// in use would only repeat that read thousands of times, and are left out.
constexpr int kMostEquations = 100;

int equations_asked_for(const std::string& path)
{
    char text[linespec::TEXT_BUFFER_SIZE];  // as the reader reads it
    GetPrivateProfileString(linespec::SETTINGS_SECTION, "numeq", "0", text, sizeof text, path.c_str());
    return linespec::read_settings_number(text).value_or(0);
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
    if (!write_file(path, std::string(reinterpret_cast<const char*>(data), size))) return 0;
    if (equations_asked_for(path) > kMostEquations) return 0;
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
    if (!write_file(path, linespec::format_settings_text(values, entries))) return 0;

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
