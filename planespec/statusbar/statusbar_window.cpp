// The "BVL_STATUSBAR" class: registration, making and placing bars, and the
// window procedure. A bar keeps its text in its record only and draws a new
// text at once, since the program's long operations let no message through.
#include <cstring>
#include <memory>

#include "statusbar.h"

namespace planespec {

// Keeps each bar's state in a heap record whose pointer sits in the window's extra bytes, and
// lists the bars in a shared slot array. CreateStatusBar builds the record and passes it through
// CreateWindow to WM_CREATE, which stores it; WM_DESTROY frees it. The class must be registered
// before a bar is created. LayoutStatusBars walks the slots to move the bars of one parent, while
// text and paint messages reach the record through record_of.
void paint_statusbar(HWND hwnd, swindowextra& record);  // statusbar_paint.cpp

namespace {

// A slot's index is the bar's creation order. Destroying a bar zeroes its slot but does not lower
// made_count, so slots are not reused until reset_statusbars.
HWND statusbars[MAX_STATUSBARS] = {};
int made_count = 0;

swindowextra* record_of(HWND hwnd) { return reinterpret_cast<swindowextra*>(GetWindowLongPtr(hwnd, 0)); }

// Null and empty text are both stored as null. The old copy is freed first, so `text` must not
// point into it.
void replace_text(swindowextra& record, const char* text)
{
    delete[] record.text;
    record.text = nullptr;
    if (text && *text) {
        const std::size_t length = std::strlen(text);
        record.text = new char[length + 1];
        std::memcpy(record.text, text, length + 1);
    }
}

// `size` counts the terminator: with size 5, "Ready" is copied as "Read" and 4 is returned. A null
// buffer or size 0 writes nothing.
LRESULT copy_text_out(const swindowextra& record, WPARAM size, LPARAM buffer)
{
    char* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0) return 0;
    const char* text = record.text ? record.text : "";
    std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(size) - 1) length = static_cast<std::size_t>(size) - 1;
    std::memcpy(out, text, length);
    out[length] = '\0';
    return static_cast<LRESULT>(length);
}

}  // namespace

int statusbar_count() { return made_count; }

HWND statusbar_slot(int index) { return index >= 0 && index < made_count ? statusbars[index] : 0; }

// Forgets the bars without destroying their windows; each window still owns its record and frees
// it in WM_DESTROY.
void reset_statusbars()
{
    for (HWND& slot : statusbars) slot = 0;
    made_count = 0;
}

BOOL RegisterStatusBarClass(HINSTANCE instance)
{
    for (HWND& slot : statusbars) slot = 0;
    WNDCLASS wc{};
    wc.style = 0;
    wc.lpfnWndProc = StatusBarWndProc;
    wc.cbClsExtra = 0;
    // Room for exactly one pointer, at offset 0, where record_of reads it.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hIcon = 0;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = STATUSBAR_CLASS;
    return RegisterClass(&wc) != 0;
}

// Returns 0 when all slots are used or the window cannot be made. In a parent client of 640 x 400,
// left 0, right 50 and height 20 give a bar at (0, 380), 320 wide.
HWND CreateStatusBar(HINSTANCE instance, HWND parent, int16_t left, int16_t right, int16_t height, int16_t align)
{
    if (made_count >= MAX_STATUSBARS) return 0;
    auto record = std::make_unique<swindowextra>();
    record->barheight = height;
    record->leftpercent = left;
    record->rightpercent = right;
    record->align = align;
    record->index = static_cast<int16_t>(made_count);
    record->parent = parent;

    RECT client{};
    GetClientRect(parent, &client);
    const RECT place = status_bar_placement(client, left, right, height);
    HWND bar = CreateWindow(STATUSBAR_CLASS, "", WS_CHILD | WS_VISIBLE, place.left, place.top,
                            place.right - place.left, height, parent, 0, instance, record.get());
    if (!bar) return 0;  // the record goes with the unique_ptr
    record.release();    // the window owns it from WM_CREATE on
    statusbars[made_count++] = bar;
    return bar;
}

void LayoutStatusBars(HWND parent, HWND client)
{
    RECT area{};
    GetClientRect(parent, &area);
    int tallest = 0;
    for (int i = 0; i < made_count; ++i) {
        HWND bar = statusbars[i];
        if (!bar) continue;
        swindowextra* record = record_of(bar);
        // Bars of all parents share the array, so those of other parents are passed over and do
        // not count towards the tallest.
        if (!record || record->parent != parent) continue;
        const RECT place = status_bar_placement(area, record->leftpercent, record->rightpercent, record->barheight);
        MoveWindow(bar, place.left, place.top, place.right - place.left, record->barheight, TRUE);
        if (record->barheight > tallest) tallest = record->barheight;
        InvalidateRect(bar, nullptr, FALSE);
        UpdateWindow(bar);
    }
    // With bars 20 and 24 high in an area 400 high, the client window gets 376 rows; with no bars
    // it gets the whole area.
    if (client) MoveWindow(client, 0, 0, area.right, area.bottom - tallest, TRUE);
}

LRESULT CALLBACK StatusBarWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // Messages that arrive before WM_CREATE find a zero here, which is why the other cases
        // test the record for null.
        SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        return 0;
    }
    case WM_DESTROY: {
        swindowextra* record = record_of(hwnd);
        if (record) {
            // The handle is compared as well as the index, because after a reset the slot may be
            // empty or belong to a newer bar.
            if (record->index >= 0 && record->index < MAX_STATUSBARS && statusbars[record->index] == hwnd)
                statusbars[record->index] = 0;
            delete[] record->text;
            delete record;
            // Messages that follow WM_DESTROY, such as WM_NCDESTROY, must not find the freed
            // record.
            SetWindowLongPtr(hwnd, 0, 0);
        }
        return 0;
    }
    case WM_SETTEXT: {
        swindowextra* record = record_of(hwnd);
        if (!record) return 0;
        replace_text(*record, reinterpret_cast<const char*>(lParam));
        RECT client{};
        GetClientRect(hwnd, &client);
        const RECT indicator = status_indicator_area(client.right, client.bottom);
        InvalidateRect(hwnd, &indicator, FALSE);
        // The repaint wipes the inverted strip, so the stored value has to return to 0 with it;
        // otherwise the next SetStatusProgress would invert from an edge no longer on the screen.
        record->progress = 0;
        UpdateWindow(hwnd);
        return 0;
    }
    // The text lives in the record; reading it back gives that text.
    case WM_GETTEXT: {
        swindowextra* record = record_of(hwnd);
        return record ? copy_text_out(*record, wParam, lParam) : 0;
    }
    case WM_GETTEXTLENGTH: {
        swindowextra* record = record_of(hwnd);
        return record && record->text ? static_cast<LRESULT>(std::strlen(record->text)) : 0;
    }
    case WM_PAINT: {
        swindowextra* record = record_of(hwnd);
        if (record) {
            paint_statusbar(hwnd, *record);
        } else {
            // Even with nothing to draw, the update region must be validated, or WM_PAINT would
            // keep coming.
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
        }
        return 0;
    }
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace planespec
