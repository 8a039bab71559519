// Values under the pointer: the sample or element named is the one drawn nearest
// the pointer at several sample counts, the marker sits on its column and leaves
// no trace, the view decides which element a position shows, and the animation's
// own status text is left alone.
#include "program_fixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "linespec/amplitude_phase.h"
#include "plot_geometry.h"
#include "plots.h"
#include "program_state.h"

namespace linespec_tests {
namespace {

using namespace linespec;

// Moves the pointer over the two plots and checks what the status line says and how the plot's
// pixels change. The tests take the program's own geometry, turn a sample or element position into
// a column with point_x, and move the pointer there with point_at. The expected text is worked out
// in the test or written out in full, and a column read before and after shows whether the marker
// is there. Geometry has to be read after start(), and again after a Draw that changes the number
// of samples.
class Readout : public LinespecTest {
protected:
    plot_geometry geometry(int panel_id)
    {
        plot_geometry g;
        // The geometry is copied inside the call, so the test compares with its own copy while the
        // program goes on. The panel must already have one, since the pointer is dereferenced
        // unchecked.
        driver->call([&] { g = *remembered_geometry(panel_id); });
        return g;
    }
    // The lowest position whose point column lies nearest to `column`, by brute force.
    static int drawn_nearest(const plot_geometry& g, int column, int count)
    {
        int best = 0;
        // The strict comparison keeps the lowest position on a tie. That matters at 1024 samples,
        // where several of them share one column on a screen 640 pixels wide.
        for (int i = 1; i < count; ++i)
            if (std::abs(point_x(g, i) - column) < std::abs(point_x(g, best) - column)) best = i;
        return best;
    }
    void point_at(int panel_id, int column)
    {
        HWND panel = item(panel_id);
        const RECT r = driver->client_rect(panel);
        // The column counts from the panel's left edge and screen_point turns it into screen
        // coordinates. The pointer's height, a third of the way down, is the same for each call.
        const POINT p = driver->screen_point(panel, column, (r.bottom - r.top) / 3);
        driver->move_to(p.x, p.y);
    }
    std::vector<std::uint32_t> column_pixels(int panel_id, int column)
    {
        const RECT r = driver->client_rect(item(panel_id));
        std::vector<std::uint32_t> out;
        // The top and bottom rows are left out: a panel 100 pixels high gives rows 1 to 98.
        for (int y = 1; y < r.bottom - r.top - 1; ++y) out.push_back(driver->client_pixel(item(panel_id), column, y));
        return out;
    }
    static std::vector<std::uint32_t> inverted(std::vector<std::uint32_t> pixels)
    {
        // Flips the 24 colour bits and leaves the rest. Doing it twice gives the first colour
        // back, so a marker drawn this way can be taken off without a saved copy.
        for (std::uint32_t& p : pixels) p ^= 0xFFFFFF;
        return pixels;
    }
    void draw_with_samples(int samples)
    {
        type_into(ID_SAMPLES, std::to_string(samples));
        press_button(ID_DRAW);
    }
};

TEST_F(Readout, SignalNamesTheSampleDrawnNearestThePointer)
{
    start();
    for (int samples : {8, 128, 1024}) {
        draw_with_samples(samples);
        const plot_geometry g = geometry(ID_SIGNAL_PANEL);
        const int width = g.client.right;
        for (int column : {2, width / 3, width / 2 + 1, width - 3}) {
            SCOPED_TRACE(std::to_string(samples) + " samples, column " + std::to_string(column));
            // Read before the pointer gets there; afterwards the marker would be part of the
            // picture it is compared with.
            const std::vector<std::uint32_t> clean = column_pixels(ID_SIGNAL_PANEL, point_x(g, drawn_nearest(g, column, samples)));
            point_at(ID_SIGNAL_PANEL, column);
            const int i = drawn_nearest(g, column, samples);
            // The range at start is -2*pi to 2*pi, so 128 samples lie 4*pi/128 = 0.0982 apart.
            const double step = 4 * M_PI / samples;
            const double x = -2 * M_PI + i * step;
            char expected[128];
            // The value passes through float because the samples are stored as float; printing the
            // double directly could round the last digit differently.
            std::snprintf(expected, sizeof expected, "  sample %d of %d: x = %.4f, f(x) = %.4f", i, samples, x,
                          static_cast<double>(static_cast<float>(std::cos(x))));
            EXPECT_EQ(text_of(ID_STATUS_LINE), expected);
            EXPECT_EQ(column_pixels(ID_SIGNAL_PANEL, point_x(g, i)), inverted(clean)) << "the marker on the sample's column";
        }
    }
}

TEST_F(Readout, TheIssuesExampleText)
{
    start();
    const plot_geometry g = geometry(ID_SIGNAL_PANEL);
    point_at(ID_SIGNAL_PANEL, point_x(g, 69));
    // Sample 69 lies at -6.2832 + 69 * 0.09817 = 0.4909, and its cosine is 0.8819. The text is
    // written out, so it also checks the formula used in the test above.
    EXPECT_EQ(text_of(ID_STATUS_LINE), "  sample 69 of 128: x = 0.4909, f(x) = 0.8819");
}

TEST_F(Readout, XIsWhereTheSampleWasTakenAfterAFailedValidation)
{
    start();
    // The start is taken, the sample count refused: no rebuild, the old samples stay.
    type_into(ID_START, "0");
    type_into(ID_SAMPLES, "7");
    press_button(ID_DRAW);
    HWND refusal = message_box("Incorrect Number of Samples");
    // Stops here if no box came up, before answer() is given a null handle.
    ASSERT_NE(refusal, 0);
    answer(refusal, "OK");
    const plot_geometry g = geometry(ID_SIGNAL_PANEL);
    point_at(ID_SIGNAL_PANEL, point_x(g, 69));
    // The new start with the old step would give x = 69 * 0.09817 = 6.7741, so the old text shows
    // that x belongs to the stored samples and not to the fields.
    EXPECT_EQ(text_of(ID_STATUS_LINE), "  sample 69 of 128: x = 0.4909, f(x) = 0.8819");
}

TEST_F(Readout, SpectrumPositionsInBothViews)
{
    start();
    // One pointer position and what it must name. In the amplitude view position 62 is 62 - 64 =
    // -2 and shows element 2; in the phase view position 126 is element 126 with frequency 126 -
    // 128 = -2.
    struct Case {
        int view;
        int position;
        int element;
        const char* k;
    };
    // Amplitude: centred, position 64 is element 0 and the halves mirror; phase:
    // position p is element p, frequencies from N/2 on are negative.
    const Case cases[] = {
        {0, 66, 2, "+2"}, {0, 62, 2, "-2"}, {0, 64, 0, "+0"}, {0, 0, 64, "-64"},
        {1, 2, 2, "+2"},  {1, 126, 126, "-2"}, {1, 64, 64, "-64"},
    };
    // The program starts in view 0 and the cases are grouped by view, so the list is opened once,
    // at the fifth case.
    int view = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("view ") + std::to_string(c.view) + ", position " + std::to_string(c.position));
        if (c.view != view) {
            choose_entry(ID_VIEW, c.view);
            view = c.view;
        }
        const plot_geometry g = geometry(ID_SPECTRUM_PANEL);
        point_at(ID_SPECTRUM_PANEL, point_x(g, c.position));
        float re = 0, im = 0;
        driver->call([&] {
            re = program().spectrum_array.real(c.element);
            im = program().spectrum_array.imag(c.element);
        });
        char expected[128];
        std::snprintf(expected, sizeof expected, "  k = %s: amplitude %.2f, phase %.1f\xB0", c.k, spectrum_amplitude(re, im),
                      spectrum_phase(re, im));
        EXPECT_EQ(text_of(ID_STATUS_LINE), expected);
        // The text above is built with the program's own amplitude function, so this number is
        // fixed by hand: cos(x) makes two periods in the range, which puts 128 / 2 = 64 at k = 2
        // and k = -2.
        if (c.element == 2) {
            EXPECT_NE(text_of(ID_STATUS_LINE).find("amplitude 64.00"), std::string::npos);
        }
    }
}

