// Compiles a text into a straight-line program by walking the grammar exactly as
// the interpreter (parser.cpp) does, rule for rule, emitting what the interpreter
// would compute. Keep the two in step: the differential tests compare them.
//
// A slot stands for one of the interpreter's doubles (the caller's result, the
// `right`, `first` and `second` of a rule). It owns a register, but its value may
// sit elsewhere in the frame: a slot that holds a host input or a constant is not
// copied into its register until an operation writes it. A fresh slot holds the
// constant 0.0, as the interpreter's fresh doubles do, and an operand that writes
// nothing leaves its slot as it was.
#include "functions.h"
#include "number.h"
#include "program_code.h"
#include "scanner.h"

#include <bit>
#include <cstring>
#include <unordered_map>

namespace lumira {
namespace {

// The bits of a constant, so that 0.0 and -0.0 (and each NaN) stay apart; memcpy,
// as not every standard library the programs are built with has std::bit_cast.
std::uint64_t bits_of(double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// The value is an input, a constant or the slot's own register, never the register of another
// slot; fresh_slot relies on this to reuse registers.
struct slot {
    std::uint32_t reg;
    std::uint32_t value;  // frame index of the slot's value now
};

// Each grammar rule leaves its value in the slot it is given and the scanner on the first token it
// does not take. Instructions are appended as the rules finish, so the order of the code is the
// order of evaluation.
class expression_compiler {
public:
    // The zero constant has to exist before the first fresh_slot, which starts out pointing at it.
    explicit expression_compiler(expression_program& out) : out_(out) { zero_ = constant(0.0); }

    void compile(const char* text)
    {
        if (!text) return;
        scan_.position = text;
        next_token(scan_);
        if (scan_.token_length == 0) return;
        out_.empty = false;
        slot result{0, 0};
        // Unlike a fresh slot, the result starts in its own register, where the runner puts the
        // caller's old value. A text that writes nothing therefore hands that value back.
        result.reg = result.value = register_index(0);
        full_expression(result, scope::with_conditional);
        // Expressions after a comma share the slot, so the last value written wins while earlier
        // assignments stay: A=2,A+1 gives 3.
        while (is_delimiter_token(scan_, ',')) {
            next_token(scan_);
            full_expression(result, scope::with_conditional);
        }
        // By now the constants are complete, which relocate_registers needs. It also moves
        // value_index, so that is set first, and finish is emitted last with the moved index.
        out_.value_index = result.value;
        out_.registers = register_peak_;
        relocate_registers();
        note_inputs_read();
        emit(opcode::finish, 0, out_.value_index);
    }

private:
    // How much of the grammar a nested expression may take. A right operand stops at its own
    // level, so in 1+2<4 the sum leaves the comparison to the rule above it.
    enum class scope { with_conditional, up_to_comparison, up_to_sum };

    // A slot of its own for the length of a rule.
    class fresh_slot {
    public:
        explicit fresh_slot(expression_compiler& c) : c_(c), s{c.take_register(), c.zero_} {}
        // Registers are given back in reverse order of taking, so sibling operands share one.
        ~fresh_slot() { --c_.register_top_; }
        fresh_slot(const fresh_slot&) = delete;
        fresh_slot& operator=(const fresh_slot&) = delete;

    private:
        expression_compiler& c_;

    public:
        slot s;
    };

    expression_program& out_;
    expression_scanner scan_;
    int depth_ = 0;
    bool abandoned_ = false;
    std::uint32_t zero_ = 0;
    std::uint32_t register_top_ = 1;  // register 0 is the result
    std::uint32_t register_peak_ = 1;
    std::unordered_map<std::uint64_t, std::uint32_t> constant_index_;

    // Registers are numbered from 0 while compiling, since the constants are not all
    // known yet; relocate_registers moves them behind the constants at the end.
    static constexpr std::uint32_t register_flag = 0x80000000u;
    static std::uint32_t register_index(std::uint32_t r) { return register_flag | r; }
    static bool is_register(std::uint32_t index) { return (index & register_flag) != 0; }

    std::uint32_t take_register()
    {
        std::uint32_t r = register_top_++;
        // The peak is the number of registers a run needs. X*2+Y*3 needs three: the result, the
        // right side of the sum, and inside it the right side of the product.
        if (register_top_ > register_peak_) register_peak_ = register_top_;
        return register_index(r);
    }

    std::uint32_t constant(double v)
    {
        // The index is computed from the size before the push, so the index minus input_slots is
        // the position in constants. A repeated constant gets its first index back.
        auto [it, added] = constant_index_.try_emplace(bits_of(v),
                                                       input_slots + static_cast<std::uint32_t>(out_.constants.size()));
        if (added) out_.constants.push_back(v);
        return it->second;
    }

    // Holds only before relocation: afterwards registers have lost their flag and would pass for
    // constants.
    bool is_constant(std::uint32_t index) const { return !is_register(index) && index >= input_slots; }
    double constant_value(std::uint32_t index) const { return out_.constants[index - input_slots]; }

    void emit(opcode op, std::uint32_t dst, std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0,
              bool reports = false)
    {
        out_.code.push_back(instruction{op, reports, dst, a, b, c});
    }

    void relocate_registers()
    {
        const std::uint32_t base = out_.result_register();
        auto place = [base](std::uint32_t& index) {
            if (is_register(index)) index = base + (index & ~register_flag);
        };
        for (instruction& in : out_.code) {  // codes and letters carry no flag
            place(in.dst);
            place(in.a);
            place(in.b);
            place(in.c);
        }
        place(out_.value_index);
    }

    void note_inputs_read()
    {
        auto note = [this](std::uint32_t index) {
            // Called just for fields that are frame indexes. A letter number or error code is also
            // a small number (C is 2) and would otherwise be taken for an input.
            if (index < input_slots) out_.inputs_read |= static_cast<std::uint8_t>(1u << index);
        };
        for (const instruction& in : out_.code) {
            if (reads_frame_a(in.op)) note(in.a);
            if (reads_frame_b(in.op)) note(in.b);
            if (in.op == opcode::select) note(in.c);
        }
        // A text that is just X has no instruction naming the input, so the final value is noted
        // as well.
        note(out_.value_index);
    }

    // dst = op(a, b) for an operator or function without side effects, folded when
    // both operands are constants.
    void pure(opcode op, slot& dst, std::uint32_t a, std::uint32_t b = 0)
    {
        // With 2*3+X the product becomes the constant 6 and only the addition is emitted. For one
        // operand b stays 0, an input index, so without the takes_two test such operations would
        // never fold.
        if (is_constant(a) && (is_constant(b) || !takes_two(op))) {
            dst.value = constant(apply_pure(op, constant_value(a), takes_two(op) ? constant_value(b) : 0.0));
            return;
        }
        emit(op, dst.reg, a, b);
        dst.value = dst.reg;
    }

    // Depends on the order of the opcodes: every operator from add to not_equal takes two
    // operands, and a new one has to go inside that range.
    static bool takes_two(opcode op) { return op >= opcode::add && op <= opcode::not_equal; }

    void report(expression_error code)
    {
        if (abandoned_) return;
        out_.may_report = true;
        emit(opcode::report, 0, static_cast<std::uint32_t>(code));
    }

    bool at(char c) const { return is_delimiter_token(scan_, c); }

    char current_char() const
    {
        // Gives a null character for names, numbers and the empty token at the end, so callers can
        // compare operators without looking at the kind.
        return (scan_.kind == TOKEN_DELIMITER && scan_.token_length == 1) ? scan_.token[0] : '\0';
    }

    void abandon()
    {
        // The report comes before the flag, which silences it and all later ones. The scanner is
        // then put on an empty token at the end of the text, so the open rules find no operator
        // and return.
        report(EXPR_NESTING_TOO_DEEP);
        abandoned_ = true;
        scan_.position += std::strlen(scan_.position);
        scan_.token = scan_.position;
        scan_.token_length = 0;
        scan_.kind = TOKEN_DELIMITER;
    }

    void full_expression(slot& result, scope reach)
    {
        if (depth_ >= max_expression_depth) {
            abandon();
            return;
        }
        ++depth_;
        // An assignment may stand wherever a full expression does: 1+A=3 stores 3 in A and gives
        // 4. When assignment returns false it has restored the token and left the slot alone.
        if (scan_.kind != TOKEN_VARIABLE || !assignment(result)) {
            switch (reach) {
            case scope::with_conditional: conditional(result); break;
            case scope::up_to_comparison: comparison(result); break;
            case scope::up_to_sum: sum(result); break;
            }
        }
        --depth_;
    }

    bool assignment(slot& result)
    {
        const char* name = scan_.token;
        std::size_t name_length = scan_.token_length;
        next_token(scan_);
        // The look at the next character keeps A==1 a comparison.
        if (at('=') && *scan_.position != '=') {
            next_token(scan_);
            sum(result);
            // The first character alone picks the letter. X=5 stores the letter X, yet reading X
            // still gives the host input.
            emit(opcode::store_letter, 0, result.value, static_cast<std::uint32_t>(letter_index(name[0])));
            out_.assigns_letter = true;
            return true;
        }
        put_back_token(scan_);
        // Scanning ahead replaced the token, so the saved name is put back by hand once the
        // scanner has stepped back.
        scan_.token = name;
        scan_.token_length = name_length;
        scan_.kind = TOKEN_VARIABLE;
        return false;
    }

    void conditional(slot& result)
    {
        comparison(result);
        while (at('?')) {
            next_token(scan_);
            fresh_slot first(*this);
            fresh_slot second(*this);
            // Both branches run before the choice is made, so assignments and random draws in the
            // branch not chosen still take effect: X>0?A=1:A=2 leaves A at 2 for any X.
            full_expression(first.s, scope::with_conditional);
            if (!at(':')) report(EXPR_MISSING_COLON);
            // Steps on even when the colon is missing, so whatever token stands there is skipped.
            next_token(scan_);
            full_expression(second.s, scope::with_conditional);
            select(result, first.s.value, second.s.value);
        }
    }

    void select(slot& result, std::uint32_t first, std::uint32_t second)
    {
        if (is_constant(result.value)) {
            std::uint32_t chosen = constant_value(result.value) != 0.0 ? first : second;
            // An input or constant can be referred to where it is. A register belongs to a branch
            // slot that is about to be given back, so its value has to be moved.
            if (!is_register(chosen)) {
                result.value = chosen;
                return;
            }
            emit(opcode::move, result.reg, chosen);
        } else {
            emit(opcode::select, result.reg, result.value, first, second);
        }
        result.value = result.reg;
    }

    void comparison(slot& result)
    {
        sum(result);
        for (;;) {
            char op = current_char();
            if (op != '<' && op != '>' && op != '=' && op != '!') return;
            // The equals sign counts only directly behind the operator, and is consumed here
            // because the token is one character.
            bool with_equals = (*scan_.position == '=');
            if (with_equals) ++scan_.position;
            next_token(scan_);
            fresh_slot right(*this);
            full_expression(right.s, scope::up_to_comparison);
            switch (op) {
            case '<': pure(with_equals ? opcode::less_equal : opcode::less, result, result.value, right.s.value); break;
            case '>':
                pure(with_equals ? opcode::greater_equal : opcode::greater, result, result.value, right.s.value);
                break;
            case '=':
                // The right operand has already run by now. For a lone = or ! the left value
                // stands, so 5!3 reports an error and leaves 5.
                if (with_equals)
                    pure(opcode::equal, result, result.value, right.s.value);
                else
                    report(EXPR_INVALID_ASSIGNMENT);
                break;
            default:
                if (with_equals)
                    pure(opcode::not_equal, result, result.value, right.s.value);
                else
                    report(EXPR_INVALID_NOT);
                break;
            }
        }
    }

    void sum(slot& result)
    {
        product(result);
        char op = current_char();
        if (op != '+' && op != '-') return;
        next_token(scan_);
        fresh_slot right(*this);
        // The right operand takes the rest of the sum, so sums group from the right: 1-2-3 is
        // 1-(2-3), which is 2.
        full_expression(right.s, scope::up_to_sum);
        pure(op == '+' ? opcode::add : opcode::subtract, result, result.value, right.s.value);
    }

    void product(slot& result)
    {
        power(result);
        // Products group from the left, as each right operand is only a power: 8/4/2 is 1.
        for (;;) {
            char op = current_char();
            if (op != '*' && op != '/' && op != '%') return;
            next_token(scan_);
            fresh_slot right(*this);
            power(right.s);
            opcode code = op == '*' ? opcode::multiply : op == '/' ? opcode::divide : opcode::remainder;
            pure(code, result, result.value, right.s.value);
        }
    }

    void power(slot& result)
    {
        signed_operand(result);
        // Powers group from the left, and a sign binds tighter: 2^3^2 is 64 and -2^2 compiles as
        // (-2)^2.
        while (at('^')) {
            next_token(scan_);
            fresh_slot right(*this);
            signed_operand(right.s);
            pure(opcode::power, result, result.value, right.s.value);
        }
        for (;;) {
            char op = current_char();
            if (op != '|' && op != '&') return;
            next_token(scan_);
            fresh_slot right(*this);
            signed_operand(right.s);
            pure(op == '|' ? opcode::logical_or : opcode::logical_and, result, result.value, right.s.value);
        }
    }

    void signed_operand(slot& result)
    {
        char sign = current_char();
        bool has_sign = (sign == '+' || sign == '-');
        // Takes a single sign; a second one reaches primary and is reported as a syntax error.
        if (has_sign) next_token(scan_);
        primary(result);
        if (has_sign && sign == '-') pure(opcode::negate, result, result.value);
    }

    void primary(slot& result)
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
            // The first call moves from the name to its parenthesis, the second to the start of
            // the argument. The function is looked up before them because they replace the token.
            next_token(scan_);
            next_token(scan_);
            full_expression(result, scope::with_conditional);
            expect_closing_parenthesis();
            apply(f, result);
            return;
        }
        case TOKEN_VARIABLE:
            variable(result, scan_.token, scan_.token_length);
            next_token(scan_);
            return;
        case TOKEN_NUMBER: {
            double v = 0.0;
            // An unreadable number leaves the slot as it was.
            if (read_number(scan_.token, scan_.token_length, v)) result.value = constant(v);
            next_token(scan_);
            return;
        }
        case TOKEN_NONE: break;
        }
        report(EXPR_SYNTAX_ERROR);
    }

