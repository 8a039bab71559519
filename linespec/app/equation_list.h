// The equation list of box 101: the user's equations first, then the separator
// entry and the built-in sample equations. The list itself lives only in the box.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace linespec {

// The separator and the nine sample equations, in list order.
const std::vector<const char*>& built_in_equations();

// Empties the box, fills in the built-in entries and puts the current equation back
// into the edit field.
void reset_equation_list(HWND dialog);

void insert_equation(HWND dialog, int index, const char* text);

// The text of entry `index`, read in full whatever its length; empty when there is none.
std::string equation_list_entry(HWND dialog, int index);
std::vector<std::string> equation_list_entries(HWND dialog);

}  // namespace linespec
