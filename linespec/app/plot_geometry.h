// The arithmetic of the plots, free of windows: which value a position shows,
// the largest of them, the geometry of a panel, and where points, ticks and pair
// markers fall. Every coordinate is computed in floating point and truncated
// toward zero, as the drawing code then uses it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "linespec/sample_array.h"
#include "platform/types.h"

namespace linespec {

struct plot_geometry {
    HWND panel = 0;
    RECT client = {};         // left and top are 0
    float largest_value = 1.0f;
    float x_step = 0.0f;      // client width / (sample_count + 1)
    float axis_height = 0.0f; // client height / 2, divided as integers
    float y_scale = 0.0f;     // axis height / (largest value * 1.1)
};

// The value plotted at position i: the phase of element i (degrees) in the phase
// view; for a spectrum the amplitude centred on the zero frequency (position N/2
// shows element 0, the halves mirror each other); otherwise the real part.
double plotted_value(const sample_array& series, int i, bool phase_view);

// The largest magnitude among the plotted values, as a float; 1.0 when all are 0.
float largest_plotted_value(const sample_array& series, bool phase_view);

plot_geometry make_plot_geometry(HWND panel, RECT client, std::uint16_t sample_count, float largest);

// The scale labels: "%.2lf" of the largest value and of its negative.
void format_scale_label(float value, char* buffer, std::size_t size);
int upper_label_id(int panel_id);  // (panel id - 106) * 2 + 120; the lower label is the next id

int point_x(const plot_geometry& g, int i);              // (i + 1) * x step
int point_y(const plot_geometry& g, double value);       // axis height - value * y scale
int frame_point_y(const plot_geometry& g, float real_part, int count);  // value divided by count first
bool draws_ticks(const plot_geometry& g);                // x step >= 2
int tick_x(const plot_geometry& g, int i);               // i * x step
int tick_top(const plot_geometry& g);                    // axis height - 2
int tick_bottom(const plot_geometry& g);                 // axis height + 3

// The two marker columns of pair k: (half - k) and (half + k) times the x step,
// with half = sample_count / 2 and the x step of a panel `width` pixels wide.
struct marker_columns {
    int left;
    int right;
};
marker_columns pair_marker_columns(int k, std::uint16_t sample_count, int width);

}  // namespace linespec
