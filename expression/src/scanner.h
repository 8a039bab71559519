// The evaluator's scanner: splits equation text into delimiter, name and number
// tokens, one at a time, with a one-token put-back.
#pragma once

#include "lumira/expression.h"

namespace lumira {

// Reads the token at the scanner's position into its current token.
void next_token(expression_scanner& scanner);
// Moves the position back by the length of the current token.
void put_back_token(expression_scanner& scanner);

inline bool is_delimiter_token(const expression_scanner& scanner, char c)
{
    return scanner.kind == TOKEN_DELIMITER && scanner.token_length == 1 && scanner.token[0] == c;
}

}  // namespace lumira
