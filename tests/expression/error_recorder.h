// Collects the errors an evaluation reports, in order.
#pragma once

#include "lumira/expression.h"

#include <vector>

namespace lumira::test {

class error_recorder : public expression_error_listener {
public:
    std::vector<expression_error> errors;
    void expression_error_reported(expression_error code) override { errors.push_back(code); }
};

}  // namespace lumira::test
