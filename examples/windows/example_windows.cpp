// A small program of overlapping windows: a main window with a painted pattern
// and text in the programs' fonts, a scrolled view (arrow keys or the mouse
// wheel of a scroll bar later), and an inverted rubber band that follows a drag
// with the left button. Run it in a window with build/default/bin/example_windows.
#include <cstdio>

#include "platform/windows.h"

namespace {

HINSTANCE instance;
// The fixed corner of the drag and the corner last drawn, in client coordinates of the main
// window. While dragging is true the band on screen matches them, so erase the band before
// changing either.
POINT band_anchor, band_point;
bool dragging = false;
int scroll_y = 0;

// Inverts the outline of the band, so a second call with the same two points puts the pixels back:
// one function both draws and erases. The DC from GetDC starts with default attributes, so the
// mode and brush are set on each call.
void draw_band(HWND hwnd)
{
    HDC dc = GetDC(hwnd);
    SetROP2(dc, R2_NOT);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, band_anchor.x, band_anchor.y, band_point.x, band_point.y);
    ReleaseDC(hwnd, dc);
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        for (int i = 0; i < 8; ++i) {
            HBRUSH b = CreateSolidBrush(RGB(i * 32, 128, 255 - i * 32));
            // Neighbouring stripes compute their shared edge by the same formula, so rounding
            // leaves no gap: at a width of 100 the first two span 0 to 12 and 12 to 25.
            RECT stripe{static_cast<int16_t>(r.right * i / 8), 0, static_cast<int16_t>(r.right * (i + 1) / 8),
                        static_cast<int16_t>(r.bottom / 3)};
            FillRect(dc, &stripe, b);
            DeleteObject(b);
        }
        HFONT font = CreateFont(-20, 0, 0, 0, 700, 0, 0, 0, DEFAULT_CHARSET, OUT_DEVICE_PRECIS, 0, PROOF_QUALITY, 0,
                                "Arial");
        HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        TextOut(dc, 12, r.bottom / 3 + 8, "Lumira windows: drag with the left button", 41);
        // A font must not be deleted while a DC has it selected.
        SelectObject(dc, old);
        DeleteObject(font);
        // Painting has wiped the band inside the update region; without this the next draw_band
        // would draw there instead of erasing.
        if (dragging) {
            SetROP2(dc, R2_NOT);
            SelectObject(dc, GetStockObject(NULL_BRUSH));
            Rectangle(dc, band_anchor.x, band_anchor.y, band_point.x, band_point.y);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
        dragging = true;
        band_anchor = band_point = MAKEPOINT(lParam);
        // Keeps moves and the button release coming here when the pointer leaves the window.
        SetCapture(hwnd);
        draw_band(hwnd);
        return 0;
    case WM_MOUSEMOVE:
        if (dragging) {
            draw_band(hwnd);
            band_point = MAKEPOINT(lParam);
            draw_band(hwnd);
        }
        return 0;
    case WM_LBUTTONUP:
        if (dragging) {
            draw_band(hwnd);
            dragging = false;
            ReleaseCapture();
        }
        return 0;
    case WM_DESTROY:
        // Ends the loop in WinMain: GetMessage returns 0 for the quit message, whose wParam is
        // this 0.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK ViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        for (int line = ps.rcPaint.top / 16; line <= ps.rcPaint.bottom / 16; ++line) {
            char text[48];
            int n = std::snprintf(text, sizeof text, "line %d of the scrolled view", line + scroll_y / 16);
            TextOut(dc, 4, line * 16 - scroll_y % 16, text, n);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_DOWN || wParam == VK_UP) {
            int step = wParam == VK_DOWN ? 16 : -16;
            if (scroll_y + step < 0) return 0;
            scroll_y += step;
            // Shifts the pixels already there and invalidates the uncovered strip, which WM_PAINT
            // fills using the new scroll_y.
            ScrollWindowEx(hwnd, 0, -step, nullptr, nullptr, 0, nullptr, SW_INVALIDATE | SW_ERASE);
        }
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int show)
{
    instance = hInstance;
    WNDCLASS wc{};
    wc.lpfnWndProc = MainProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(0, IDC_CROSS);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = "ExampleMain";
    RegisterClass(&wc);
    // The second class reuses wc, so fields not set again keep their values from the first.
    wc.lpfnWndProc = ViewProc;
    wc.hCursor = LoadCursor(0, IDC_IBEAM);
    wc.hbrBackground = GetStockObject(LTGRAY_BRUSH);
    wc.lpszClassName = "ExampleView";
    RegisterClass(&wc);

    HWND main = CreateWindow("ExampleMain", "Lumira windows", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                             0, CW_USEDEFAULT, 0, 0, 0, hInstance, nullptr);
    RECT r;
    GetClientRect(main, &r);
    CreateWindow("ExampleView", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 20, r.bottom / 2, r.right / 2, r.bottom / 2 - 20,
                 main, (HMENU)1, hInstance, nullptr);
    CreateWindow("ExampleView", "Overlapping", WS_POPUP | WS_CAPTION | WS_VISIBLE, r.right / 2, r.bottom / 2 - 40,
                 r.right / 3, r.bottom / 3, main, 0, hInstance, nullptr);
    ShowWindow(main, show);
    UpdateWindow(main);

    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}
