// The program state of linespec: what the user typed, what it evaluated to, the
// view choice and the two series, one instance for the run of the program. The
// dialog procedure and its helpers read and write it; nothing else does.
#pragma once

#include <cstdint>

#include "linespec/sample_array.h"
#include "platform/types.h"

namespace linespec {

inline constexpr std::size_t TEXT_BUFFER_SIZE = 512;  // 511 characters and the terminator
inline constexpr double TWO_PI = 6.283185307179586;

struct program_state {
    HINSTANCE instance = 0;
    HWND main_window = 0;
    char equation_text[TEXT_BUFFER_SIZE] = "";
    char start_text[TEXT_BUFFER_SIZE] = "";
    char end_text[TEXT_BUFFER_SIZE] = "";
    std::uint16_t sample_count = 128;
    double start_value = -TWO_PI;
    double end_value = TWO_PI;
    double sample_step = (TWO_PI - -TWO_PI) / 128;
    // The range the series were sampled over: a later validation that fails may
    // change start_value without a rebuild.
    double sampled_start = -TWO_PI;
    double sampled_step = (TWO_PI - -TWO_PI) / 128;
    std::int16_t view_mode = 0;  // 0 amplitude, 1 phase
    bool equation_edited = false;
    HBRUSH background_brush = 0;
    sample_array signal_array;
    sample_array spectrum_array;
};

program_state& program();

// Back to the start values and empty series, as each run of the entry begins.
void reset_program_state();

// Copies `text` into a text buffer of the state, cut to fit.
void store_text(char (&buffer)[TEXT_BUFFER_SIZE], const char* text);

}  // namespace linespec
