// The scale labels beside the plots: a label keeps the place the dialog gave it
// while its text fits there; a longer text widens it to the left, toward the
// dialog's outside edge, so that no sign or digit is cut off. Its right edge, next
// to the plot, never moves.
#pragma once

#include "platform/windows.h"

namespace linespec {

void fit_label_to_text(HWND dialog, int label_id);

}  // namespace linespec
