// The evaluator's grammar, loosest binding first:
//   list        full ("," full)*
//   full        assignment | conditional           (the scope decides how far a
//   assignment  name "=" sum                         non-assignment reaches)
//   conditional comparison ("?" full ":" full)*    both branches always evaluated
//   comparison  sum (op full-without-conditional)*  groups to the right
//   sum         product [("+"|"-") full-without-comparison]   groups to the right
//   product     power (("*"|"/"|"%") power)*
//   power       signed ("^" signed)* (("|"|"&") signed)*
//   signed      ["+"|"-"] primary
//   primary     "(" full ")" | function "(" full ")" | name | number
// Each rule writes its value into the slot it is given; an operand that cannot be
// read writes nothing, so the leftmost one leaves the caller's previous result.
#include "functions.h"
#include "number.h"
#include "scanner.h"

#include <cmath>
#include <cstring>

namespace lumira {

class expression_parser {
public:
    explicit expression_parser(expression_state& state) : state_(state), scan_(state.scanner_) {}

    std::int16_t evaluate(const char* text, double& result)
    {
        if (!text) return 0;
        scan_.position = text;
        state_.depth_ = 0;
        state_.abandoned_ = false;
        next_token(scan_);
        if (scan_.token_length == 0) return 0;
        full_expression(result, scope::with_conditional);
        while (is_delimiter_token(scan_, ',')) {
            next_token(scan_);
            full_expression(result, scope::with_conditional);
        }
        return 1;
    }

private:
    // How far a full expression that is not an assignment reaches.
    enum class scope { with_conditional, up_to_comparison, up_to_sum };

    expression_state& state_;
    expression_scanner& scan_;

    void report(expression_error code)
    {
        if (!state_.abandoned_) report_expression_error(state_, code);
    }

    bool at(char c) const { return is_delimiter_token(scan_, c); }

    // The current delimiter character, or '\0' for any other token and for the end.
    char current_char() const
    {
        return (scan_.kind == TOKEN_DELIMITER && scan_.token_length == 1) ? scan_.token[0] : '\0';
    }

    // Past the nesting limit: report once and skip to the end of the text, so that
    // every open level sees the end and finishes.
    void abandon()
    {
        report(EXPR_NESTING_TOO_DEEP);
        state_.abandoned_ = true;
        scan_.position += std::strlen(scan_.position);
        scan_.token = scan_.position;
        scan_.token_length = 0;
        scan_.kind = TOKEN_DELIMITER;
    }

    void full_expression(double& result, scope reach)
    {
        if (state_.depth_ >= max_expression_depth) {
            abandon();
            return;
        }
        ++state_.depth_;
        if (scan_.kind != TOKEN_VARIABLE || !assignment(result)) {
            switch (reach) {
            case scope::with_conditional: conditional(result); break;
            case scope::up_to_comparison: comparison(result); break;
            case scope::up_to_sum: sum(result); break;
            }
        }
        --state_.depth_;
    }

    // The current token is a name. Returns false, with the name current again, when
    // no single "=" follows it.
    bool assignment(double& result)
    {
        const char* name = scan_.token;
        std::size_t name_length = scan_.token_length;
        next_token(scan_);
        if (at('=') && *scan_.position != '=') {
            next_token(scan_);
            sum(result);
            state_.letter_variables_[letter_index(name[0])] = result;
            return true;
        }
        put_back_token(scan_);
        scan_.token = name;
        scan_.token_length = name_length;
        scan_.kind = TOKEN_VARIABLE;
        return false;
    }

    void conditional(double& result)
    {
        comparison(result);
        while (at('?')) {
            next_token(scan_);
            double first = 0.0;
            double second = 0.0;
            full_expression(first, scope::with_conditional);
            if (!at(':')) report(EXPR_MISSING_COLON);
            next_token(scan_);
            full_expression(second, scope::with_conditional);
            result = (result != 0.0) ? first : second;
        }
    }

    void comparison(double& result)
    {
        sum(result);
        for (;;) {
            char op = current_char();
            if (op != '<' && op != '>' && op != '=' && op != '!') return;
            bool with_equals = (*scan_.position == '=');
            if (with_equals) ++scan_.position;
            next_token(scan_);
            double right = 0.0;
            full_expression(right, scope::up_to_comparison);
            result = compare(op, with_equals, result, right);
        }
    }

