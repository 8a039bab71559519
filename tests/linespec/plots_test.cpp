// The plots on the screen against the plot geometry: the cosine and its two
// amplitude peaks, the axis, the ticks and the border left alone, and the phase
// view repainting only the spectrum panel.
#include "program_fixture.h"

#include "linespec/fft_complex.h"
#include "plot_geometry.h"
#include "plots.h"
#include "program_state.h"

namespace linespec_tests {
namespace {

using namespace linespec;

constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t BLACK = 0x000000;

class Plots : public LinespecTest {
protected:
    plot_geometry geometry_of(int panel_id, float largest)
    {
        const RECT r = driver->client_rect(item(panel_id));
        const RECT client{0, 0, static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top)};
        return make_plot_geometry(item(panel_id), client, 128, largest);
    }
    std::uint32_t at(int panel_id, int x, int y) { return driver->client_pixel(item(panel_id), x, y); }
    void check_frames_and_markers_undo_themselves(bool true_colour);
    int width_of(int panel_id)
    {
        const RECT r = driver->client_rect(item(panel_id));
        return r.right - r.left;
    }
    std::vector<std::uint32_t> pixels_of(int panel_id)
    {
        const RECT r = driver->client_rect(item(panel_id));
        std::vector<std::uint32_t> out;
        for (int y = 0; y < r.bottom - r.top; ++y)
            for (int x = 0; x < r.right - r.left; ++x) out.push_back(at(panel_id, x, y));
        return out;
    }
};

void Plots::check_frames_and_markers_undo_themselves(bool true_colour)
{
    const std::vector<std::uint32_t> signal_before = pixels_of(ID_SIGNAL_PANEL);
    const std::vector<std::uint32_t> spectrum_before = pixels_of(ID_SPECTRUM_PANEL);
    // A frame as the animation draws it: the unscaled inverse transform of the spectrum.
    sample_array frame;
    driver->call([&] {
        const sample_array& spectrum = program().spectrum_array;
        for (int i = 0; i < spectrum.count; ++i) append_sample(frame, spectrum.real(i), spectrum.imag(i));
        fft_complex(frame, frame.count, -1);
        draw_plot(frame, dialog, ID_SIGNAL_PANEL, 0);
        draw_pair_markers(5, dialog, ID_SPECTRUM_PANEL);
    });
    EXPECT_NE(pixels_of(ID_SIGNAL_PANEL), signal_before);
    EXPECT_NE(pixels_of(ID_SPECTRUM_PANEL), spectrum_before);
    if (true_colour) {
        // The frame lies on the red curve, which it turns cyan.
        const plot_geometry g = geometry_of(ID_SIGNAL_PANEL, 1.0f);
        EXPECT_EQ(at(ID_SIGNAL_PANEL, point_x(g, 32), point_y(g, -1.0)), 0x00FFFFu);
    }
    driver->call([&] {
        draw_plot(frame, dialog, ID_SIGNAL_PANEL, 0);
        draw_pair_markers(5, dialog, ID_SPECTRUM_PANEL);
    });
    EXPECT_TRUE(platform::testing::same_pixels(pixels_of(ID_SIGNAL_PANEL), signal_before, width_of(ID_SIGNAL_PANEL)));
    EXPECT_TRUE(
        platform::testing::same_pixels(pixels_of(ID_SPECTRUM_PANEL), spectrum_before, width_of(ID_SPECTRUM_PANEL)));
}

TEST_F(Plots, CosineAndItsAmplitudeWhereTheGeometrySays)
{
    start();
    EXPECT_EQ(texts_of({ID_SIGNAL_UPPER_LABEL, ID_SIGNAL_LOWER_LABEL, ID_SPECTRUM_UPPER_LABEL, ID_SPECTRUM_LOWER_LABEL}),
              (texts{"1.00", "-1.00", "64.00", "-64.00"}));

    const plot_geometry spectrum = geometry_of(ID_SPECTRUM_PANEL, 64.0f);
    for (int peak : {62, 66}) {
        SCOPED_TRACE(peak);
        EXPECT_EQ(at(ID_SPECTRUM_PANEL, point_x(spectrum, peak), point_y(spectrum, 64.0)), RED);
        // Nothing of the curve above the peak: its top is the axis height / 1.1 above the axis.
        EXPECT_NE(at(ID_SPECTRUM_PANEL, point_x(spectrum, peak), point_y(spectrum, 64.0) - 2), RED);
    }
    // Far from the peaks the amplitude is 0: the red curve lies on the axis.
    EXPECT_EQ(at(ID_SPECTRUM_PANEL, point_x(spectrum, 20), point_y(spectrum, 0.0)), RED);

    const plot_geometry signal = geometry_of(ID_SIGNAL_PANEL, 1.0f);
    // cos(-2 pi) = 1: the first point is at the top of the curve.
    EXPECT_EQ(at(ID_SIGNAL_PANEL, point_x(signal, 0), point_y(signal, 1.0)), RED);
    // Position 32 is x = -pi: cos = -1.
    EXPECT_EQ(at(ID_SIGNAL_PANEL, point_x(signal, 32), point_y(signal, -1.0)), RED);
    // The axis in black where the curve is far away, with a tick reaching 2 above and 2 below.
    const int axis = static_cast<int>(signal.axis_height);
    ASSERT_TRUE(draws_ticks(signal));
    const int tick = tick_x(signal, 2);
    EXPECT_EQ(at(ID_SIGNAL_PANEL, tick, tick_top(signal)), BLACK);
    EXPECT_EQ(at(ID_SIGNAL_PANEL, tick, tick_bottom(signal) - 1), BLACK);
    EXPECT_NE(at(ID_SIGNAL_PANEL, tick, tick_top(signal) - 1), BLACK);
    EXPECT_EQ(at(ID_SIGNAL_PANEL, (tick_x(signal, 2) + tick_x(signal, 3)) / 2 + 1, axis), BLACK);
    // Drawing stays inside the panel's one-pixel border.
    EXPECT_NE(at(ID_SIGNAL_PANEL, 0, axis), BLACK);
    EXPECT_NE(at(ID_SIGNAL_PANEL, static_cast<int>(signal.client.right) - 1, axis), BLACK);
}

TEST_F(Plots, PhaseViewRepaintsOnlyTheSpectrumPanel)
{
    start();
    // A mark near the lower left corner of each panel, away from the curves, shows
    // which of them is painted again.
    constexpr COLORREF MARK = RGB(0, 255, 0);
    HWND signal = item(ID_SIGNAL_PANEL);
    HWND spectrum = item(ID_SPECTRUM_PANEL);
    const RECT r = driver->client_rect(signal);
    const int mark_y = r.bottom - r.top - 6;
    driver->call([&] {
        for (HWND panel : {signal, spectrum}) {
            HDC dc = GetDC(panel);
            SetPixel(dc, 5, mark_y, MARK);
            ReleaseDC(panel, dc);
        }
    });
    ASSERT_EQ(at(ID_SIGNAL_PANEL, 5, mark_y), 0x00FF00u);

    choose_entry(ID_VIEW, 1);
    EXPECT_EQ(at(ID_SIGNAL_PANEL, 5, mark_y), 0x00FF00u) << "the signal panel was painted again";
    EXPECT_NE(at(ID_SPECTRUM_PANEL, 5, mark_y), 0x00FF00u) << "the spectrum panel was not painted again";
    EXPECT_EQ(text_of(ID_SIGNAL_UPPER_LABEL), "1.00");
    const double phase_largest = std::stod(text_of(ID_SPECTRUM_UPPER_LABEL));
    EXPECT_GT(phase_largest, 0.0);
    EXPECT_LE(phase_largest, 90.0);

    choose_entry(ID_VIEW, 0);
    EXPECT_EQ(text_of(ID_SPECTRUM_UPPER_LABEL), "64.00");
}

TEST_F(Plots, FramesAndMarkersDrawnTwiceLeaveThePanelsAsTheyWere)
{
    start();
    check_frames_and_markers_undo_themselves(true);
}

TEST_F(Plots, FramesUndoThemselvesOnAPaletteScreenToo)
{
    // On an 8-bit screen inverting works on palette indexes.
    use_screen_depth(8);
    start();
    check_frames_and_markers_undo_themselves(false);
}

}  // namespace
}  // namespace linespec_tests

