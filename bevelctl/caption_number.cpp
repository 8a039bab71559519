// The caption number reader. It never reads past the terminating NUL and cannot
// overflow: digits are gathered modulo 65 536.
#include "caption_number.h"

namespace bevelctl {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

int16_t caption_number(const char* text)
{
    if (text == nullptr) return 0;
    while (is_space(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    uint16_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) value = static_cast<uint16_t>(value * 10u + unsigned(*text - '0'));
    if (negative) value = static_cast<uint16_t>(0u - value);
    return static_cast<int16_t>(value);
}

}  // namespace bevelctl
