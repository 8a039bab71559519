// The steps between the dialog's fields and the program state: validating what was
// typed, rebuilding the signal from it, and showing the state in the fields.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace linespec {

// Reads the equation, start, end and samples fields in turn; 1 when all are usable,
// 0 at the first that is not (only a refused sample count says so, in a message).
// Values stored by the steps before a failure stay.
std::int16_t validate_inputs(HWND dialog);

// Samples the equation into both series and transforms the spectrum, telling the
// status line what it is doing.
void build_signal(HWND dialog);

void show_inputs(HWND dialog);

// Evaluates start_text and end_text into their values (a text that evaluates to
// nothing keeps the old value) and recomputes the step, without messages.
void evaluate_range_texts();

}  // namespace linespec
