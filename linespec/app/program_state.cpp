// The one program state and its reset.
#include "program_state.h"

#include <cstdio>

namespace linespec {

program_state& program()
{
    static program_state state;
    return state;
}

void reset_program_state()
{
    program() = program_state{};
}

void store_text(char (&buffer)[TEXT_BUFFER_SIZE], const char* text)
{
    std::snprintf(buffer, sizeof buffer, "%s", text != nullptr ? text : "");
}

}  // namespace linespec
