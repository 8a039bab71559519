// Text helpers shared by the kernel services (see text_util.h).
#include "kernel/text_util.h"

#include <cstring>

namespace platform::kernel {

// Compares names, copies text and takes paths apart for the other kernel code. Case is folded for
// ASCII letters only, independent of the locale. resource_name_matches reduces a wanted name to a
// number where it can, and otherwise compares it as text through equal_ignoring_case.
char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    }
    return true;
}

size_t copy_bounded(std::string_view text, char* buffer, size_t size) {
    if (buffer == nullptr || size == 0) return 0;
    // With size 4, "hello" is cut to "hel" and the NUL takes the fourth byte.
    size_t n = text.size() < size - 1 ? text.size() : size - 1;
    if (n > 0) std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n;
}

namespace {

// "#123" names the number 123; anything else is not a number.
bool parse_number_name(const char* text, WORD& number) {
    if (text[0] != '#' || text[1] == '\0') return false;
    unsigned long value = 0;
    for (const char* p = text + 1; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return false;
        value = value * 10 + static_cast<unsigned long>(*p - '0');
        // Checked after every digit, so a long row of digits cannot overflow value; "#65536" is
        // refused.
        if (value > 0xFFFF) return false;
    }
    number = static_cast<WORD>(value);
    return true;
}

}  // namespace

bool resource_name_matches(const ResourceName& name, LPCSTR wanted) {
    if (wanted == nullptr) return false;
    WORD wanted_number = 0;
    bool wanted_is_number = false;
    // Must come before any read through wanted, which may hold a number instead of an address.
    if (IS_INTRESOURCE(wanted)) {
        wanted_number = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(wanted));
        wanted_is_number = true;
    } else if (parse_number_name(wanted, wanted_number)) {
        wanted_is_number = true;
    }
    if (name.text == nullptr) return wanted_is_number && name.number == wanted_number;
    // A numeric request never matches a record named by text.
    if (wanted_is_number) return false;
    return equal_ignoring_case(name.text, wanted);
}

std::string_view file_part(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view file_stem(std::string_view path) {
    std::string_view name = file_part(path);
    // A leading dot is no extension: ".profile" stays whole, while "a/b.tar.gz" gives "b.tar".
    size_t dot = name.rfind('.');
    return (dot == std::string_view::npos || dot == 0) ? name : name.substr(0, dot);
}

}  // namespace platform::kernel
