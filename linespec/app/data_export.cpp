// Formatting the data lines with std::to_chars, which knows no locale.
#include "data_export.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "linespec/amplitude_phase.h"
#include "signal_builder.h"

namespace linespec {

namespace {

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_to_chars)
// This standard library writes no floating-point numbers with to_chars: the same
// text is made from printf's "C" locale (the only one of the browser build): the
// fewest digits that read back as the value, in fixed or scientific notation,
// whichever is shorter, fixed on a tie.
template <typename Number>
std::string shortest_text(Number value)
{
    char sci[64];
    if (value == 0 || value != value || value - value != 0) {
        std::snprintf(sci, sizeof sci, "%g", static_cast<double>(value));
        return sci;
    }
    constexpr int most_digits = std::is_same_v<Number, float> ? 9 : 17;
    int digits = 1;
    for (; digits < most_digits; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
        const Number back = std::is_same_v<Number, float> ? std::strtof(sci, nullptr) : std::strtod(sci, nullptr);
        if (back == value) break;
    }
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
    // sci is [-]d[.ddd]e(+|-)xx: take the digits and the exponent apart.
    const char* p = sci;
    std::string fixed = *p == '-' ? "-" : "";
    if (*p == '-') ++p;
    std::string mantissa;
    for (; *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    const int exponent = std::atoi(p + 1);
    const int count = static_cast<int>(mantissa.size());
    if (exponent >= count - 1) {
        // A whole number is written with all its digits, as its exact value.
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value));
        fixed = whole;
    } else if (exponent >= 0) {
        fixed += mantissa.substr(0, static_cast<std::size_t>(exponent) + 1) + '.' +
                 mantissa.substr(static_cast<std::size_t>(exponent) + 1);
    } else {
        fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    }
    const std::string scientific = sci;
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

void append_number(std::string& out, float value) { out += shortest_text(value); }
void append_number(std::string& out, double value) { out += shortest_text(value); }
#endif

template <typename Number>
void append_number(std::string& out, Number value)
{
    char text[64];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, value);
    out.append(text, r.ptr);
}

}  // namespace

std::string plot_data_csv(const sample_array& signal, const sample_array& spectrum, double start, double step)
{
    std::string out = DATA_HEADER;
    out += '\n';
    const int n = spectrum.count;
    for (int i = 0; i < signal.count; ++i) {
        append_number(out, i);
        out += ',';
        append_number(out, sample_x(i, start, step));
        out += ',';
        append_number(out, signal.real(i));
        if (i < n) {
            const float re = spectrum.real(i);
            const float im = spectrum.imag(i);
            out += ',';
            append_number(out, i < n / 2 ? i : i - n);
            out += ',';
            append_number(out, re);
            out += ',';
            append_number(out, im);
            out += ',';
            append_number(out, spectrum_amplitude(re, im));
            out += ',';
            append_number(out, spectrum_phase(re, im));
        } else {
            out += ",,,,,";  // no spectrum: memory ran out while it was built
        }
        out += '\n';
    }
    return out;
}

}  // namespace linespec
