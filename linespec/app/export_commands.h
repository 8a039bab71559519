// Taking the numbers and the pictures away: "Export Data..." writes the arrays
// behind the plots as a CSV file, "Export Plots..." the two plot panels, as they
// are on the screen, as one PNG image. Both ask for the file with the save dialog
// and replace it through a temporary file, so that a failure leaves an earlier
// file as it was; a failure is told in a message box.
#pragma once

#include "platform/messages.h"
#include "platform/types.h"

namespace linespec {

// Posted by export_plots to itself: take the picture now.
inline constexpr UINT WM_TAKE_PLOT_PICTURE = WM_USER + 0x100;

void export_data(HWND dialog);

// Asks for the file; the picture is taken once the panels have repainted what the
// save dialog covered (take_plot_picture, from a message posted to the dialog).
void export_plots(HWND dialog);
void take_plot_picture(HWND dialog);

// The screen rectangle, in dialog client pixels, that holds both plot panels.
RECT plot_picture_rect(HWND dialog);

}  // namespace linespec
