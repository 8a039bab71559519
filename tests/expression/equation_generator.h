// Random equations for comparing the compiled form with the interpreter: mostly
// well formed (every operator, function, name form, conditionals, assignments and
// lists), then often damaged by a few edits (characters dropped, stray delimiters
// and odd characters put in, the text cut short).
#pragma once

#include <random>
#include <string>

namespace lumira::test {

// Builds random equation text by recursive descent: next() clears text_, lets list() and
// expression() append operators and operands to it, and damages about half of the results before
// returning a copy. The methods share the one growing string and the one random engine, so the
// order of their calls decides the text. A given seed therefore repeats the same series of
// equations with the same standard library, which lets a failing equation be reproduced. Adding or
// removing a single draw changes the texts that follow.
class equation_generator {
public:
    explicit equation_generator(std::uint32_t seed) : rng_(seed) {}

    std::string next()
    {
        text_.clear();
        list();
        if (chance(0.5)) damage();
        return text_;
    }

private:
    std::mt19937 rng_;
    std::string text_;

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    // N is deduced from the braced list, so adding an entry needs no other change. The array is
    // temporary, but the returned pointer is to a string literal and stays valid.
    template <std::size_t N> const char* one_of(const char* const (&items)[N]) { return items[pick(N)]; }

    void blank()
    {
        if (chance(0.2)) text_ += one_of({" ", "  ", "\t"});
    }

    void list()
    {
        expression(0);
        // Each further entry has a chance of 0.15, so about one text in 44 gets two or more
        // commas.
        while (chance(0.15)) {
            text_ += ',';
            blank();
            expression(0);
        }
    }

    void expression(int depth)
    {
        // Ends the recursion: operators can nest at depths 0 to 5, and anything at depth 6 must be
        // a name or a number. A chain of conditionals alone could otherwise triple the operands at
        // every level without end.
        if (depth > 5) return primary(depth);
        switch (pick(9)) {
        case 0: // assignment
            text_ += one_of({"a", "b", "alpha", "x", "q1", "Z"});
            blank();
            text_ += '=';
            blank();
            return expression(depth + 1);
        case 1: // conditional
            expression(depth + 1);
            text_ += " ? ";
            expression(depth + 1);
            text_ += " : ";
            return expression(depth + 1);
        case 2:
        case 3:
        case 4: // binary operator
            expression(depth + 1);
            blank();
            // Repeated entries set the weights: "+", "-" and "*" are each drawn 2 times in 20. The
            // "=", "!" and "< =" entries make error reports appear even in undamaged text.
            text_ += one_of({"+", "-", "*", "/", "%", "^", "|", "&", "<", "<=", ">", ">=", "==", "!=", "=", "!",
                             "< =", "+", "-", "*"});
            blank();
            return expression(depth + 1);
        case 5: // sign
            text_ += one_of({"-", "+"});
            return expression(depth + 1);
        case 6: // parentheses
            text_ += '(';
            expression(depth + 1);
            text_ += ')';
            return;
        case 7: // function
            text_ += one_of({"not", "cos", "RND", "sin", "tan", "acos", "Asin", "atan", "exp", "ln", "log", "abs",
                             "sqr", "sqrt", "foo", "sqrtsqrt", "cosx"});
            // The space changes the meaning: "cos (x)" is read as the letter C and the list stops
            // at the parenthesis.
            if (chance(0.05)) text_ += ' ';
            text_ += '(';
            expression(depth + 1);
            text_ += ')';
            return;
        default: return primary(depth);
        }
    }

    void primary(int)
    {
        if (chance(0.5)) {
            text_ += one_of({"x", "y", "sx", "sy", "ux", "UY", "pi", "Pi", "p", "a", "alpha", "b", "xy", "x2",
                             "sxx", "z", "q"});
        } else {
            text_ += one_of({"0", "1", "2", "3", "0.5", "120", "1e3", "1e", "1.5.2", "2x", ".", ".5", "1e-",
                             "65536", "1e308", "1e400", "0.0000000001", "7"});
        }
    }

    void damage()
    {
        const int edits = 1 + pick(3);
        for (int e = 0; e < edits && !text_.empty(); ++e) {
            // The position runs from 0 to the size inclusive, so an insertion can also append. At
            // the size itself an erase or a cut changes nothing, while a cut at 0 empties the text
            // and ends the loop.
            const std::size_t at = static_cast<std::size_t>(pick(static_cast<int>(text_.size()) + 1));
            switch (pick(4)) {
            case 0: if (at < text_.size()) text_.erase(at, 1); break;
            case 1: text_.insert(at, one_of({"(", ")", "?", ":", ",", "=", "!", "#", "$", "\r", "\xE9", "|"})); break;
            case 2: text_.resize(at); break;
            default: text_.insert(at, one_of({"x", "1", "cos(", "a=", " ", "-"})); break;
            }
        }
    }
};

}  // namespace lumira::test