namespace linespec_tests {
namespace {

// A value too wide for the label's place: the label grows to the left, away from
// the plot, until the whole text shows; a text that fits is back in its place.
TEST_F(Plots, ScaleLabelsShowTheirWholeTextGrowingAwayFromThePlot)
{
    start();
    HWND lower = item(ID_SIGNAL_LOWER_LABEL);
    const RECT given = driver->window_rect(lower);
    auto text_width = [&] {
        int width = 0;
        driver->call([&] {
            char text[64] = {};
            const int n = GetWindowText(lower, text, sizeof text);
            HDC dc = GetDC(lower);
            SelectObject(dc, static_cast<HGDIOBJ>(SendMessage(lower, WM_GETFONT, 0, 0)));
            width = LOWORD(GetTextExtent(dc, text, n));
            ReleaseDC(lower, dc);
        });
        return width;
    };
    // Draws an equation whose lower label shows `label`; `place` is where the label then lies.
    auto draw = [&](const char* equation, const char* label, RECT& place) {
        type_into(ID_EQUATION, equation);
        press_button(ID_DRAW);
        ASSERT_EQ(text_of(ID_SIGNAL_LOWER_LABEL), label);
        place = driver->window_rect(lower);
    };
    RECT grown{};
    ASSERT_NO_FATAL_FAILURE(draw("2304", "-2304.00", grown));
    EXPECT_EQ(grown.right, given.right);
    EXPECT_EQ(grown.top, given.top);
    EXPECT_GE(grown.right - grown.left, text_width());
    EXPECT_GT(grown.right - grown.left, given.right - given.left);

    RECT back{};
    ASSERT_NO_FATAL_FAILURE(draw("cos(x)", "-1.00", back));
    EXPECT_EQ(back.left, given.left);
    EXPECT_EQ(back.right, given.right);
}

}  // namespace
}  // namespace linespec_tests