    void apply(expression_function f, slot& result)
    {
        switch (f) {
        case expression_function::NOT: return pure(opcode::fn_not, result, result.value);
        case expression_function::COS: return pure(opcode::fn_cos, result, result.value);
        case expression_function::SIN: return pure(opcode::fn_sin, result, result.value);
        case expression_function::TAN: return pure(opcode::fn_tan, result, result.value);
        case expression_function::ATAN: return pure(opcode::fn_atan, result, result.value);
        case expression_function::EXP: return pure(opcode::fn_exp, result, result.value);
        case expression_function::ABS: return pure(opcode::fn_abs, result, result.value);
        case expression_function::SQR: return pure(opcode::fn_sqr, result, result.value);
        case expression_function::RND:
            // Never folded, even for a constant argument, since each run has to draw anew.
            out_.draws_random = true;
            emit(opcode::fn_rnd, result.reg, result.value);
            result.value = result.reg;
            return;
        case expression_function::ACOS: return checked(opcode::fn_acos, result);
        case expression_function::ASIN: return checked(opcode::fn_asin, result);
        case expression_function::LN: return checked(opcode::fn_ln, result);
        case expression_function::LOG: return checked(opcode::fn_log, result);
        case expression_function::SQRT: return checked(opcode::fn_sqrt, result);
        case expression_function::undefined: break;
        }
        report(EXPR_UNDEFINED_FUNCTION);
        // The code of the argument is already emitted, so its effects remain and only its value is
        // dropped.
        result.value = zero_;
    }

