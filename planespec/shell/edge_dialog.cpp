// The Edge dialog: how the rectangle and circle filters that follow shape the
// border of their region -- sharp as the filters were made, a cosine taper over
// a width in elements, or a Butterworth fall of an order.
#include <cstdio>

#include "filter_dialog_common.h"
#include "planespec/resource_ids.h"
#include "fourier_tools.h"

namespace planespec {

namespace {

frequency::edge_settings current_edge;

int radio_of(frequency::edge_shape shape)
{
    switch (shape) {
    case frequency::edge_shape::cosine: return ID_EDGE_COSINE;
    case frequency::edge_shape::butterworth: return ID_EDGE_BUTTERWORTH;
    case frequency::edge_shape::sharp: break;
    }
    return ID_EDGE_SHARP;
}

void open_edge(HWND dialog)
{
    // One check is enough: a bevel radio button unchecks the rest of its group
    // (and unchecking one afterwards would walk the group again).
    SendDlgItemMessage(dialog, radio_of(current_edge.shape), BM_SETCHECK, 1, 0);
    SetDlgItemInt(dialog, ID_EDGE_WIDTH, static_cast<UINT>(current_edge.width), FALSE);
    SetDlgItemInt(dialog, ID_EDGE_ORDER, static_cast<UINT>(current_edge.order), FALSE);
}

bool read_count(HWND dialog, int id, int16_t high, int16_t& value, const char* message)
{
    if (field_signed(dialog, id, value) && value >= 1 && value <= high) return true;
    refuse_entry(dialog, message);
    return false;
}

void apply_edge(HWND dialog)
{
    frequency::edge_settings chosen = current_edge;
    chosen.shape = IsDlgButtonChecked(dialog, ID_EDGE_COSINE)        ? frequency::edge_shape::cosine
                   : IsDlgButtonChecked(dialog, ID_EDGE_BUTTERWORTH) ? frequency::edge_shape::butterworth
                                                                     : frequency::edge_shape::sharp;
    // Only the chosen shape's number must be valid; the other is kept as it was.
    if (chosen.shape == frequency::edge_shape::cosine &&
        !read_count(dialog, ID_EDGE_WIDTH, frequency::EDGE_MAX_WIDTH, chosen.width, "Invalid taper width."))
        return;
    if (chosen.shape == frequency::edge_shape::butterworth &&
        !read_count(dialog, ID_EDGE_ORDER, frequency::EDGE_MAX_ORDER, chosen.order, "Invalid Butterworth order."))
        return;
    current_edge = chosen;
    EndDialog(dialog, 1);
}

}  // namespace

frequency::edge_settings& filter_edge() { return current_edge; }

void reset_filter_edge() { current_edge = frequency::edge_settings{}; }

BOOL CALLBACK EdgeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        open_edge(dialog);
        break;
    case WM_PAINT: paint_dialog_background(dialog); break;
    case WM_COMMAND:
        if (wParam == IDOK) apply_edge(dialog);
        else if (wParam == IDCANCEL) EndDialog(dialog, 0);
        break;
    case WM_CLOSE: EndDialog(dialog, 0); break;
    default: break;
    }
    return FALSE;
}

}  // namespace planespec
