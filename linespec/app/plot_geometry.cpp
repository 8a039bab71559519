// Plot arithmetic. Floats where the geometry is held in floats, doubles where a
// double value (amplitude, phase) enters, and a truncating conversion at the end.
#include "plot_geometry.h"

#include <cmath>
#include <cstdio>

#include "linespec/amplitude_phase.h"

namespace linespec {

double plotted_value(const sample_array& series, int i, bool phase_view)
{
    if (phase_view) return spectrum_phase(series.real(i), series.imag(i));
    if (series.transformed == 1) {
        const int half = series.count / 2;
        const int element = i < half ? half - i : i - half;
        return spectrum_amplitude(series.real(element), series.imag(element));
    }
    return series.real(i);
}

float largest_plotted_value(const sample_array& series, bool phase_view)
{
    float largest = 0.0f;
    for (int i = 0; i < series.count; ++i) {
        const float magnitude = static_cast<float>(std::fabs(plotted_value(series, i, phase_view)));
        if (magnitude > largest) largest = magnitude;
    }
    return largest == 0.0f ? 1.0f : largest;
}

plot_geometry make_plot_geometry(HWND panel, RECT client, std::uint16_t sample_count, float largest)
{
    plot_geometry g;
    g.panel = panel;
    g.client = client;
    g.largest_value = largest;
    g.x_step = static_cast<float>(client.right) / static_cast<float>(sample_count + 1);
    g.axis_height = static_cast<float>(client.bottom / 2);
    g.y_scale = static_cast<float>(g.axis_height / (largest * 1.1));
    return g;
}

void format_scale_label(float value, char* buffer, std::size_t size)
{
    std::snprintf(buffer, size, "%.2lf", static_cast<double>(value));
}

int upper_label_id(int panel_id) { return (panel_id - 106) * 2 + 120; }

int point_x(const plot_geometry& g, int i) { return static_cast<int>(static_cast<float>(i + 1) * g.x_step); }

namespace {
// A plotted height as a 16-bit coordinate, truncated toward zero. A value that is
// not a number (an equation such as sqrt(-1) away from its domain) lies on the
// axis; heights beyond the coordinate range stop at its ends.
int to_coordinate(double y, double axis)
{
    if (std::isnan(y)) y = axis;
    if (y > 32767.0) return 32767;
    if (y < -32768.0) return -32768;
    return static_cast<int>(y);
}
}  // namespace

int point_y(const plot_geometry& g, double value)
{
    const double axis = static_cast<double>(g.axis_height);
    return to_coordinate(axis - value * static_cast<double>(g.y_scale), axis);
}

int frame_point_y(const plot_geometry& g, float real_part, int count)
{
    const float scaled = real_part / static_cast<float>(count);
    return to_coordinate(static_cast<double>(g.axis_height - scaled * g.y_scale), static_cast<double>(g.axis_height));
}

bool draws_ticks(const plot_geometry& g) { return g.x_step >= 2.0f; }

int tick_x(const plot_geometry& g, int i) { return static_cast<int>(static_cast<float>(i) * g.x_step); }
int tick_top(const plot_geometry& g) { return static_cast<int>(g.axis_height - 2.0f); }
int tick_bottom(const plot_geometry& g) { return static_cast<int>(g.axis_height + 3.0f); }

marker_columns pair_marker_columns(int k, std::uint16_t sample_count, int width)
{
    const int half = sample_count / 2;
    const float x_step = static_cast<float>(width) / static_cast<float>(sample_count + 1);
    return {static_cast<int>(static_cast<float>(half - k) * x_step),
            static_cast<int>(static_cast<float>(half + k) * x_step)};
}

}  // namespace linespec