    // A function with a domain: reports its failure when it is run, unless past the
    // nesting limit, where the interpreter reports nothing more.
    void checked(opcode op, slot& result)
    {
        if (!abandoned_) out_.may_report = true;
        // Stays an instruction even for a constant operand, so that a domain error is reported on
        // every run and not lost while compiling.
        emit(op, result.reg, result.value, 0, 0, !abandoned_);
        result.value = result.reg;
    }

    static char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
    static int letter_index(char first) { return upper(first) - 'A'; }

    void variable(slot& result, const char* name, std::size_t length)
    {
        char a = upper(name[0]);
        if (length == 1) {
            if (a == 'X') return void(result.value = input_X);
            if (a == 'Y') return void(result.value = input_Y);
        } else if (length == 2) {
            // Names that match nothing here fall through to the letter of their first character,
            // so SUM reads S and XY reads the letter X.
            char b = upper(name[1]);
            if (a == 'S' && b == 'X') return void(result.value = input_SX);
            if (a == 'S' && b == 'Y') return void(result.value = input_SY);
            if (a == 'U' && b == 'X') return void(result.value = input_UX);
            if (a == 'U' && b == 'Y') return void(result.value = input_UY);
            if (a == 'P' && b == 'I') return void(result.value = constant(3.141592653589793));
        }
        emit(opcode::load_letter, result.reg, static_cast<std::uint32_t>(letter_index(a)));
        result.value = result.reg;
    }

    void expect_closing_parenthesis()
    {
        if (!at(')')) report(EXPR_MISSING_PARENTHESIS);
        next_token(scan_);
    }
};

}  // namespace

std::shared_ptr<const expression_program> compile_expression(const char* text)
{
    auto program = std::make_shared<expression_program>();
    expression_compiler(*program).compile(text);
    // Made from the finished code, so it has to follow compile.
    program->runnable = hand_over_values(program->code);
    return program;
}

}  // namespace lumira
