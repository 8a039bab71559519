// The evaluator's message table and the one place its errors go.
#include "lumira/expression.h"

namespace lumira {

// Turns an error code into text and passes reported codes to the state's listener. The code itself
// is the table index, so the messages must stay in the order of the expression_error values; a
// code outside the table gives an empty string, never null.
const char* expression_error_message(expression_error code)
{
    static const char* const messages[] = {
        "Sintax error",
        "Missing parentheses",
        "No expression present",
        "Undefined function",
        "Negative number square root !",
        "Divide by 0",
        "Invalid LN function",
        "Invalid ACOS funcion",
        "Invalid ASIN function",
        "Invalid '!' operator. Use '!='",
        "Invalid assignment",
        "Missing ':' operator in '?' statment",
        "Expression nested too deeply",
    };
    if (code < 0 || code >= static_cast<int>(sizeof messages / sizeof messages[0])) return "";
    return messages[code];
}

void report_expression_error(const expression_state& state, expression_error code)
{
    // Without a listener the error is dropped; either way control returns to the caller.
    if (state.error_listener_) state.error_listener_->expression_error_reported(code);
}

}  // namespace lumira
