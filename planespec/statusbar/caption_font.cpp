// Reading the "[face,size,weight]" prefix of a status text. The buffer is cut in
// place at each place the parsing reaches, so a prefix that stops early
// shows the buffer's start up to that cut.
#include <cstdlib>
#include <cstring>

#include "statusbar.h"

namespace planespec {

namespace {

int read_decimal(const char* text)
{
    // Leading blanks, a sign and digits; the value is kept within 16 bits.
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text) return 0;
    if (value > 32767) value = 32767;
    if (value < -32768) value = -32768;
    return static_cast<int>(value);
}

}  // namespace

caption_font_spec parse_caption_font(char* buffer)
{
    caption_font_spec spec;
    spec.text = buffer;
    if (buffer[0] != '[') return spec;

    char* close = std::strchr(buffer, ']');
    if (!close) return spec;
    *close = '\0';
    const char* caption = close + 1;

    char* first_comma = std::strchr(buffer, ',');
    if (!first_comma) return spec;
    *first_comma = '\0';
    const char* face = buffer + 1;

    char* second_comma = std::strchr(first_comma + 1, ',');
    if (!second_comma) return spec;
    *second_comma = '\0';

    std::strncpy(spec.face, face, sizeof spec.face - 1);
    spec.face[sizeof spec.face - 1] = '\0';
    spec.size = read_decimal(first_comma + 1);
    spec.weight = read_decimal(second_comma + 1);
    spec.has_font = true;
    spec.text = caption;
    return spec;
}

}  // namespace planespec
