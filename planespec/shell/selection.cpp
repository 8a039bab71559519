// The mouse selection of a filter region over a spectrum window: the press
// anchors the shape, each move inverts the old band away and the new one in,
// the release hands the shape to the filter dialog of the armed mode.
#include <cmath>
#include <cstdlib>

#include "planespec.h"
#include "planespec/resource_ids.h"
#include "selection_geometry.h"
#include "fourier_tools.h"

namespace planespec {

namespace {

// Mouse messages drive one shared selection record: press fills it, move changes its free point
// and redraws the band, release opens the dialog and disarms it. The band is drawn by inverting
// pixels, so drawing an unchanged selection again restores what was underneath. Points and mode
// therefore have to stay as drawn until the band is off, and bandshown tells whether there is one.
// Coordinates are held in client pixels and go through image pixels to find the centre, the mirror
// point or an angle.
windowextra* active_record() { return program.activeimage ? record_of(program.activeimage) : nullptr; }

// The rectangle or ellipse reaching from the anchor to the pointer, drawn
// around the anchor and, once the selection has a mirror point, around it too.
void draw_centred_shapes(HDC hdc, BOOL (*shape)(HDC, int, int, int, int))
{
    // The anchor is the centre, so the pointer's distance counts both ways: anchor 100 and pointer
    // 130 give edges at 70 and 130.
    const int rx = std::abs(selection.pointx - selection.anchorx);
    const int ry = std::abs(selection.pointy - selection.anchory);
    shape(hdc, selection.anchorx - rx, selection.anchory - ry, selection.anchorx + rx, selection.anchory + ry);
    if (selection.mirrorx != -1)
        shape(hdc, selection.mirrorx - rx, selection.mirrory - ry, selection.mirrorx + rx, selection.mirrory + ry);
}

void press(HWND hwnd, windowextra& record, bool left, int16_t x, int16_t y)
{
    const int16_t W = shown_width(record);
    const int16_t H = shown_height(record);
    if (left) {
        selection.leftdrag = 1;
        // A fan keeps the pressed point, because its first edge runs through it. The other shapes
        // are centred on the zero frequency, element W / 2 - 1, which is column 127 of 256.
        if (selection.mode == SELECT_FAN) {
            selection.anchorx = selection.pointx = x;
            selection.anchory = selection.pointy = y;
        } else {
            selection.anchorx = selection.pointx = client_x_of(record, static_cast<int16_t>(W / 2 - 1));
            selection.anchory = selection.pointy = client_y_of(record, static_cast<int16_t>(H / 2 - 1));
        }
        selection.mirrorx = selection.mirrory = -1;
    } else {
        selection.rightdrag = 1;
        selection.anchorx = selection.pointx = x;
        selection.anchory = selection.pointy = y;
        // The twin is the point mirrored through the picture's centre.
        selection.mirrorx = client_x_of(record, static_cast<int16_t>(W - 1 - image_x_of(record, x)));
        // The subtraction is done in image pixels and converted back, so scrolling and zoom are
        // allowed for: with H at 256, row 100 pairs with row 155.
        selection.mirrory = client_y_of(record, static_cast<int16_t>(H - 1 - image_y_of(record, y)));
    }
    selection.bandshown = 0;  // nothing is drawn at the press
    SetCapture(hwnd);
}

void move(HWND hwnd, int16_t x, int16_t y)
{
    HDC hdc = GetDC(hwnd);
    SetROP2(hdc, R2_NOT);
    // The old band has to go before the points change, or a different shape would be inverted and
    // the old one would stay on screen.
    if (selection.bandshown) DrawSelection(hdc);
    selection.pointx = x;
    selection.pointy = y;
    // The larger offset is copied to the other axis, sign included: 30 and -10 become 30 and 30.
    // The drawing uses absolute distances, so the sign does not alter the circle.
    if (selection.mode == SELECT_CIRCLE) {
        const int dx = selection.pointx - selection.anchorx;
        const int dy = selection.pointy - selection.anchory;
        if (std::abs(dx) > std::abs(dy))
            selection.pointy = static_cast<int16_t>(selection.anchory + dx);
        else
            selection.pointx = static_cast<int16_t>(selection.anchorx + dy);
    }
    DrawSelection(hdc);
    selection.bandshown = 1;
    ReleaseDC(hwnd, hdc);
    preview_selection_changed(hwnd);
}

void release(HWND hwnd)
{
    // DialogBox runs its own message loop, so the drag ends first; a move arriving meanwhile then
    // leaves the selection alone.
    selection.leftdrag = selection.rightdrag = 0;
    ReleaseCapture();

    int result = 0;
    switch (selection.mode) {
    case SELECT_RECTANGLE:
        result = DialogBox(program.appinstance, MAKEINTRESOURCE(RECTANGLE_DIALOG), program.framewindow,
                           RectFilterDlgProc);
        break;
    case SELECT_CIRCLE:
        result = DialogBox(program.appinstance, MAKEINTRESOURCE(CIRCLE_DIALOG), program.framewindow,
                           CircleFilterDlgProc);
        break;
    case SELECT_FAN:
        result = DialogBox(program.appinstance, MAKEINTRESOURCE(FAN_DIALOG), program.framewindow, FanFilterDlgProc);
        break;
    default:
        break;
    }
    // After OK the whole window is repainted without the band; otherwise take
    // it off where the dialog left it.
    if (result != 1 && selection.bandshown) invert_selection(hwnd);
    if (result != 1) preview_show_unfiltered(hwnd, false);
    // The mode is cleared after the inversion because DrawSelection picks the shape by it; cleared
    // earlier, the band would stay on screen.
    selection.mode = SELECT_NONE;
    selection.bandshown = 0;
    SetWindowText(program.statusbar, "");
}

}  // namespace

LRESULT selection_mouse(HWND hwnd, UINT message, LPARAM lParam)
{
    // The capture set by press also delivers positions left of or above the window; the signed
    // cast turns 0xFFF6 into -10.
    const int16_t x = static_cast<int16_t>(LOWORD(lParam));
    const int16_t y = static_cast<int16_t>(HIWORD(lParam));
    const bool dragging = selection.leftdrag || selection.rightdrag;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        if (dragging) return 0;
        if (hwnd != program.activeimage)
            SendMessage(program.clientwindow, WM_MDIACTIVATE, static_cast<WPARAM>(hwnd), 0);
        windowextra* record = record_of(hwnd);
        // A click without an armed mode or without frequency data only activates the window, and
        // an armed mode stays armed.
        if (selection.mode == SELECT_NONE || !record || !record->freqdata) return 0;
        // The dialogs and the band work on the active window: make sure it is this one.
        program.activeimage = hwnd;
        press(hwnd, *record, message == WM_LBUTTONDOWN, x, y);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (dragging) move(hwnd, x, y);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        if (dragging) release(hwnd);
        return 0;
    default:
        return 0;
    }
}

