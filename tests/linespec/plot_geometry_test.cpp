// The plot arithmetic: what each position shows, the largest value and its labels,
// and where the curve, the ticks and the pair markers fall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lumira/expression.h"
#include "plot_geometry.h"
#include "program_state.h"
#include "signal_builder.h"

namespace linespec {
namespace {

// The plot arithmetic is called directly, with no window or program running. Series come either
// from sample, which evaluates an equation and transforms it, or from values appended by hand
// where each element must be recognisable. The tests follow a value on its way to the screen: from
// series element to plotted position, to the largest value and its label, and through a
// plot_geometry to pixel columns and rows. Pixel results are whole numbers with the fraction cut
// off.
std::string label(float value)
{
    char text[32];
    format_scale_label(value, text, sizeof text);
    return text;
}

struct sampled {
    sample_array signal;
    sample_array spectrum;
};

sampled sample(const char* equation, std::uint16_t count = 128)
{
    lumira::expression_state evaluator;
    sampled s;
    // The step divides the span from -2 pi to 2 pi by the count, so the right end itself is not
    // sampled and the series holds exactly two periods of cos(x).
    sample_equation(evaluator, equation, count, -TWO_PI, 2 * TWO_PI / count, s.signal, s.spectrum);
    // sample_equation fills both arrays; only the spectrum is then transformed, in place, so the
    // signal keeps its samples.
    transform_spectrum(s.spectrum, count);
    return s;
}

TEST(PlotValues, CosineAmplitudePeaksSitMirroredAroundTheCentre)
{
    for (const char* equation : {"cos(x)", "sin(x)"}) {
        SCOPED_TRACE(equation);
        const sampled s = sample(equation);
        ASSERT_EQ(s.spectrum.count, 128);
        // Two periods put the energy in elements 2 and -2, which lie two positions either side of
        // the centre at 64. The transform is unscaled, so each peak is 128 / 2 = 64.
        EXPECT_NEAR(plotted_value(s.spectrum, 62, false), 64.0, 1e-3);
        EXPECT_NEAR(plotted_value(s.spectrum, 66, false), 64.0, 1e-3);
        for (int i : {0, 30, 61, 63, 64, 65, 67, 100, 127}) EXPECT_LT(plotted_value(s.spectrum, i, false), 1e-3) << i;
        const float largest = largest_plotted_value(s.spectrum, false);
        EXPECT_EQ(label(largest), "64.00");
        EXPECT_EQ(label(-largest), "-64.00");
        const float signal_largest = largest_plotted_value(s.signal, false);
        EXPECT_EQ(label(signal_largest), "1.00");
        EXPECT_EQ(label(-signal_largest), "-1.00");
    }
}

TEST(PlotValues, PositionsShowTheSpectrumCentredOnElementZero)
{
    // Element k of this made-up spectrum has amplitude k, so each position names its element.
    sample_array spectrum;
    for (int k = 0; k < 8; ++k) append_sample(spectrum, static_cast<float>(k), 0.0f);
    // This flag marks the series as a spectrum. The signal further down goes without it and has
    // its real parts plotted.
    spectrum.transformed = 1;
    // Position i shows element |i - 4|, so elements 5 to 7 do not appear. For a real signal they
    // would have the same amplitudes as their mirror elements.
    const int shown[8] = {4, 3, 2, 1, 0, 1, 2, 3};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(plotted_value(spectrum, i, false), shown[i]) << "position " << i;
    // The phase view is not centred, and a signal shows its real parts as they are.
    sample_array signal;
    // The imaginary part of 7 is there to be ignored: counted in, it would make the first value
    // about 7.6. The plotted value keeps its sign, while the largest value is a magnitude, hence
    // -3 and 3.
    for (float v : {-3.0f, 0.5f}) append_sample(signal, v, 7.0f);
    EXPECT_EQ(plotted_value(signal, 0, false), -3.0);
    EXPECT_EQ(largest_plotted_value(signal, false), 3.0f);
    EXPECT_NEAR(plotted_value(spectrum, 1, true), 0.0, 1e-12);  // imaginary part 0: phase 0
}

TEST(PlotGeometry, AllZeroSeriesLiesOnTheAxisWithUnitLabels)
{
    sample_array zeros;
    for (int i = 0; i < 16; ++i) append_sample(zeros, 0.0f, 0.0f);
    // An all-zero series reports 1 instead of 0, which gives the scaling a usable divisor and the
    // labels a readable range.
    const float largest = largest_plotted_value(zeros, false);
    EXPECT_EQ(largest, 1.0f);
    EXPECT_EQ(label(largest), "1.00");
    EXPECT_EQ(label(-largest), "-1.00");
    const plot_geometry g = make_plot_geometry(0, RECT{0, 0, 385, 101}, 16, largest);
    EXPECT_EQ(g.axis_height, 50.0f);  // 101 / 2 as integers
    EXPECT_EQ(point_y(g, 0.0), 50);
}

TEST(PlotGeometry, CurveTopIsTheAxisHeightOverOnePointOne)
{
    const plot_geometry g = make_plot_geometry(0, RECT{0, 0, 385, 100}, 128, 64.0f);
    // Count + 1 steps share the width, which leaves a gap of one step before the first point.
    EXPECT_FLOAT_EQ(g.x_step, 385.0f / 129.0f);
    // Worked through, 50 / 1.1 is 45.45, so the largest value lands on row 4 and its negative on
    // row 95. Rows grow downwards.
    EXPECT_EQ(point_y(g, 64.0), static_cast<int>(50.0 - 50.0 / 1.1));
    EXPECT_EQ(point_y(g, -64.0), static_cast<int>(50.0 + 50.0 / 1.1));
    EXPECT_EQ(point_x(g, 0), 2);    // (0 + 1) * 2.98...
    EXPECT_EQ(point_x(g, 128), 385);  // the last point of a full row ends at the right edge
}

TEST(PlotGeometry, ValuesOutsideTheCoordinatesStayOnTheAxisOrAtItsEnds)
{
    // With so small a largest value, 1.0 scales far beyond a 16-bit coordinate. The result must be
    // held at the ends of that range, a positive value at the negative end because up is towards
    // smaller rows; a NaN falls on the axis.
    const plot_geometry g = make_plot_geometry(0, RECT{0, 0, 385, 100}, 128, 1e-30f);
    EXPECT_EQ(point_y(g, std::nan("")), 50);
    EXPECT_EQ(point_y(g, 1.0), -32768);
    EXPECT_EQ(point_y(g, -1.0), 32767);
    EXPECT_EQ(frame_point_y(g, std::nanf(""), 8), 50);
    EXPECT_EQ(frame_point_y(g, -8.0f, 8), 32767);
}

TEST(PlotGeometry, TicksOnlyWhenTheyAreAtLeastTwoPixelsApart)
{
    struct Case {
        int width;
        std::uint16_t samples;
        bool ticks;
    } cases[] = {
        {385, 128, true},
        {385, 256, false},
        {2050, 1024, true},  // exactly 2 pixels apart
        {2049, 1024, false},
        {20, 8, true},
    };
    // The distance is width / (samples + 1): 385 / 257 is about 1.5 and gives no ticks, 2050 /
    // 1025 is exactly 2 and does, 2049 / 1025 falls just short.
    for (const Case& c : cases) {
        const plot_geometry g = make_plot_geometry(0, RECT{0, 0, static_cast<int16_t>(c.width), 100}, c.samples, 1.0f);
        EXPECT_EQ(draws_ticks(g), c.ticks) << c.width << " px, " << c.samples << " samples";
    }
    const plot_geometry g = make_plot_geometry(0, RECT{0, 0, 385, 100}, 128, 1.0f);
    // The bottom is exclusive: with the axis on row 50, a tick covers rows 48 to 52.
    EXPECT_EQ(tick_top(g), 48);
    EXPECT_EQ(tick_bottom(g), 53);
    // Ticks are numbered from 1 and points from 0, so tick 1 stands in the column of point 0.
    EXPECT_EQ(tick_x(g, 1), 2);
}

TEST(PlotGeometry, FramesDivideByTheSeriesLength)
{
    const plot_geometry g = make_plot_geometry(0, RECT{0, 0, 385, 100}, 8, 2.0f);
    // An unscaled inverse transform of 8 elements holds 8 times the signal.
    EXPECT_EQ(frame_point_y(g, 16.0f, 8), point_y(g, 2.0));
    // Dividing by the length gives -8 / 8 = -1, half of the largest value 2 and so half way down
    // from the axis to the curve's lowest row.
    EXPECT_EQ(frame_point_y(g, -8.0f, 8), point_y(g, -1.0));
}

TEST(PlotGeometry, PairMarkersSpreadFromTheCentre)
{
    // Pair 0 is the single centre element, so both markers share column 64 * 2.98, cut to 191.
    // Pair 10 lies ten steps to either side, at columns 161 and 220.
    const marker_columns first = pair_marker_columns(0, 128, 385);
    EXPECT_EQ(first.left, first.right);
    EXPECT_EQ(first.left, static_cast<int>(64 * (385.0f / 129.0f)));
    const marker_columns later = pair_marker_columns(10, 128, 385);
    EXPECT_EQ(later.left, static_cast<int>(54 * (385.0f / 129.0f)));
    EXPECT_EQ(later.right, static_cast<int>(74 * (385.0f / 129.0f)));
}

TEST(PlotLabels, EachPanelHasItsPairOfLabels)
{
    // Panel ids one apart have upper labels two apart.
    EXPECT_EQ(upper_label_id(106), 120);
    EXPECT_EQ(upper_label_id(107), 122);
    // Four bytes hold three characters and the terminator, so the text is cut to "123" even though
    // that reads as a different number.
    char small[4];
    format_scale_label(12345.678f, small, sizeof small);  // cut, never past the buffer
    EXPECT_STREQ(small, "123");
}

}  // namespace
}  // namespace linespec
