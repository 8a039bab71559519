// Numbers are read with std::from_chars: decimal only, independent of the locale,
// and without allocating.
#include "number.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace lumira {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// For a decimal number that from_chars found out of range, tells whether it is too
// large (rather than too small). The mantissa lies in [10^(p-1), 10^p) where p
// counts the digits from the first non-zero one to the point; the value overflows
// when p plus the exponent is positive.
bool is_too_large(const char* c, const char* end)
{
    long p = 0;
    bool nonzero = false;
    bool fraction = false;
    for (; c != end && (is_digit(*c) || *c == '.'); ++c) {
        if (*c == '.') {
            fraction = true;
        } else if (!fraction) {
            if (nonzero || *c != '0') {
                nonzero = true;
                ++p;
            }
        } else if (!nonzero) {
            if (*c == '0')
                --p;
            else
                nonzero = true;
        }
    }
    long exponent = 0;
    bool negative = false;
    if (c != end && (*c == 'e' || *c == 'E')) {
        ++c;
        if (c != end && (*c == '+' || *c == '-')) negative = (*c++ == '-');
        for (; c != end && is_digit(*c); ++c)
            if (exponent < 1'000'000) exponent = exponent * 10 + (*c - '0');
    }
    return p + (negative ? -exponent : exponent) > 0;
}

// Whole numbers of up to 15 digits are exact in a double, so adding up their digits
// gives the very value from_chars would; the equations' constants are mostly such.
bool read_short_whole_number(const char* text, std::size_t length, double& value)
{
    if (length == 0 || length > 15) return false;
    std::uint64_t whole = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (!is_digit(text[i])) return false;
        whole = whole * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    value = static_cast<double>(whole);
    return true;
}

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_to_chars)
// This standard library reads no floating-point numbers with from_chars: strtod
// (correctly rounded in its C library) reads the same text, once the forms that
// only strtod takes (spaces, a plus sign, hexadecimal) are refused.
std::from_chars_result read_double(const char* text, std::size_t length, double& value)
{
    const std::string copy(text, length);
    if (copy.empty() || copy[0] == '+' || std::isspace(static_cast<unsigned char>(copy[0])) ||
        copy.find_first_of("xXpP") != std::string::npos)
        return {text, std::errc::invalid_argument};
    errno = 0;
    char* end = nullptr;
    value = std::strtod(copy.c_str(), &end);
    const char* stop = text + (end - copy.c_str());
    if (stop == text) return {text, std::errc::invalid_argument};
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    return {stop, std::errc()};
}
#else
std::from_chars_result read_double(const char* text, std::size_t length, double& value)
{
    return std::from_chars(text, text + length, value, std::chars_format::general);
}
#endif

}  // namespace

bool read_number(const char* text, std::size_t length, double& value)
{
    if (read_short_whole_number(text, length, value)) return true;
    double read = 0.0;
    auto [end, error] = read_double(text, length, read);
    if (error == std::errc()) {
        value = read;
        return true;
    }
    if (error == std::errc::result_out_of_range) {
        value = is_too_large(text, end) ? HUGE_VAL : 0.0;
        return true;
    }
    return false;
}

}  // namespace lumira
