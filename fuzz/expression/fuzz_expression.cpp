// Arbitrary bytes as equation text, evaluated by a fresh state and by one state
// kept across inputs (as a program keeps its own), with the host inputs taken from
// the input's length so that they vary. An empty first token must leave the result
// alone.
#include "lumira/expression.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

lumira::expression_state& kept_state()
{
    static lumira::expression_state state;
    return state;
}

void evaluate_checked(lumira::expression_state& state, const char* text)
{
    const double untouched = 12345.0;
    double result = untouched;
    std::int16_t returns = lumira::evaluate_expression(state, text, result);
    if (returns != 0 && returns != 1) std::abort();
    if (returns == 0 && std::memcmp(&result, &untouched, sizeof result) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<char> text(data, data + size);
    text.push_back('\0');

    lumira::expression_state fresh;
    fresh.inputs = {0.5, -3, 128, 64, 6.283185307179586, 1e-11};
    evaluate_checked(fresh, text.data());

    lumira::expression_state& kept = kept_state();
    kept.inputs.X = static_cast<double>(size % 17) - 8.5;
    kept.inputs.UX = static_cast<double>(size);
    evaluate_checked(kept, text.data());
    return 0;
}
