// BVLSTATICWNDPROC: the BvlStatic window procedure. It paints the kinds of
// static_paint.h itself, keeps the bitmap of a bitmap static, repaints at once when
// the caption changes, and hands everything else to the platform static.
#include "bevelctl_state.h"
#include "caption_number.h"
#include "static_paint.h"

namespace bevelctl {

namespace {

void load_bitmap(HWND hWnd)
{
    char caption[128] = {};
    GetWindowText(hWnd, caption, sizeof caption);
    const WORD number = static_cast<WORD>(caption_number(caption));
    // Number 0 names no resource at all.
    const HBITMAP bitmap = number ? LoadBitmap(GetWindowWord(hWnd, GWW_HINSTANCE), MAKEINTRESOURCE(number)) : 0;
    SetWindowWord(hWnd, static_bitmap_word(), bitmap);
}

void delete_bitmap(HWND hWnd)
{
    if (HBITMAP bitmap = GetWindowWord(hWnd, static_bitmap_word())) DeleteObject(bitmap);
    SetWindowWord(hWnd, static_bitmap_word(), 0);
}

void paint(HWND hWnd, StaticKind kind)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hWnd, &ps);
    switch (kind) {
    case StaticKind::panel: paint_panel(hWnd, hdc); break;
    case StaticKind::frame: paint_frame(hWnd, hdc); break;
    case StaticKind::bitmap: paint_bitmap(hWnd, hdc); break;
    case StaticKind::label: paint_label(hWnd, hdc); break;
    case StaticKind::id_frame: paint_id_frame(hWnd, hdc); break;
    case StaticKind::horizontal_line: paint_line(hWnd, hdc, true); break;
    case StaticKind::vertical_line: paint_line(hWnd, hdc, false); break;
    case StaticKind::platform: break;
    }
    EndPaint(hWnd, &ps);
    // A panel tells its parent each time it has painted, so that the parent can
    // draw over it.
    if (kind == StaticKind::panel)
        PostMessage(GetParent(hWnd), WM_COMMAND, static_cast<WPARAM>(GetWindowWord(hWnd, GWW_ID)), 0);
}

}  // namespace

LRESULT BVLSTATICWNDPROC(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    const StaticKind kind = static_kind(static_cast<DWORD>(GetWindowLong(hWnd, GWL_STYLE)));
    switch (Msg) {
    case WM_CREATE:
        if (kind == StaticKind::bitmap) load_bitmap(hWnd);
        break;
    case WM_DESTROY:
        if (kind == StaticKind::bitmap) delete_bitmap(hWnd);
        break;
    case WM_SETTEXT:
        CallWindowProc(OldStaticProc, hWnd, Msg, wParam, lParam);
        InvalidateRect(hWnd, nullptr, FALSE);
        UpdateWindow(hWnd);
        return 0;
    case WM_PAINT:
        if (kind == StaticKind::platform) break;
        paint(hWnd, kind);
        return 0;
    default: break;
    }
    return CallWindowProc(OldStaticProc, hWnd, Msg, wParam, lParam);
}

}  // namespace bevelctl