    double compare(char op, bool with_equals, double a, double b)
    {
        switch (op) {
        case '<': return (with_equals ? a <= b : a < b) ? 1.0 : 0.0;
        case '>': return (with_equals ? a >= b : a > b) ? 1.0 : 0.0;
        case '=':
            if (with_equals) return a == b ? 1.0 : 0.0;
            report(EXPR_INVALID_ASSIGNMENT);
            return a;
        default:  // '!'
            if (with_equals) return a != b ? 1.0 : 0.0;
            report(EXPR_INVALID_NOT);
            return a;
        }
    }

    void sum(double& result)
    {
        product(result);
        char op = current_char();
        if (op != '+' && op != '-') return;
        next_token(scan_);
        double right = 0.0;
        full_expression(right, scope::up_to_sum);
        result = (op == '+') ? result + right : result - right;
    }

    void product(double& result)
    {
        power(result);
        for (;;) {
            char op = current_char();
            if (op != '*' && op != '/' && op != '%') return;
            next_token(scan_);
            double right = 0.0;
            power(right);
            if (op == '*')
                result = result * right;
            else if (op == '/')
                result = divide(result, right);
            else
                result = remainder_of(result, right);
        }
    }

    void power(double& result)
    {
        signed_operand(result);
        while (at('^')) {
            next_token(scan_);
            double right = 0.0;
            signed_operand(right);
            result = std::pow(result, right);
        }
        for (;;) {
            char op = current_char();
            if (op != '|' && op != '&') return;
            next_token(scan_);
            double right = 0.0;
            signed_operand(right);
            result = (op == '|') ? logical_or(result, right) : logical_and(result, right);
        }
    }

    void signed_operand(double& result)
    {
        char sign = current_char();
        bool has_sign = (sign == '+' || sign == '-');
        if (has_sign) next_token(scan_);
        primary(result);
        if (has_sign && sign == '-') result = -result;
    }

    void primary(double& result)
    {
        switch (scan_.kind) {
        case TOKEN_DELIMITER:
            if (at('(')) {
                next_token(scan_);
                full_expression(result, scope::with_conditional);
                expect_closing_parenthesis();
                return;
            }
            break;
        case TOKEN_FUNCTION: {
            expression_function f = find_function(scan_.token, scan_.token_length);
            next_token(scan_);  // the name
            next_token(scan_);  // its "("
            full_expression(result, scope::with_conditional);
            expect_closing_parenthesis();
            function_value v = apply_function(f, result, state_.random_seed_);
            if (v.failed) report(v.error);
            result = v.value;
            return;
        }
        case TOKEN_VARIABLE:
            result = variable_value(scan_.token, scan_.token_length);
            next_token(scan_);
            return;
        case TOKEN_NUMBER:
            read_number(scan_.token, scan_.token_length, result);
            next_token(scan_);
            return;
        case TOKEN_NONE: break;
        }
        report(EXPR_SYNTAX_ERROR);
    }

    void expect_closing_parenthesis()
    {
        if (!at(')')) report(EXPR_MISSING_PARENTHESIS);
        next_token(scan_);
    }

    static char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
    static int letter_index(char first) { return upper(first) - 'A'; }

    // Host inputs and PI by their whole name, case ignored; any other name is the
    // letter variable of its first letter.
    double variable_value(const char* name, std::size_t length) const
    {
        const host_inputs& in = state_.inputs;
        char a = upper(name[0]);
        if (length == 1) {
            if (a == 'X') return in.X;
            if (a == 'Y') return in.Y;
        } else if (length == 2) {
            char b = upper(name[1]);
            if (a == 'S' && b == 'X') return in.SX;
            if (a == 'S' && b == 'Y') return in.SY;
            if (a == 'U' && b == 'X') return in.UX;
            if (a == 'U' && b == 'Y') return in.UY;
            if (a == 'P' && b == 'I') return 3.141592653589793;
        }
        return state_.letter_variables_[letter_index(a)];
    }
};

std::int16_t interpret_expression(expression_state& state, const char* text, double& result)
{
    return expression_parser(state).evaluate(text, result);
}

}  // namespace lumira
