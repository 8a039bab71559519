// Feeds arbitrary bytes as the host's UTF-8 text input. Checks that what comes out
// is never longer than what went in, holds no control character and none of the
// code page's unassigned bytes, and that plain printable ASCII passes unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "backend/text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string out = platform::backend::windows1252_from_utf8(input);
    if (out.size() > input.size()) std::abort();
    for (char c : out) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) std::abort();
    }
    bool printable_ascii = true;
    for (char c : input) printable_ascii = printable_ascii && c >= 0x20 && c < 0x7F;
    if (printable_ascii && out != input) std::abort();
    return 0;
}
