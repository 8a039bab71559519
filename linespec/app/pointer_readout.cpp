// Which plot the pointer is over, the marker there, and the status line text.
#include "pointer_readout.h"

#include "animation.h"
#include "linespec/amplitude_phase.h"
#include "linespec/resource_ids.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "plots.h"
#include "program_state.h"
#include "readout_text.h"
#include "signal_builder.h"

namespace linespec {

namespace {

// Keeps one inverted marker line and the status text in step with the pointer. A move is resolved
// to a panel, then through that panel's remembered geometry to the nearest position; the marker
// moves only when panel or position changes, while the text is rewritten on each such move. All
// functions share one state, and marker_drawn has to match the screen, because inverting a line
// that is not there would draw it. For the same reason the old marker is removed before its panel
// and column are overwritten.
struct readout_state {
    int panel_id = 0;       // the plot under the pointer, 0 when none
    int position = -1;      // the position the marker shows
    bool marker_drawn = false;
    // The column actually drawn, kept because a new geometry could give the same position another
    // column and removal must hit the old pixels.
    int marker_x = 0;
    POINT last_point = {};  // dialog client point of the last move over a plot
};

readout_state& state()
{
    static readout_state s;
    return s;
}

const sample_array& series_of(int panel_id)
{
    return panel_id == ID_SIGNAL_PANEL ? program().signal_array : program().spectrum_array;
}

// Draws and removes alike: the second call with the same column restores the pixels. LineTo leaves
// out its end point, so the line stops one row above the bottom border.
void invert_marker(HWND dialog, int panel_id, int x)
{
    HWND panel = GetDlgItem(dialog, panel_id);
    if (!panel) return;
    RECT client;
    GetClientRect(panel, &client);
    HDC dc = GetDC(panel);
    if (!dc) return;
    IntersectClipRect(dc, 1, 1, client.right - 1, client.bottom - 1);
    SetROP2(dc, R2_NOT);
    MoveTo(dc, x, 1);
    LineTo(dc, x, client.bottom - 1);
    ReleaseDC(panel, dc);
}

// Does nothing when no marker is shown, so it can be called repeatedly. Panel and position are
// kept; the cleared flag alone makes the next move draw again.
void remove_marker(HWND dialog)
{
    readout_state& s = state();
    if (s.marker_drawn) invert_marker(dialog, s.panel_id, s.marker_x);
    s.marker_drawn = false;
}

// The plot panel whose window holds the dialog client point, or 0.
int panel_at(HWND dialog, POINT client_point)
{
    POINT screen = client_point;
    ClientToScreen(dialog, &screen);
    for (int id : {ID_SIGNAL_PANEL, ID_SPECTRUM_PANEL}) {
        HWND panel = GetDlgItem(dialog, id);
        if (!panel || !IsWindowVisible(panel)) continue;
        RECT r;
        GetWindowRect(panel, &r);
        if (PtInRect(&r, screen)) return id;
    }
    return 0;
}

void set_status(HWND dialog, const char* text) { SetDlgItemText(dialog, ID_STATUS_LINE, text); }

void describe(HWND dialog, int panel_id, int position)
{
    const program_state& p = program();
    char text[128];
    if (panel_id == ID_SIGNAL_PANEL) {
        const sample_array& signal = p.signal_array;
        // Uses the range the series was sampled over, not start_value, which may have changed
        // since.
        format_signal_readout(text, sizeof text, position, signal.count,
                              sample_x(position, p.sampled_start, p.sampled_step), signal.real(position));
    } else {
        const sample_array& spectrum = p.spectrum_array;
        const spectrum_position at = spectrum_element_at(position, spectrum.count, p.view_mode != 0);
        const float re = spectrum.real(at.element);
        const float im = spectrum.imag(at.element);
        format_spectrum_readout(text, sizeof text, at.k, spectrum_amplitude(re, im), spectrum_phase(re, im));
    }
    set_status(dialog, text);
}

void leave_plots(HWND dialog)
{
    readout_state& s = state();
    // Without a plot to leave, the status line is not touched, so texts set by others survive
    // pointer moves elsewhere in the dialog.
    if (s.panel_id == 0) return;
    remove_marker(dialog);
    s.panel_id = 0;
    s.position = -1;
    if (!animation().animating) set_status(dialog, "");
}

}  // namespace

void readout_pointer_moved(HWND dialog, POINT client_point)
{
    readout_state& s = state();
    const int panel_id = panel_at(dialog, client_point);
    const plot_geometry* g = panel_id ? remembered_geometry(panel_id) : nullptr;
    const int count = panel_id ? series_of(panel_id).count : 0;
    // A panel that has had no full redraw, or whose series is empty, counts as no plot at all.
    if (!g || count == 0) {
        leave_plots(dialog);
        return;
    }
    if (animation().animating) {
        // The animation's own status text stays; the readout waits for its end.
        remove_marker(dialog);
        return;
    }
    POINT inside = client_point;
    // Goes by way of screen coordinates, since the point is relative to the dialog and the
    // geometry to the panel.
    ClientToScreen(dialog, &inside);
    ScreenToClient(g->panel, &inside);
    const int position = nearest_position(*g, inside.x, count);
    // The flag is tested too, because the marker may have been hidden or wiped while the pointer
    // stayed at the same position.
    if (panel_id != s.panel_id || position != s.position || !s.marker_drawn) {
        remove_marker(dialog);
        s.panel_id = panel_id;
        s.position = position;
        s.marker_x = point_x(*g, position);
        invert_marker(dialog, panel_id, s.marker_x);
        s.marker_drawn = true;
    }
    s.last_point = client_point;
    // Also runs when the position is unchanged: after a redraw the same position may hold a new
    // value.
    describe(dialog, panel_id, position);
}

void readout_pointer_over(HWND dialog, HWND window, int hit)
{
    if (window != dialog || hit != HTCLIENT) leave_plots(dialog);
}

// With a marker shown this takes two rounds: the first clears the flag and asks for a repaint, the
// second draws. If the flag stayed set, each redraw would request another.
void readout_panel_redrawn(HWND dialog, int panel_id)
{
    readout_state& s = state();
    if (s.panel_id != panel_id || animation().animating) return;
    if (s.marker_drawn) {
        // Part of the old marker may have survived the redraw: repaint the panel
        // whole; its next notice finds no marker and draws it afresh.
        s.marker_drawn = false;
        InvalidateRect(GetDlgItem(dialog, panel_id), nullptr, TRUE);
        return;
    }
    // Replays the last move, so position, marker and text follow the new geometry and series
    // without the mouse moving.
    readout_pointer_moved(dialog, s.last_point);
}

void hide_readout_marker(HWND dialog) { remove_marker(dialog); }

// Only drops the record; a marker still on the screen is not inverted back.
void forget_readout() { state() = readout_state{}; }

}  // namespace linespec