TEST_F(Readout, LeavingThePlotsClearsTheLineAndTheMarker)
{
    start();
    const plot_geometry g = geometry(ID_SPECTRUM_PANEL);
    const std::vector<std::uint32_t> clean = column_pixels(ID_SPECTRUM_PANEL, point_x(g, 70));
    struct Exit {
        const char* name;
        std::function<void()> go;
    };
    // Three ways out: over another control, over the dialog's own surface just below the panel,
    // and straight into the other plot, where a new readout replaces the old one.
    const Exit exits[] = {
        {"onto a button", [&] { const RECT r = driver->window_rect(item(ID_DRAW)); driver->move_to(r.left + 5, r.top + 5); }},
        {"onto the dialog", [&] { const RECT r = driver->window_rect(item(ID_SPECTRUM_PANEL)); driver->move_to(r.left + 20, r.bottom + 2); }},
        {"onto the other plot", [&] { point_at(ID_SIGNAL_PANEL, point_x(geometry(ID_SIGNAL_PANEL), 3)); }},
    };
    for (const Exit& e : exits) {
        SCOPED_TRACE(e.name);
        point_at(ID_SPECTRUM_PANEL, point_x(g, 70));
        // rfind with position 0 tests for a prefix. Position 70 is k = 70 - 64 = +6; without this
        // check a line that never filled would pass as cleared.
        ASSERT_EQ(text_of(ID_STATUS_LINE).rfind("  k = +6:", 0), 0u) << text_of(ID_STATUS_LINE);
        e.go();
        if (std::string(e.name) == "onto the other plot") EXPECT_EQ(text_of(ID_STATUS_LINE).rfind("  sample 3 of", 0), 0u);
        else EXPECT_EQ(text_of(ID_STATUS_LINE), "");
        EXPECT_EQ(column_pixels(ID_SPECTRUM_PANEL, point_x(g, 70)), clean);
    }
}

