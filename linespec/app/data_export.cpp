// Formatting the data lines with std::to_chars, which knows no locale.
#include "data_export.h"

#include <charconv>

#include "linespec/amplitude_phase.h"
#include "signal_builder.h"

namespace linespec {

namespace {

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