void invert_selection(HWND hwnd)
{
    // GetDC with a null window would give the whole screen.
    if (!hwnd) return;
    HDC hdc = GetDC(hwnd);
    SetROP2(hdc, R2_NOT);
    DrawSelection(hdc);
    ReleaseDC(hwnd, hdc);
}

void DrawSelection(HDC hdc)
{
    switch (selection.mode) {
    case SELECT_RECTANGLE:
        draw_centred_shapes(hdc, Rectangle);
        break;
    case SELECT_CIRCLE:
        draw_centred_shapes(hdc, Ellipse);
        break;
    case SELECT_FAN:
        DrawFan(hdc);
        break;
    default:
        break;
    }
}

// Works from the active window's record, not from the window behind hdc, so the two have to match.
void DrawFan(HDC hdc)
{
    const windowextra* record = active_record();
    if (!record || !record->freqdata) return;
    const int16_t W = record->freqdata->width;
    const int16_t H = record->freqdata->height;
    const int16_t cx = static_cast<int16_t>(W / 2);
    const int16_t cy = static_cast<int16_t>(H / 2);

    // Angles are taken in image pixels; the wedges are drawn in client pixels.
    const int16_t ax = image_x_of(*record, selection.anchorx);
    const int16_t ay = image_y_of(*record, selection.anchory);
    const int16_t px = image_x_of(*record, selection.pointx);
    const int16_t py = image_y_of(*record, selection.pointy);
    const float a1 = frequency::fanangle(static_cast<int16_t>(ax - cx), static_cast<int16_t>(ay - cy));
    const float a2 = frequency::fanangle(static_cast<int16_t>(px - cx), static_cast<int16_t>(py - cy));
    // The edge directions are stretched to about 1000 client pixels and truncated: an angle of 0.5
    // gives (877, 479).
    const int u1x = static_cast<int>(std::trunc(std::cos(a1) * 1000.0));
    const int u1y = static_cast<int>(std::trunc(std::sin(a1) * 1000.0));
    int u2x = static_cast<int>(std::trunc(std::cos(a2) * 1000.0));
    int u2y = static_cast<int>(std::trunc(std::sin(a2) * 1000.0));
    // With anchor and pointer on opposite sides of the centre column, such as ax 100 and px 150
    // around cx 128, the second edge is reversed. Since wedge_b negates both edges, this decides
    // which opposite pair of sectors is drawn.
    if ((ax < cx) != (px < cx)) {
        u2x = -u2x;
        u2y = -u2y;
    }
    const int16_t apex_x = client_x_of(*record, static_cast<int16_t>(cx - 1));
    const int16_t apex_y = client_y_of(*record, static_cast<int16_t>(cy - 1));
    auto corner = [](int base, int offset) { return static_cast<int16_t>(base + offset); };
    const POINT wedge_a[3] = {{apex_x, apex_y}, {corner(apex_x, u1x), corner(apex_y, u1y)},
                              {corner(apex_x, u2x), corner(apex_y, u2y)}};
    const POINT wedge_b[3] = {{apex_x, apex_y}, {corner(apex_x, -u1x), corner(apex_y, -u1y)},
                              {corner(apex_x, -u2x), corner(apex_y, -u2y)}};
    Polygon(hdc, wedge_a, 3);
    Polygon(hdc, wedge_b, 3);
}

// Works the twin out again from the anchor with the formula press uses, under the current scroll
// origin and zoom. A selection without a twin keeps its -1.
void UpdateMirror()
{
    const windowextra* record = active_record();
    if (selection.mirrorx == -1 || !record) return;
    selection.mirrorx = client_x_of(*record, static_cast<int16_t>(shown_width(*record) - 1 -
                                                                  image_x_of(*record, selection.anchorx)));
    selection.mirrory = client_y_of(*record, static_cast<int16_t>(shown_height(*record) - 1 -
                                                                  image_y_of(*record, selection.anchory)));
}

}  // namespace planespec
