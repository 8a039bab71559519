// Token rules: blanks and tabs are skipped; a delimiter is a token of its own; a
// name (from a letter) or a number (from a digit or '.') runs up to the next
// delimiter, whatever it contains; anything else is an empty token that does not
// move the position.
#include "scanner.h"

#include <array>
#include <string_view>

namespace lumira {
namespace {

enum char_class : std::uint8_t { OTHER, DELIMITER, LETTER, NUMBER_START };

constexpr std::array<std::uint8_t, 256> make_classes()
{
    std::array<std::uint8_t, 256> classes{};
    for (unsigned char c : std::string_view("+-*/%^=()<>!?:|&,\t\r "))
        classes[c] = DELIMITER;
    classes[0] = DELIMITER;
    for (int c = 'A'; c <= 'Z'; ++c) classes[c] = LETTER;
    for (int c = 'a'; c <= 'z'; ++c) classes[c] = LETTER;
    for (int c = '0'; c <= '9'; ++c) classes[c] = NUMBER_START;
    classes['.'] = NUMBER_START;
    return classes;
}

constexpr std::array<std::uint8_t, 256> classes = make_classes();

inline std::uint8_t class_of(char c) { return classes[static_cast<unsigned char>(c)]; }

}  // namespace

void next_token(expression_scanner& s)
{
    const char* p = s.position;
    while (*p == ' ' || *p == '\t') ++p;
    s.token = p;

    switch (class_of(*p)) {
    case DELIMITER:
        s.kind = TOKEN_DELIMITER;
        s.token_length = (*p == '\0') ? 0 : 1;
        s.position = p + s.token_length;
        return;
    case LETTER:
    case NUMBER_START: {
        const char* end = p + 1;
        while (class_of(*end) != DELIMITER) ++end;
        s.token_length = static_cast<std::size_t>(end - p);
        s.position = end;
        if (class_of(*p) == NUMBER_START)
            s.kind = TOKEN_NUMBER;
        else
            s.kind = (*end == '(') ? TOKEN_FUNCTION : TOKEN_VARIABLE;
        return;
    }
    default:
        s.kind = TOKEN_NONE;
        s.token_length = 0;
        s.position = p;
        return;
    }
}

void put_back_token(expression_scanner& s)
{
    s.position -= s.token_length;
}

}  // namespace lumira
