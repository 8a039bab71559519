// The plot drawing: GDI calls over the geometry of plot_geometry.h.
#include "plots.h"

#include <optional>

#include "label_fit.h"
#include "linespec/resource_ids.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "program_state.h"

namespace linespec {

namespace {

// Full redraws and frames meet in the two geometry slots kept here. A full redraw measures the
// panel, stores its geometry, writes the scale labels and then paints axis, ticks and curve over
// what the panel shows. A frame measures nothing: it takes the stored signal geometry and inverts
// pixels along the curve, so it draws nothing until the signal panel has had a full redraw, and a
// second call with the same series and geometry restores the pixels.
std::optional<plot_geometry> signal_geometry;
std::optional<plot_geometry> spectrum_geometry;

// Every id other than ID_SIGNAL_PANEL lands in the spectrum slot, so callers must pass one of the
// two panel ids.
std::optional<plot_geometry>& geometry_slot(int panel_id)
{
    return panel_id == ID_SIGNAL_PANEL ? signal_geometry : spectrum_geometry;
}

// Keeps a one-pixel border untouched. The right and bottom edges of a clip rectangle are
// exclusive, so a client 200 wide leaves columns 1 to 198 open.
void clip_inside_border(HDC dc, const RECT& client)
{
    IntersectClipRect(dc, 1, 1, client.right - 1, client.bottom - 1);
}

// Relies on the lower label's id being the upper one's plus 1. The scale is symmetric: both labels
// come from the same value with opposite signs.
void set_scale_labels(HWND dialog, int panel_id, float largest)
{
    char text[64];
    const int upper = upper_label_id(panel_id);
    format_scale_label(largest, text, sizeof text);
    SetDlgItemText(dialog, upper, text);
    fit_label_to_text(dialog, upper);
    format_scale_label(-largest, text, sizeof text);
    SetDlgItemText(dialog, upper + 1, text);
    fit_label_to_text(dialog, upper + 1);
}

void draw_axis_and_ticks(HDC dc, const plot_geometry& g, int count)
{
    const int axis = static_cast<int>(g.axis_height);
    MoveTo(dc, 0, axis);
    LineTo(dc, g.client.right, axis);
    if (!draws_ticks(g)) return;
    for (int i = 1; i <= count; ++i) {
        const int x = tick_x(g, i);
        MoveTo(dc, x, tick_top(g));
        LineTo(dc, x, tick_bottom(g));
    }
}

void full_redraw(const sample_array& series, HWND dialog, int panel_id)
{
    HWND panel = GetDlgItem(dialog, panel_id);
    if (!panel) return;
    const bool phase_view = program().view_mode != 0 && panel_id == ID_SPECTRUM_PANEL;
    const float largest = largest_plotted_value(series, phase_view);
    RECT client;
    GetClientRect(panel, &client);
    const plot_geometry g = make_plot_geometry(panel, client, program().sample_count, largest);
    // Stored before the device context is asked for, so the slot and the labels are up to date
    // even if nothing can be drawn.
    geometry_slot(panel_id) = g;
    set_scale_labels(dialog, panel_id, largest);

    HDC dc = GetDC(panel);
    if (!dc) return;
    clip_inside_border(dc, client);
    const HGDIOBJ previous_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    draw_axis_and_ticks(dc, g, series.count);

    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(dc, red);
    // Frames and markers set R2_NOT and do not put it back; on a device context that keeps its
    // settings the curve would otherwise be inverted instead of red.
    SetROP2(dc, R2_COPYPEN);
    for (int i = 0; i < series.count; ++i) {
        const int x = point_x(g, i);
        const int y = point_y(g, plotted_value(series, i, phase_view));
        if (i == 0) MoveTo(dc, x, y);
        else LineTo(dc, x, y);
    }
    // The earlier pen goes back first, because a pen must not be deleted while it is selected into
    // a device context.
    SelectObject(dc, previous_pen);
    ReleaseDC(panel, dc);
    DeleteObject(red);
}

void frame(const sample_array& series)
{
    if (!signal_geometry || series.count == 0) return;
    const plot_geometry& g = *signal_geometry;
    // The geometry can outlive its window, so the stored handle is checked before use.
    if (!IsWindow(g.panel)) return;
    HDC dc = GetDC(g.panel);
    if (!dc) return;
    clip_inside_border(dc, g.client);
    HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    const HGDIOBJ previous_pen = SelectObject(dc, blue);
    SetROP2(dc, R2_NOT);
    for (int i = 0; i < series.count; ++i) {
        const int x = point_x(g, i);
        const int y = frame_point_y(g, series.real(i), series.count);
        if (i == 0) MoveTo(dc, x, y);
        else LineTo(dc, x, y);
    }
    SelectObject(dc, previous_pen);
    ReleaseDC(g.panel, dc);
    DeleteObject(blue);
}

}  // namespace

void draw_plot(const sample_array& series, HWND dialog, int panel_id, int full)
{
    if (full) full_redraw(series, dialog, panel_id);
    else frame(series);
}

// A second call with the same k removes the lines, provided the sample count and the client size
// have not changed in between, since the columns are worked out anew each time.
void draw_pair_markers(int k, HWND dialog, int panel_id)
{
    HWND panel = GetDlgItem(dialog, panel_id);
    if (!panel) return;
    RECT client;
    GetClientRect(panel, &client);
    const marker_columns columns = pair_marker_columns(k, program().sample_count, client.right);
    HDC dc = GetDC(panel);
    if (!dc) return;
    SetROP2(dc, R2_NOT);
    MoveTo(dc, columns.left, 0);
    LineTo(dc, columns.left, client.bottom);
    MoveTo(dc, columns.right, 0);
    LineTo(dc, columns.right, client.bottom);
    ReleaseDC(panel, dc);
}

// The pointer leads into the slot itself: a later full redraw of that panel changes the values
// behind it, and forget_plot_geometry ends its validity.
const plot_geometry* remembered_geometry(int panel_id)
{
    const std::optional<plot_geometry>& slot = geometry_slot(panel_id);
    return slot ? &*slot : nullptr;
}

void forget_plot_geometry()
{
    signal_geometry.reset();
    spectrum_geometry.reset();
}

}  // namespace linespec
