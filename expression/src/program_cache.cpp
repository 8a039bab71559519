// The state's compiled programs, keyed by their text, most recently used first;
// evaluate_expression runs the one of its text.
#include "lumira/expression_program.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace lumira {

// Keeps each compiled text with its runner, so evaluating the same text again skips compilation. A
// hit moves to the front; a miss compiles into the front, first dropping the last entry when full.
struct expression_program_cache::entry {
    std::string text;
    expression_runner runner;
};

expression_program_cache::expression_program_cache() = default;
// A copy starts empty and compiles its own programs on demand.
expression_program_cache::expression_program_cache(const expression_program_cache&) {}
expression_program_cache& expression_program_cache::operator=(const expression_program_cache& other)
{
    if (this != &other) entries_.clear();
    return *this;
}
expression_program_cache::~expression_program_cache() = default;

expression_runner& expression_program_cache::runner_for(const char* text)
{
    if (!entries_.empty() && std::strcmp(entries_.front()->text.c_str(), text) == 0) return entries_.front()->runner;
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [text](const std::unique_ptr<entry>& e) { return std::strcmp(e->text.c_str(), text) == 0; });
    if (found == entries_.end()) {
        // Evicting precedes compiling, so a failed compilation still loses the oldest entry.
        if (entries_.size() == capacity) entries_.pop_back();
        entries_.insert(entries_.begin(), std::make_unique<entry>(entry{text, expression_runner(compile_expression(text))}));
    } else {
        // Entries A, B, C with a hit on C become C, A, B; the others keep their order.
        std::rotate(entries_.begin(), found, found + 1);
    }
    return entries_.front()->runner;
}

std::int16_t evaluate_expression(expression_state& state, const char* text, double& result)
{
    if (!text) return 0;
    expression_runner* runner = nullptr;
    try {
        runner = &state.programs().runner_for(text);
    } catch (const std::bad_alloc&) {
        // No room to compile: the interpreter gives the same result without memory.
        return interpret_expression(state, text, result);
    }
    // Runs outside the try: an exception here must not start the interpreter, which would repeat
    // assignments and random draws.
    return runner->evaluate(state, result);
}

}  // namespace lumira