TEST_F(Readout, RepaintsKeepOneMarkerAndRenewTheText)
{
    start();
    const plot_geometry g = geometry(ID_SPECTRUM_PANEL);
    point_at(ID_SPECTRUM_PANEL, point_x(g, 66));
    const std::vector<std::uint32_t> marked = column_pixels(ID_SPECTRUM_PANEL, point_x(g, 66));
    // Draw repaints both panels without erasing them first.
    press_button(ID_DRAW);
    point_at(ID_SPECTRUM_PANEL, point_x(g, 66));
    // The button press took the pointer off the plot and this is its return. A column inverted
    // twice would look unmarked, so equality means one marker.
    EXPECT_EQ(column_pixels(ID_SPECTRUM_PANEL, point_x(g, 66)), marked);
    // The view changes under a resting pointer: the text follows it.
    choose_entry(ID_VIEW, 1);
    point_at(ID_SPECTRUM_PANEL, point_x(g, 66));
    // Position 66 was k = +2 in the amplitude view; in the phase view it is 66 - 128 = -62.
    EXPECT_EQ(text_of(ID_STATUS_LINE).rfind("  k = -62:", 0), 0u) << text_of(ID_STATUS_LINE);
}

TEST_F(Readout, AnimationKeepsItsStatusText)
{
    start();
    press_button(ID_ANIMATE);
    driver->advance(3 * ANIMATION_PERIOD_MS);
    point_at(ID_SIGNAL_PANEL, 40);
    EXPECT_EQ(text_of(ID_STATUS_LINE), "  Adding frequency pairs ...");
    // A second column makes the pointer really move, which is when a readout would overwrite the
    // animation's text.
    point_at(ID_SIGNAL_PANEL, 80);
    EXPECT_EQ(text_of(ID_STATUS_LINE), "  Adding frequency pairs ...");
    // 128 samples make 64 pairs. The 83 periods passed by now are enough to finish, which the
    // button's caption confirms.
    driver->advance(80 * ANIMATION_PERIOD_MS);
    EXPECT_EQ(text_of(ID_ANIMATE), "&Animate");
    point_at(ID_SIGNAL_PANEL, 40);
    EXPECT_EQ(text_of(ID_STATUS_LINE).rfind("  sample ", 0), 0u);
}

}  // namespace
}  // namespace linespec_tests
