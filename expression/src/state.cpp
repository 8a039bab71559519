// Read access to the evaluator state for hosts and tests.
#include "lumira/expression.h"

namespace lumira {

double expression_state::letter_variable(char letter) const
{
    if (letter >= 'a' && letter <= 'z') return letter_variables_[letter - 'a'];
    if (letter >= 'A' && letter <= 'Z') return letter_variables_[letter - 'A'];
    return 0.0;
}

}  // namespace lumira
