// The image window: its record, focus and menu bookkeeping, the zoomed paint,
// the scroll bars and scrolling. The mouse belongs to selection.cpp.
#include <algorithm>

#include "planespec.h"
#include "planespec/resource_ids.h"
#include "fourier_tools.h"
#include "zoom.h"

namespace planespec {

namespace {

void set_focus_bookkeeping(HWND hwnd, windowextra& record)
{
    CheckZoomItem(program.currentzoom, MF_UNCHECKED);
    program.activeimage = hwnd;
    CheckZoomItem(record.zoom, MF_CHECKED);
    program.currentzoom = record.zoom;
    update_tool_items();
    SendMessage(hwnd, WM_QUERYNEWPALETTE, 0, 0);
}

void destroy_window_record(HWND hwnd)
{
    --program.imagecount;
    windowextra* record = record_of(hwnd);
    if (program.imagecount == 0) {
        program.activeimage = 0;
        EnableMenuItem(program.mainmenu, CMD_SAVE, MF_BYCOMMAND | MF_GRAYED);
        EnableMenuItem(program.mainmenu, CMD_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        EnableMenuItem(program.mainmenu, CMD_EXPORT, MF_BYCOMMAND | MF_GRAYED);
        if (record) CheckZoomItem(record->zoom, MF_UNCHECKED);
    } else if (program.activeimage == hwnd) {
        // The next window's activation names the new active window; until then no
        // command may reach a record that is gone.
        program.activeimage = 0;
    }
    forget_window_tools(hwnd);
    delete record;
    SetWindowLongPtr(hwnd, 0, 0);
    update_tool_items();
}

void paint_icon(HWND hwnd, const windowextra& record)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT client{};
    GetClientRect(hwnd, &client);
    if (record.image) DrawIconPicture(record.image.get(), hdc, client);
    EndPaint(hwnd, &ps);
}

void paint_zoomed(HWND hwnd, const windowextra& record)
{
    RECT update{};
    GetUpdateRect(hwnd, &update, FALSE);
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (record.image) {
        const paintrequest r = zoomed_paint_area(update, record.zoom, record.scrollx, record.scrolly,
                                                 record.image->width, record.image->height);
        DrawPicture(record.image.get(), hdc, r.x0, r.y0, r.w, r.h, record.zoom, r.dx, r.dy);
    } else {
        // No picture (it could not be rebuilt): the background shows.
        FillRect(hdc, &ps.rcPaint, program.imagebrush);
    }
    if (selection.mode != SELECT_NONE && selection.bandshown && hwnd == program.activeimage) {
        SetROP2(hdc, R2_NOT);
        DrawSelection(hdc);
    }
    EndPaint(hwnd, &ps);
}

void scroll(HWND hwnd, windowextra& record, int bar, int code, int thumb)
{
    const zoomfactors f = zoom_factors(record.zoom);
    int16_t minimum = 0, maximum = 0;
    GetScrollRange(hwnd, bar, &minimum, &maximum);
    int16_t& field = bar == SB_HORZ ? record.scrollx : record.scrolly;
    const int16_t old_position = field;
    const int16_t position = scroll_target(code, old_position, static_cast<int16_t>(maximum),
                                           static_cast<int16_t>(thumb));
    SetScrollPos(hwnd, bar, position, TRUE);
    const int32_t shift = image_to_client(old_position - position, f);
    if (bar == SB_HORZ)
        ScrollWindowEx(hwnd, shift, 0, nullptr, nullptr, 0, nullptr, SW_INVALIDATE);
    else
        ScrollWindowEx(hwnd, 0, shift, nullptr, nullptr, 0, nullptr, SW_INVALIDATE);
    field = position;
}

// Shows `bar` with its range and position when the picture's `extent` at the
// zoom overflows the client area along the bar, hides it otherwise; `client`
// is measured again once a shown bar takes its room. Returns the bar's maximum.
int16_t fit_scroll_bar(HWND hwnd, int bar, int16_t extent, zoomfactors f, int16_t position, RECT& client)
{
    const int16_t side = bar == SB_HORZ ? client.right : client.bottom;
    const int16_t maximum = scroll_maximum(extent, side, f);
    if (image_to_client(extent, f) > side) {
        ShowScrollBar(hwnd, bar, TRUE);
        GetClientRect(hwnd, &client);
        SetScrollRange(hwnd, bar, 0, maximum, FALSE);
        SetScrollPos(hwnd, bar, position, TRUE);
    } else {
        ShowScrollBar(hwnd, bar, FALSE);
    }
    return maximum;
}

}  // namespace

windowextra* record_of(HWND image_window)
{
    return reinterpret_cast<windowextra*>(GetWindowLongPtr(image_window, 0));
}

void UpdateScrollBars(HWND hwnd)
{
    // Showing or hiding a bar resizes the client area, whose WM_SIZE comes back here.
    static bool updating = false;
    windowextra* record = record_of(hwnd);
    if (!record || updating) return;
    updating = true;
    const zoomfactors f = zoom_factors(record->zoom);
    const int16_t W = record->image ? record->image->width : 0;
    const int16_t H = record->image ? record->image->height : 0;
    // Measured against the whole client area: bars shown for an earlier zoom
    // must not keep themselves (a picture that fits at 1:1 shows none).
    ShowScrollBar(hwnd, SB_BOTH, FALSE);
    RECT client{};
    GetClientRect(hwnd, &client);

    // The horizontal bar first: the vertical one is measured against what it leaves.
    const int16_t max_x = fit_scroll_bar(hwnd, SB_HORZ, W, f, record->scrollx, client);
    const int16_t max_y = fit_scroll_bar(hwnd, SB_VERT, H, f, record->scrolly, client);

    bool changed = false;
    if (record->scrollx > max_x) {
        record->scrollx = max_x;
        SetScrollPos(hwnd, SB_HORZ, max_x, TRUE);
        changed = true;
    }
    if (record->scrolly > max_y) {
        record->scrolly = max_y;
        SetScrollPos(hwnd, SB_VERT, max_y, TRUE);
        changed = true;
    }
    if (changed) InvalidateRect(hwnd, nullptr, FALSE);
    updating = false;
}

LRESULT CALLBACK ImageWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    windowextra* record = message == WM_CREATE ? nullptr : record_of(hwnd);
    switch (message) {
    case WM_CREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        const auto* mdi = static_cast<const MDICREATESTRUCT*>(create->lpCreateParams);
        SetWindowLongPtr(hwnd, 0, mdi ? mdi->lParam : 0);
        return 0;
    }
    case WM_SETFOCUS:
        if (record) set_focus_bookkeeping(hwnd, *record);
        return 0;
    case WM_CHILDACTIVATE:
        PostMessage(hwnd, WM_SETFOCUS, 0, 0);
        return DefMDIChildProc(hwnd, message, wParam, lParam);
    case WM_SIZE:
        if (wParam == 0 || wParam == 2) UpdateScrollBars(hwnd);
        return DefMDIChildProc(hwnd, message, wParam, lParam);
    case WM_CLOSE:
        SendMessage(program.clientwindow, WM_MDIDESTROY, static_cast<WPARAM>(hwnd), 0);
        return 0;
    case WM_DESTROY:
        destroy_window_record(hwnd);
        return 0;
    case WM_PAINT:
        if (!record) break;
        if (IsIconic(hwnd))
            paint_icon(hwnd, *record);
        else
            paint_zoomed(hwnd, *record);
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (record)
            scroll(hwnd, *record, message == WM_HSCROLL ? SB_HORZ : SB_VERT, static_cast<int>(wParam),
                   static_cast<int16_t>(LOWORD(lParam)));
        return 0;
    case WM_QUERYNEWPALETTE: {
        if (program.displaybits != 8 || !program.greypalette) return 0;
        HDC hdc = GetDC(hwnd);
        const int16_t changed = SelectGreyPalette(hdc, program.greypalette, GREY_PALETTE_REALISED);
        ReleaseDC(hwnd, hdc);
        if (changed != 0) InvalidateRect(hwnd, nullptr, FALSE);
        return changed;
    }
    case WM_TIMER:
        if (preview_timer(hwnd, wParam)) return 0;
        break;
    case WM_MOUSEMOVE: {
        const LRESULT result = selection_mouse(hwnd, message, lParam);
        if (!selection.leftdrag && !selection.rightdrag)
            show_value_under_cursor(hwnd, static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)));
        return result;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return selection_mouse(hwnd, message, lParam);
    default:
        break;
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}

}  // namespace planespec
