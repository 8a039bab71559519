// The values under the pointer: while the pointer is over the signal or the
// spectrum plot (and no animation runs) the status line names the nearest sample
// or element and a thin inverted line marks it; leaving the plots clears both.
//
// The marker is drawn by inverting pixels, so moving it costs no repaint. A panel
// that repaints, or a full redraw over it, may leave part of an old marker behind:
// the panel is then repainted whole and the marker drawn afresh on top.
#pragma once

#include "platform/types.h"

namespace linespec {

// WM_MOUSEMOVE of the dialog (the panels let the pointer through), client point.
void readout_pointer_moved(HWND dialog, POINT client_point);
// WM_SETCURSOR of the dialog: the pointer is over `window` at hit code `hit`;
// no plot unless it is the dialog's own client area.
void readout_pointer_over(HWND dialog, HWND window, int hit);
// After a full redraw of a panel by the dialog.
void readout_panel_redrawn(HWND dialog, int panel_id);
// Takes the marker away (before the animation draws over the plots).
void hide_readout_marker(HWND dialog);
// As each run of the program begins.
void forget_readout();

}  // namespace linespec
