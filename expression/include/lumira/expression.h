// The equation evaluator: one line of text in, one double out.
//
// A text is compiled once into a straight-line program (expression_program.h) and
// kept in a small cache of the state, keyed by the text; `evaluate_expression` runs
// the kept program. `interpret_expression`, a recursive-descent interpreter over a
// one-token look-ahead scanner that scans the text afresh on every call, is the
// reference the compiled form must match bit for bit. All evaluator state (letter
// variables A..Z, the host inputs, the random seed, the scanner, the cache) lives
// in one `expression_state`; a program uses `program_expression_state()` for its
// whole run, so letter variables and the random sequence carry over from call to
// call. Tests make fresh ones.
//
// Limits chosen here:
//  - Tokens are held as views into the caller's text (unchanged during a call), so
//    no token is ever copied and a token of any length is read in full: a number of
//    200 digits has its full value, and a long name behaves like any other name.
//  - A function name is compared whole with the function table; a name of more than
//    7 characters can match none of them and is an undefined function (value 0.0),
//    its argument evaluated as usual.
//  - Nesting is limited to `max_expression_depth` levels of full expressions
//    (parentheses, function arguments, branches and the right operands of sums and
//    comparisons each open one). Going deeper reports EXPR_NESTING_TOO_DEEP once:
//    the operand at the limit writes no value, the rest of the text is skipped, the
//    open levels complete with the values they hold, and no further error is
//    reported for that call. Each level costs at least one character, so no text
//    of up to 511 characters (the programs' equation fields) reaches the limit.
//  - A right operand that writes no value (an unreadable operand) counts as 0.0.
//  - Number tokens are read as decimal numbers only ("0x10" is 0); NaN lies outside
//    the domain of ACOS, ASIN, LN, LOG and SQRT.
//
// The interpreter allocates nothing; the compiled form allocates only when a text
// is compiled (its first use, or after it left the cache).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace lumira {

enum expression_error : std::int16_t {
    EXPR_SYNTAX_ERROR = 0,
    EXPR_MISSING_PARENTHESIS = 1,
    EXPR_NO_EXPRESSION = 2,       // never reported: an empty text returns 0
    EXPR_UNDEFINED_FUNCTION = 3,
    EXPR_NEGATIVE_SQRT = 4,
    EXPR_DIVIDE_BY_ZERO = 5,      // never reported: division by a tiny value gives the divisor
    EXPR_INVALID_LN = 6,
    EXPR_INVALID_ACOS = 7,
    EXPR_INVALID_ASIN = 8,
    EXPR_INVALID_NOT = 9,
    EXPR_INVALID_ASSIGNMENT = 10,
    EXPR_MISSING_COLON = 11,
    EXPR_NESTING_TOO_DEEP = 12,   // our own: the text nests beyond max_expression_depth
};

// The evaluator's message table; "" for a code outside it.
const char* expression_error_message(expression_error code);

enum token_kind : std::uint8_t {
    TOKEN_NONE = 0,       // nothing recognised (empty token)
    TOKEN_DELIMITER = 1,  // one delimiter character, or the empty token at the end
    TOKEN_VARIABLE = 2,   // a name not immediately followed by "("
    TOKEN_NUMBER = 3,
    TOKEN_FUNCTION = 4,   // a name immediately followed by "("
};

inline constexpr int max_expression_depth = 512;

// Written by the host before each call; the evaluator only reads them.
struct host_inputs {
    double X = 0.0;
    double Y = 0.0;
    double SX = 0.0;
    double SY = 0.0;
    double UX = 0.0;
    double UY = 0.0;
};

// Where the scanner stands in the text of the current call. The token is a view
// into that text: `token_length` characters from `token`.
struct expression_scanner {
    const char* position = nullptr;
    const char* token = "";
    std::size_t token_length = 0;
    token_kind kind = TOKEN_NONE;
};

// Told of every error an evaluation reports (tests; the programs install none).
class expression_error_listener {
public:
    virtual void expression_error_reported(expression_error code) = 0;

protected:
    ~expression_error_listener() = default;
};

class expression_runner;

// The programs a state has compiled, most recently used first. A copy of a state
// starts with an empty cache.
class expression_program_cache {
public:
    static constexpr std::size_t capacity = 8;

    expression_program_cache();
    expression_program_cache(const expression_program_cache&);
    expression_program_cache& operator=(const expression_program_cache&);
    ~expression_program_cache();

    // The runner of `text` (terminated), compiled on first use. The reference stays
    // valid until the next lookup of another text.
    expression_runner& runner_for(const char* text);

private:
    struct entry;
    std::vector<std::unique_ptr<entry>> entries_;
};

class expression_state {
public:
    host_inputs inputs;

    // The letter variable named by `letter` (either case); 0.0 for a non-letter.
    double letter_variable(char letter) const;
    std::uint32_t random_seed() const { return random_seed_; }
    void set_error_listener(expression_error_listener* listener) { error_listener_ = listener; }
    expression_error_listener* error_listener() const { return error_listener_; }
    expression_program_cache& programs() { return programs_; }

private:
    friend class expression_parser;
    friend class expression_runner;
    friend void report_expression_error(const expression_state& state, expression_error code);

    std::array<double, 26> letter_variables_{};  // written only by assignments
    std::uint32_t random_seed_ = 1;
    expression_scanner scanner_;
    int depth_ = 0;
    bool abandoned_ = false;  // nesting limit hit: the rest of this call is skipped
    expression_error_listener* error_listener_ = nullptr;
    expression_program_cache programs_;
};

// The program's one evaluator state, made on first use and kept until the program
// ends; the image-synthesis dialog, the 1-D program's fields and its sampling all
// share it, so assignments and random draws carry over between them.
expression_state& program_expression_state();

// Evaluates `text` (terminated, owned by the caller). Returns 0 when the first token
// is empty (empty or blank text, or a first character that starts no token) and
// leaves `result` alone; otherwise returns 1 with `result` holding the value. Errors
// do not stop the evaluation and are not visible in the return value. Runs the
// state's compiled program of the text.
std::int16_t evaluate_expression(expression_state& state, const char* text, double& result);

// The same evaluation by the reference interpreter, which rescans the text.
std::int16_t interpret_expression(expression_state& state, const char* text, double& result);

// The one place errors go. It shows nothing and stores nothing; it only tells the
// state's listener, if one is installed.
void report_expression_error(const expression_state& state, expression_error code);

}  // namespace lumira
