// The fan filter dialog (two angles through the spectrum's centre, moved only
// with the spin arrows) and the value filter dialog (a percentage of the
// magnitude range below which coefficients are removed).
#include <cmath>
#include <cstdio>

#include "filter_dialog_common.h"
#include "filter_values.h"
#include "planespec/resource_ids.h"
#include "selection_geometry.h"

namespace planespec {

namespace {

// Lets the user adjust and apply two spectrum filters by number. For the fan, the selection's two
// points supply the angles shown, a spin arrow moves one point and redraws the band, and OK reads
// the fields again and filters. For the value filter, one percentage is read and checked. Both
// apply paths keep the accepted entries in remembered, save the spectrum for undo, change it in
// place and let finish_filter rebuild the picture and close the dialog.
constexpr double DEGREES_TO_RADIANS = 0.0174532925199433;

// The anchor and the drag point in image pixels.
struct fan_points {
    int16_t x0, y0, x1, y1;
};

fan_points fan_points_of(const windowextra& record)
{
    return {image_x_of(record, selection.anchorx), image_y_of(record, selection.anchory),
            image_x_of(record, selection.pointx), image_y_of(record, selection.pointy)};
}

void show_angle(HWND dialog, int id, const frequency::fftdata2D& data, int16_t x, int16_t y)
{
    char text[TEXT_BUFFER_SIZE];
    // The angle is measured from the centre: at width and height 256, the point (200, 128) becomes
    // the offset (72, 0).
    const double degrees = fan_degrees(static_cast<int16_t>(x - data.width / 2), static_cast<int16_t>(y - data.height / 2));
    std::snprintf(text, sizeof text, "%.2f", degrees);
    SetDlgItemText(dialog, id, text);
}

void open_fan(HWND dialog)
{
    const windowextra* record = filter_target();
    if (!record || !record->freqdata) return;
    const fan_points p = fan_points_of(*record);
    show_angle(dialog, ID_FIELD_X, *record->freqdata, p.x0, p.y0);
    show_angle(dialog, ID_FIELD_Y, *record->freqdata, p.x1, p.y1);
    char text[TEXT_BUFFER_SIZE];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(remembered.fan.factor));
    SetDlgItemText(dialog, ID_FACTOR, text);
    CheckDlgButton(dialog, ID_OUTSIDE, static_cast<UINT>(remembered.fan.outside));
}

void spin_fan(HWND dialog, HWND bar, int code)
{
    const windowextra* record = filter_target();
    if (!record || !record->freqdata) return;
    // Each spin arrow's control id must be one above the id of the field it steps.
    const int field = GetDlgCtrlID(bar) - 1;
    char text[TEXT_BUFFER_SIZE];
    field_text(dialog, field, text, sizeof text);
    float typed = 0.0f;
    if (!scan_float(text, typed)) return;
    // Written as a negated comparison so that NaN is refused too; the cast to 16 bits below needs
    // a value in range.
    if (!(std::fabs(typed) < 32768.0f)) return;  // no whole 16-bit angle
    // The fraction is dropped before stepping: 45.70 stepped up gives 46.
    const int16_t a = fan_spin(static_cast<int16_t>(std::trunc(typed)), code);

    const frequency::fftdata2D& data = *record->freqdata;
    const fan_points p = fan_points_of(*record);
    // Settled from both points before either moves. With -1 the moved point is mirrored through
    // the centre.
    const int sign = fan_opposite_sides(p.x0, p.x1, data.width) ? -1 : 1;
    // The band is drawn by inverting pixels, so the old one must be erased at its old coordinates.
    // The selection may therefore change only inside this callback, between the two drawings.
    redraw_selection(
        [&] {
            int16_t x = 0, y = 0;
            fan_point(a, sign, data.width, data.height, x, y);
            if (field == ID_FIELD_X) {
                selection.anchorx = client_x_of(*record, x);
                selection.anchory = client_y_of(*record, y);
            } else {
                selection.pointx = client_x_of(*record, x);
                selection.pointy = client_y_of(*record, y);
            }
        },
        DrawFan);
    show_spun_value(dialog, bar, field, a);
}

bool scan_field(HWND dialog, int id, float& value, const char* message)
{
    char text[TEXT_BUFFER_SIZE];
    field_text(dialog, id, text, sizeof text);
    if (scan_float(text, value)) return true;
    refuse_entry(dialog, message);
    return false;
}

// All three fields are read before anything is stored, so a refused entry leaves the dialog open
// and the remembered values and spectrum unchanged.
void apply_fan(HWND dialog)
{
    windowextra* record = filter_target();
    if (!record || !record->freqdata) return;
    float first = 0.0f, second = 0.0f, factor = 0.0f;
    if (!scan_field(dialog, ID_FIELD_X, first, "Invalid initial angle.")) return;
    if (!scan_field(dialog, ID_FIELD_Y, second, "Invalid final angle.")) return;
    if (!scan_field(dialog, ID_FACTOR, factor, "Invalid multiply factor.")) return;
    const int16_t outside = IsDlgButtonChecked(dialog, ID_OUTSIDE) ? 1 : 0;
    // Typed angles are folded before conversion: 300 becomes -60 degrees, about -1.047 radians.
    const auto theta1 = static_cast<float>(fan_fold_degrees(first) * DEGREES_TO_RADIANS);
    const auto theta2 = static_cast<float>(fan_fold_degrees(second) * DEGREES_TO_RADIANS);
    remembered.fan.factor = factor;
    remembered.fan.outside = outside;
    const fan_points p = fan_points_of(*record);
    int16_t flags = outside;
    // A folded angle no longer tells on which side of the centre its point lies. When the points
    // lie on opposite sides the lowest flag is inverted, so an unchecked box passes 1 and a
    // checked one 0. The sides come from the selection, not from the typed angles.
    if (fan_opposite_sides(p.x0, p.x1, record->freqdata->width)) flags = static_cast<int16_t>(flags ^ 1);
    // Must precede the filter, which overwrites the coefficients that undo needs.
    remember_before_filter(program.activeimage, *record->freqdata);
    record->freqdata->fanfilter(theta1, theta2, factor, flags);
    finish_filter(dialog, *record);
}

void open_value(HWND dialog)
{
    char text[TEXT_BUFFER_SIZE];
    std::snprintf(text, sizeof text, "%.3lf", remembered.percent);
    SetDlgItemText(dialog, ID_FIELD_X, text);
}

// A refused text or range returns early with the dialog still open and the earlier percentage
// kept.
void apply_value(HWND dialog)
{
    windowextra* record = filter_target();
    if (!record || !record->freqdata) return;
    char text[TEXT_BUFFER_SIZE];
    field_text(dialog, ID_FIELD_X, text, sizeof text);
    double percent = 0.0;
    if (!scan_double(text, percent)) return refuse_entry(dialog, "Invalid value.");
    // The negated form refuses NaN as well as numbers outside the range; 0 and 100 themselves
    // pass.
    if (!(percent >= 0.0 && percent <= 100.0)) return refuse_entry(dialog, "Invalid value.\nMust be from 0.0 to 100.0 !");
    remembered.percent = percent;
    show_wait_cursor();
    remember_before_filter(program.activeimage, *record->freqdata);
    record->freqdata->valuefilter(percent);
    finish_filter(dialog, *record);
}

}  // namespace

BOOL CALLBACK FanFilterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (answer_common_dialog_message(dialog, message)) return FALSE;
    switch (message) {
    case WM_INITDIALOG:
        open_fan(dialog);
        break;
    case WM_COMMAND:
        if (wParam == IDOK) apply_fan(dialog);
        else if (wParam == IDCANCEL) EndDialog(dialog, 0);
        break;
    // The scroll code arrives in wParam and the arrow's window handle in the high word of lParam.
    case WM_VSCROLL: spin_fan(dialog, static_cast<HWND>(HIWORD(lParam)), static_cast<int>(wParam)); break;
    default: break;
    }
    return FALSE;
}

BOOL CALLBACK ValueFilterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (answer_common_dialog_message(dialog, message)) return FALSE;
    switch (message) {
    case WM_INITDIALOG:
        open_value(dialog);
        break;
    case WM_COMMAND:
        if (wParam == IDOK) apply_value(dialog);
        else if (wParam == IDCANCEL) EndDialog(dialog, 0);
        break;
    default: break;
    }
    return FALSE;
}

}  // namespace planespec
