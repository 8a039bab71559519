// The evaluator state a program keeps for its whole run.
#include "lumira/expression.h"

namespace lumira {

expression_state& program_expression_state()
{
    static expression_state state;
    return state;
}

}  // namespace lumira
