// The rectangle and circle filter dialogs: the dragged region in image pixels,
// corrected by typing or with the spin arrows while the band follows, applied
// to the window's frequency data on OK.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "filter_dialog_common.h"
#include "filter_values.h"
#include "planespec/resource_ids.h"
#include "selection_geometry.h"

namespace planespec {

namespace {

// Runs both region dialogs through one set of functions that take a region_kind. Opening converts
// the selection from client to image pixels and fills the fields; a typed or spun value travels
// back through move_band into the selection, which is then redrawn. OK works from the field values
// and asks the selection only whether it has a twin. The factor and the outside choice are
// remembered per kind and offered again the next time.
constexpr int32_t MAX_REGION_SIZE = 10000;

enum class region_kind { rectangle, circle };

// Returns a reference because apply writes the accepted settings through it; the preview reads the
// same records.
region_memory& memory_of(region_kind kind)
{
    return kind == region_kind::rectangle ? remembered.rectangle : remembered.circle;
}

// A field's value (image pixels) applied to the selection (client pixels).
void apply_field(region_kind kind, const windowextra& record, int field, int32_t v)
{
    const auto value = static_cast<int16_t>(v);
    switch (field) {
    case ID_FIELD_X: {
        const int16_t x = client_x_of(record, value);
        // The drag point shifts by as much as the anchor, so the size is kept: anchor 100, point
        // 130 and a new x of 110 give point 140. This has to happen before the anchor is
        // overwritten, as the shift is measured from its old place.
        selection.pointx = static_cast<int16_t>(selection.pointx + (x - selection.anchorx));
        selection.anchorx = x;
        break;
    }
    case ID_FIELD_Y: {
        const int16_t y = client_y_of(record, value);
        selection.pointy = static_cast<int16_t>(selection.pointy + (y - selection.anchory));
        selection.anchory = y;
        break;
    }
    case ID_FIELD_SX:
        // A positive size puts the point to the right of the anchor whichever way the drag went;
        // code that reads the size takes the absolute difference.
        selection.pointx = static_cast<int16_t>(selection.anchorx + client_distance_of(record, value));
        // Both offsets get the radius because readers take the larger one. After a drag of 30 by
        // 40, typing 20 for x alone would leave the radius at 40.
        if (kind == region_kind::circle)
            selection.pointy = static_cast<int16_t>(selection.anchory + client_distance_of(record, value));
        break;
    case ID_FIELD_SY:
        if (kind == region_kind::rectangle)
            selection.pointy = static_cast<int16_t>(selection.anchory + client_distance_of(record, value));
        break;
    default:
        break;
    }
}

void move_band(region_kind kind, int field, int32_t v)
{
    const windowextra* record = filter_target();
    if (!record) return;
    // The change is passed in as a function, not made beforehand, because an inverted band is
    // erased by drawing it again at its old place. The twin is updated after the field so that it
    // follows the moved shape.
    redraw_selection(
        [&] {
            apply_field(kind, *record, field, v);
            UpdateMirror();
        },
        DrawSelection);
}

void open_dialog(region_kind kind, HWND dialog)
{
    const windowextra* record = filter_target();
    if (!record) return;
    // The anchor is the centre, so these are half extents; the absolute value makes a drag to the
    // left equal one to the right.
    const int16_t rx = static_cast<int16_t>(std::abs(selection.pointx - selection.anchorx));
    const int16_t ry = static_cast<int16_t>(std::abs(selection.pointy - selection.anchory));
    // Taken before the fields are written: each write moves the band through the
    // change handler.
    const int16_t xc = image_x_of(*record, selection.anchorx);
    const int16_t yc = image_y_of(*record, selection.anchory);
    const int16_t sx = image_distance_of(*record, rx);
    const int16_t sy = image_distance_of(*record, ry);
    SetDlgItemInt(dialog, ID_FIELD_X, static_cast<UINT>(xc), TRUE);
    SetDlgItemInt(dialog, ID_FIELD_Y, static_cast<UINT>(yc), TRUE);
    if (kind == region_kind::rectangle) {
        SetDlgItemInt(dialog, ID_FIELD_SX, static_cast<UINT>(sx), TRUE);
        SetDlgItemInt(dialog, ID_FIELD_SY, static_cast<UINT>(sy), TRUE);
    } else {
        // The larger extent becomes the radius: 30 across and 40 down give 40, not the diagonal of
        // 50.
        SetDlgItemInt(dialog, ID_FIELD_SX, static_cast<UINT>(std::max(sx, sy)), TRUE);
    }
    const region_memory& memory = memory_of(kind);
    char text[TEXT_BUFFER_SIZE];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(memory.factor));
    SetDlgItemText(dialog, ID_FACTOR, text);
    CheckDlgButton(dialog, ID_OUTSIDE, static_cast<UINT>(memory.outside));
}

void spin(region_kind kind, HWND dialog, HWND bar, int code)
{
    const windowextra* record = filter_target();
    if (!record) return;
    // Each spin bar's control id must be one above the id of its field.
    const int field = GetDlgCtrlID(bar) - 1;
    int32_t cap = MAX_REGION_SIZE;
    // Centre positions are capped at the shown size of the image, while the radii keep the general
    // cap.
    if (field == ID_FIELD_X) cap = shown_width(*record);
    if (field == ID_FIELD_Y) cap = shown_height(*record);
    const int32_t v = region_spin(field_number(dialog, field), code, cap);
    show_spun_value(dialog, bar, field, v);
    move_band(kind, field, v);
}

// The refusal texts of one kind of region. A circle has no text for the y radius, since that check
// is skipped for it.
struct region_checks {
    const char* x_message;
    const char* y_message;
    const char* sx_message;
    const char* sy_message;
};

bool in_range(HWND dialog, int id, int16_t low, int16_t high, int16_t& value, const char* message)
{
    // Both limits are accepted. The field is read first because the comparisons use the number it
    // stores in value.
    if (field_signed(dialog, id, value) && value >= low && value <= high) return true;
    refuse_entry(dialog, message);
    return false;
}

// Checks every entry before changing anything, so a refused one leaves both the remembered
// settings and the spectrum as they were.
void apply(region_kind kind, HWND dialog)
{
    windowextra* record = filter_target();
    if (!record || !record->freqdata) return;
    const region_checks checks =
        kind == region_kind::rectangle
            ? region_checks{"Invalid X position for center of rectangle.", "Invalid Y position for center of rectangle.",
                            "Invalid X radius for rectangle.", "Invalid Y radius for rectangle."}
            : region_checks{"Invalid X position for center of circle.", "Invalid Y position for center of circle.",
                            "Invalid radius for circle.", nullptr};
    int16_t xc = 0, yc = 0, sx = 0, sy = 0;
    // Positions count from 1 here: with a shown width of 256, both 0 and 257 are refused.
    if (!in_range(dialog, ID_FIELD_X, 1, shown_width(*record), xc, checks.x_message)) return;
    if (!in_range(dialog, ID_FIELD_Y, 1, shown_height(*record), yc, checks.y_message)) return;
    if (!in_range(dialog, ID_FIELD_SX, 1, MAX_REGION_SIZE, sx, checks.sx_message)) return;
    if (kind == region_kind::rectangle && !in_range(dialog, ID_FIELD_SY, 1, MAX_REGION_SIZE, sy, checks.sy_message))
        return;
    char text[TEXT_BUFFER_SIZE];
    field_text(dialog, ID_FACTOR, text, sizeof text);
    float factor = 0.0f;
    if (!scan_float(text, factor)) return refuse_entry(dialog, "Invalid multiply factor.");

    region_memory& memory = memory_of(kind);
    memory.outside = IsDlgButtonChecked(dialog, ID_OUTSIDE) ? 1 : 0;
    memory.factor = factor;
    int16_t flags = memory.outside ? frequency::FILTER_OUTSIDE : 0;
    // The twin comes from the selection, not from a field, so the mirror flag is worked out anew
    // on each OK and is not remembered.
    if (selection.mirrorx != -1) flags = static_cast<int16_t>(flags + frequency::FILTER_MIRROR);

    // Has to precede the filter, which changes the frequency data in place.
    remember_before_filter(program.activeimage, *record->freqdata);
    // Centre and radii become corners: centre 100, 80 with radii 30 and 20 gives 70, 60 to 130,
    // 100. They are not clamped here, so centre 10 with radius 30 passes a corner of -20.
    if (kind == region_kind::rectangle)
        frequency::rectfilter_edged(*record->freqdata, static_cast<int16_t>(xc - sx), static_cast<int16_t>(yc - sy),
                         static_cast<int16_t>(xc + sx), static_cast<int16_t>(yc + sy), factor, flags, filter_edge());
    else
        frequency::circlefilter_edged(*record->freqdata, xc, yc, 0, sx, factor, flags, filter_edge());
    finish_filter(dialog, *record);
}

BOOL region_dialog(region_kind kind, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The result is FALSE for handled messages too; for WM_INITDIALOG that tells Windows not to
    // set the default focus itself.
    if (answer_common_dialog_message(dialog, message)) return FALSE;
    switch (message) {
    case WM_INITDIALOG:
        open_dialog(kind, dialog);
        break;
    case WM_COMMAND: {
        const int id = static_cast<int>(wParam);
        // The notification code sits in the high word of lParam and the id in wParam, the 16-bit
        // Windows packing. EN_CHANGE also arrives when the program writes a field, so filling the
        // dialog moves the band as typing does.
        if (HIWORD(lParam) == EN_CHANGE &&
            (id == ID_FIELD_X || id == ID_FIELD_Y || id == ID_FIELD_SX ||
             (kind == region_kind::rectangle && id == ID_FIELD_SY))) {
            move_band(kind, id, field_number(dialog, id));
        } else if (id == IDOK) {
            apply(kind, dialog);
        } else if (id == IDCANCEL) {
            EndDialog(dialog, 0);
        }
        break;
    }
    case WM_VSCROLL:
        // In the same packing the high word of lParam carries the scroll bar's handle and wParam
        // the scroll code.
        spin(kind, dialog, static_cast<HWND>(HIWORD(lParam)), static_cast<int>(wParam));
        break;
    default:
        break;
    }
    return FALSE;
}

}  // namespace

BOOL CALLBACK RectFilterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return region_dialog(region_kind::rectangle, dialog, message, wParam, lParam);
}

BOOL CALLBACK CircleFilterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return region_dialog(region_kind::circle, dialog, message, wParam, lParam);
}

}  // namespace planespec
