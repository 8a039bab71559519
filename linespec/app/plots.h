// Drawing the plots straight into the device contexts of the panels: full redraws
// (axis, ticks, scale labels, red curve) after a panel has painted itself, frames
// that invert the pixels along a curve (drawn twice they vanish), and the pair
// markers of the animation. Each full redraw keeps the geometry of its panel; a
// frame uses that of the signal panel's last full redraw.
#pragma once

#include "linespec/sample_array.h"
#include "plot_geometry.h"
#include "platform/types.h"

namespace linespec {

// full = 1: full redraw of `series` into panel `panel_id` of `dialog`.
// full = 0: a frame over the signal panel; dialog and panel id are not used.
void draw_plot(const sample_array& series, HWND dialog, int panel_id, int full);

// Two vertical lines at the columns of pair k, drawn by inverting pixels.
void draw_pair_markers(int k, HWND dialog, int panel_id);

// The geometry of a panel's last full redraw, or null before the first.
const plot_geometry* remembered_geometry(int panel_id);

// Forgets every geometry, as each run of the program begins.
void forget_plot_geometry();

}  // namespace linespec
