// Texts that reach planespec from outside: what the user types into the filter
// dialogs' fields, chosen file names and the window titles built from them, and
// status captions with a font prefix. Every reader must stay inside its buffers
// and leave its results terminated.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "filter_values.h"
#include "statusbar.h"
#include "titles.h"

namespace {

constexpr std::size_t kField = 256;  // the dialogs read at most 254 characters

void require(bool condition)
{
    if (!condition) std::abort();
}

void check_terminated(const char* text, std::size_t size) { require(std::strlen(text) < size); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    char text[kField];
    const std::size_t length = size < kField - 1 ? size : kField - 1;
    std::memcpy(text, data, length);
    text[length] = '\0';

    float f = 0;
    double d = 0;
    planespec::scan_float(text, f);
    planespec::scan_double(text, d);
    (void)planespec::file_type_of_extension(text);
    const char* part = planespec::file_name_part(text);
    require(part >= text && part <= text + std::strlen(text));

    char title[kField];
    planespec::back_transform_title(text, title, sizeof title);
    check_terminated(title, sizeof title);
    planespec::spectrum_title(text, title, sizeof title);
    check_terminated(title, sizeof title);
    planespec::frequency_file_title(part, title, sizeof title);
    check_terminated(title, sizeof title);
    char small[9];
    planespec::back_transform_title(text, small, sizeof small);
    check_terminated(small, sizeof small);

    char caption[kField];
    std::memcpy(caption, text, length + 1);
    const planespec::caption_font_spec spec = planespec::parse_caption_font(caption);
    require(spec.text >= caption && spec.text <= caption + kField);
    check_terminated(spec.text, kField - static_cast<std::size_t>(spec.text - caption) + 1);
    check_terminated(spec.face, sizeof spec.face);
    return 0;
}
