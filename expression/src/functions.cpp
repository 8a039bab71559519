// Function values and domains, the arithmetic rules that differ from plain C++
// (division by a tiny value, '%' by 0, '|' and '&' on 16-bit truncation) and the
// random generator, which is never seeded: every run draws the same sequence.
#include "functions.h"

#include <cmath>

namespace lumira {
namespace {

struct function_name {
    const char* name;
    std::size_t length;
    expression_function function;
};

constexpr function_name function_table[] = {
    {"NOT", 3, expression_function::NOT},   {"COS", 3, expression_function::COS},
    {"RND", 3, expression_function::RND},   {"SIN", 3, expression_function::SIN},
    {"TAN", 3, expression_function::TAN},   {"ACOS", 4, expression_function::ACOS},
    {"ASIN", 4, expression_function::ASIN}, {"ATAN", 4, expression_function::ATAN},
    {"EXP", 3, expression_function::EXP},   {"LN", 2, expression_function::LN},
    {"LOG", 3, expression_function::LOG},   {"ABS", 3, expression_function::ABS},
    {"SQR", 3, expression_function::SQR},   {"SQRT", 4, expression_function::SQRT},
};

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// True when the value truncated toward zero has non-zero low 16 bits. fmod is exact,
// so this holds for every finite magnitude; infinities and NaN count as true, as
// the original integer conversion turned them into the non-zero "indefinite" value.
bool low16_nonzero(double v) { return std::fmod(std::trunc(v), 65536.0) != 0.0; }

}  // namespace

expression_function find_function(const char* name, std::size_t length)
{
    for (const function_name& entry : function_table) {
        if (entry.length != length) continue;
        std::size_t i = 0;
        while (i < length && upper(name[i]) == entry.name[i]) ++i;
        if (i == length) return entry.function;
    }
    return expression_function::undefined;
}

int draw_random(std::uint32_t& seed)
{
    seed = seed * 22695477u + 1u;
    return static_cast<int>((seed >> 16) & 0x7FFFu);
}

function_value apply_function(expression_function f, double v, std::uint32_t& seed)
{
    auto ok = [](double value) { return function_value{value, false, EXPR_SYNTAX_ERROR}; };
    auto fail = [](expression_error code) { return function_value{0.0, true, code}; };
    switch (f) {
    case expression_function::NOT: return ok(v == 0.0 ? 1.0 : 0.0);
    case expression_function::COS: return ok(std::cos(v));
    case expression_function::RND: return ok(v * draw_random(seed) / 32767);
    case expression_function::SIN: return ok(std::sin(v));
    case expression_function::TAN: return ok(std::tan(v));
    case expression_function::ACOS: return (v >= -1.0 && v <= 1.0) ? ok(std::acos(v)) : fail(EXPR_INVALID_ACOS);
    case expression_function::ASIN: return (v >= -1.0 && v <= 1.0) ? ok(std::asin(v)) : fail(EXPR_INVALID_ASIN);
    case expression_function::ATAN: return ok(std::atan(v));
    case expression_function::EXP: return ok(std::exp(v));
    case expression_function::LN: return v > 0.0 ? ok(std::log(v)) : fail(EXPR_INVALID_LN);
    case expression_function::LOG: return v > 0.0 ? ok(std::log10(v)) : fail(EXPR_INVALID_LN);
    case expression_function::ABS: return ok(std::fabs(v));
    case expression_function::SQR: return ok(v * v);
    case expression_function::SQRT: return v >= 0.0 ? ok(std::sqrt(v)) : fail(EXPR_NEGATIVE_SQRT);
    case expression_function::undefined: break;
    }
    return fail(EXPR_UNDEFINED_FUNCTION);
}

double divide(double a, double b) { return std::fabs(b) >= 1e-10 ? a / b : b; }

double remainder_of(double a, double b) { return b == 0.0 ? 0.0 : std::fmod(a, b); }

double logical_or(double a, double b) { return (low16_nonzero(a) || low16_nonzero(b)) ? 1.0 : 0.0; }

double logical_and(double a, double b) { return (low16_nonzero(a) && low16_nonzero(b)) ? 1.0 : 0.0; }

}  // namespace lumira
