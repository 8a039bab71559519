// A small MDI program: a frame with a menu bar, keyboard shortcuts and an MDI
// client holding documents that scroll a large chequered page with their scroll
// bars and draw a miniature of it when minimised. Run it in a window with
// build/default/bin/example_mdi; the tests run it under the driver too.
#include <cstdio>

#include "platform/windows.h"

namespace example_mdi {

// Runs a frame window whose MDI client holds any number of document windows. Menu items and
// shortcuts both reach FrameProc as the commands numbered here, and new_document() asks the client
// for a child window. Each child keeps a pointer to its own Document in its extra window bytes,
// and DocumentProc uses it to scroll and paint, then frees it when the window goes. run() must
// register both classes before it creates the frame, since creating the frame makes the client
// that the first documents need.
enum : UINT {
    cmd_new = 201,
    cmd_close = 202,
    cmd_exit = 203,
    cmd_cascade = 211,
    cmd_tile = 212,
    cmd_arrange = 213,
    // The client numbers its children upwards from here. The range has to stay clear of the
    // commands above, because DefFrameProc takes such ids as a choice from the document list in
    // the Window menu.
    first_document = 500,
};

constexpr int page_size = 640;  // the document's page, in pixels
constexpr int line_step = 8;
constexpr int page_step = 64;

// The part after the tab is only shown; the shortcuts themselves come from accel_entries.
const MenuItemResource file_items[] = {
    {"&New\t^N", cmd_new, 0, {}},
    {"&Close\t^W", cmd_close, 0, {}},
    {nullptr, 0, MF_SEPARATOR, {}},
    {"E&xit", cmd_exit, 0, {}},
};
const MenuItemResource window_items[] = {
    {"&Cascade", cmd_cascade, 0, {}},
    {"&Tile", cmd_tile, 0, {}},
    {"&Arrange Icons", cmd_arrange, 0, {}},
};
// FrameProc fetches the Window menu by its position, 1, so a menu put in before it means changing
// that index too.
const MenuItemResource bar_items[] = {
    {"&File", 0, MF_POPUP, file_items},
    {"&Window", 0, MF_POPUP, window_items},
};
const MenuResource menus[] = {{"EXAMPLE_MENU", bar_items}};
// Without a virtual-key flag the key is a character code. Ctrl with a letter gives its place in
// the alphabet: N is 14, W is 23.
const AcceleratorEntry accel_entries[] = {
    {0, 14, cmd_new},    // Ctrl+N
    {0, 23, cmd_close},  // Ctrl+W
};
const AcceleratorResource accelerators[] = {{"EXAMPLE_ACCEL", accel_entries}};

// A const at namespace scope is private to its source file unless it is declared extern first.
extern const ResourceTable resources;
const ResourceTable resources = {.menus = menus, .accelerators = accelerators};

HINSTANCE instance;
// client is set while the frame handles WM_CREATE, so it is ready once CreateWindow has returned
// in run().
HWND frame, client;
int documents_made = 0;

// Lives on the heap, one for each document window. The scroll values are the page pixel at the
// window's top left corner.
struct Document {
    int number = 0;
    int scroll_x = 0, scroll_y = 0;
};

// A chequered page in the document's own colour, seen from (sx, sy) at 1 / `scale`.
void draw_page(HDC dc, const Document& d, int sx, int sy, int width, int height, int scale)
{
    const COLORREF colours[] = {RGB(0, 128, 128), RGB(128, 0, 128), RGB(128, 128, 0), RGB(0, 0, 160)};
    // Four colours in turn: page 1 takes the second, page 4 the first again.
    HBRUSH dark = CreateSolidBrush(colours[d.number % 4]);
    HBRUSH light = CreateSolidBrush(RGB(255, 255, 255));
    // 32 pixels at full size, 1 at scale 20. A scale above 32 would make this 0, and the loops
    // below would never advance.
    const int cell = 32 / scale;
    // Starts at or before the edge so that a cell cut by it is still drawn. At scale 1 with sy =
    // 40 the first row starts at -8, and (-8 + 40) / 32 makes it row 1 of the page.
    for (int y = -(sy % 32) / scale; y < height; y += cell)
        for (int x = -(sx % 32) / scale; x < width; x += cell) {
            const int col = (x * scale + sx) / 32, row = (y * scale + sy) / 32;
            RECT r{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + cell),
                   static_cast<int16_t>(y + cell)};
            // Neighbouring cells differ by one in column or row, so the parity of the sum
            // alternates the two brushes.
            FillRect(dc, &r, ((col + row) % 2) ? dark : light);
        }
    DeleteObject(dark);
    DeleteObject(light);
}

// The furthest scroll position is the page size less the visible part: 240 visible pixels leave
// 640 - 240 = 400. The stored positions are pulled back into that range before the bars are set,
// as a larger window can leave them past the new end. A window larger than the page gets the range
// 0 to 0, which hides a standard scroll bar.
void fit_scroll_bars(HWND hwnd, Document& d)
{
    RECT c;
    GetClientRect(hwnd, &c);
    const int max_x = page_size > c.right ? page_size - c.right : 0;
    const int max_y = page_size > c.bottom ? page_size - c.bottom : 0;
    if (d.scroll_x > max_x) d.scroll_x = max_x;
    if (d.scroll_y > max_y) d.scroll_y = max_y;
    SetScrollRange(hwnd, SB_HORZ, 0, max_x, FALSE);
    SetScrollPos(hwnd, SB_HORZ, d.scroll_x, TRUE);
    SetScrollRange(hwnd, SB_VERT, 0, max_y, FALSE);
    SetScrollPos(hwnd, SB_VERT, d.scroll_y, TRUE);
}

void scroll(HWND hwnd, Document& d, int bar, WPARAM code, int thumb)
{
    int16_t lo = 0, hi = 0;
    // The limits come from the bar itself, as fit_scroll_bars() last set them.
    GetScrollRange(hwnd, bar, &lo, &hi);
    // A reference, so that storing the new position below updates the document for the axis being
    // scrolled.
    int& pos = bar == SB_HORZ ? d.scroll_x : d.scroll_y;
    int next = pos;
    switch (code) {
    case SB_LINEUP: next -= line_step; break;
    case SB_LINEDOWN: next += line_step; break;
    case SB_PAGEUP: next -= page_step; break;
    case SB_PAGEDOWN: next += page_step; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: next = thumb; break;
    default: return;
    }
    next = next < lo ? lo : next > hi ? hi : next;
    // At either end of the range nothing moves, so nothing is repainted.
    if (next == pos) return;
    // Old minus new, because the picture moves against the scroll: going from 0 to 8 shifts it by
    // -8. ScrollWindowEx moves the pixels already on the screen and marks only the uncovered
    // strip, which WM_PAINT then draws from the new position.
    const int delta = pos - next;
    pos = next;
    SetScrollPos(hwnd, bar, pos, TRUE);
    ScrollWindowEx(hwnd, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr, 0, nullptr,
                   SW_INVALIDATE);
}

LRESULT CALLBACK DocumentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Null until WM_CREATE has stored the pointer and again after WM_NCDESTROY, so the cases that
    // use the document test it first.
    auto* d = reinterpret_cast<Document*>(GetWindowLongPtr(hwnd, 0));
    switch (msg) {
    case WM_CREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // For an MDI child the creation parameter is the MDICREATESTRUCT sent to the client, and
        // its lParam carries the Document from new_document().
        const auto* mdi = static_cast<const MDICREATESTRUCT*>(cs->lpCreateParams);
        SetWindowLongPtr(hwnd, 0, mdi->lParam);
        return 0;
    }
    case WM_SIZE:
        // A minimised window is skipped, since its size is that of the icon and would spoil the
        // ranges. The message still goes on to DefMDIChildProc, which needs it to keep track of
        // maximised children.
        if (d && wParam != SIZE_MINIMIZED) fit_scroll_bars(hwnd, *d);
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (d) scroll(hwnd, *d, msg == WM_HSCROLL ? SB_HORZ : SB_VERT, wParam, static_cast<int16_t>(LOWORD(lParam)));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT c;
        GetClientRect(hwnd, &c);
        // A scale of 640 / 32 = 20 fits the whole page into 32 pixels, whatever the scroll
        // position.
        if (d && IsIconic(hwnd)) draw_page(dc, *d, 0, 0, c.right, c.bottom, page_size / 32);
        else if (d) draw_page(dc, *d, d->scroll_x, d->scroll_y, c.right, c.bottom, 1);
        EndPaint(hwnd, &ps);
        return 0;
    }
    // The last message a window gets, so no later one can need the document. Clearing the slot
    // keeps a stale pointer from being read.
    case WM_NCDESTROY:
        delete d;
        SetWindowLongPtr(hwnd, 0, 0);
        break;
    default:
        break;
    }
    return DefMDIChildProc(hwnd, msg, wParam, lParam);
}

void new_document()
{
    auto* d = new Document;
    // Counts documents made, not open, so a number is not used again after its window closes.
    d->number = ++documents_made;
    char title[32];
    std::snprintf(title, sizeof title, "Page %d", d->number);
    MDICREATESTRUCT cs{"ExampleDocument", title, instance, CW_USEDEFAULT, CW_USEDEFAULT, 260, 200,
                       WS_HSCROLL | WS_VSCROLL, reinterpret_cast<LPARAM>(d)};
    // SendMessage returns only after the child has been created, so the title and the structure
    // can live on the stack.
    if (!SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&cs))) delete d;
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: {
        // Naming the Window menu here makes the client list its open documents at the end of that
        // menu.
        CLIENTCREATESTRUCT ccs{GetSubMenu(GetMenu(hwnd), 1), first_document};
        // Created with no size: DefFrameProc fits the client into the frame on each WM_SIZE, which
        // FrameProc therefore must let through.
        client = CreateWindow("mdiclient", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0, 0, 0, 0,
                              hwnd, static_cast<HMENU>(1), instance, &ccs);
        ShowWindow(client, SW_SHOW);
        return 0;
    }
    case WM_COMMAND:
        switch (wParam) {
        case cmd_new: new_document(); return 0;
        case cmd_close: {
            // The handle is in the low word of the result; with no document open it is 0 and the
            // command does nothing.
            const HWND active = static_cast<HWND>(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)));
            if (active) SendMessage(client, WM_MDIDESTROY, active, 0);
            return 0;
        }
        // Posting WM_CLOSE takes the same way out as closing the frame by its title bar, ending in
        // WM_DESTROY and the quit message.
        case cmd_exit: PostMessage(hwnd, WM_CLOSE, 0, 0); return 0;
        case cmd_cascade: SendMessage(client, WM_MDICASCADE, 0, 0); return 0;
        case cmd_tile: SendMessage(client, WM_MDITILE, MDITILE_VERTICAL, 0); return 0;
        case cmd_arrange: SendMessage(client, WM_MDIICONARRANGE, 0, 0); return 0;
        default: break;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    // Takes the client as well, because it passes menu choices and focus on to the documents.
    // Commands not handled above have to arrive here, or picking a document from the Window menu
    // would do nothing.
    return DefFrameProc(hwnd, client, msg, wParam, lParam);
}

int run(HINSTANCE inst, int show)
{
    instance = inst;
    // Starts the page numbers at 1 again if run() is called more than once in a process.
    documents_made = 0;
    WNDCLASS wc{};
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = inst;
    wc.hIcon = LoadIcon(0, IDI_APPLICATION);
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszMenuName = "EXAMPLE_MENU";
    wc.lpszClassName = "ExampleFrame";
    if (!RegisterClass(&wc)) return 1;
    wc.lpfnWndProc = DocumentProc;
    // Room for the Document pointer at offset 0, where DocumentProc keeps it.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hIcon = 0;  // documents draw their own icon
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = "ExampleDocument";
    if (!RegisterClass(&wc)) return 1;

    const HACCEL accel = LoadAccelerators(inst, "EXAMPLE_ACCEL");
    frame = CreateWindow("ExampleFrame", "Lumira MDI example", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, inst, nullptr);
    if (!frame) return 1;
    ShowWindow(frame, show);
    for (int i = 0; i < 3; ++i) new_document();
    UpdateWindow(frame);

    MSG msg;
    // The order counts: the MDI shortcuts of the client come first, then those of the frame, and a
    // message taken by either must not be dispatched as well. GetMessage returns 0 at the quit
    // message, whose wParam is the exit code.
    while (GetMessage(&msg, 0, 0, 0)) {
        if (TranslateMDISysAccel(client, &msg)) continue;
        if (TranslateAccelerator(frame, accel, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // The windows are gone by now, so both classes can be removed and a later run() can register
    // them again.
    UnregisterClass("ExampleFrame", inst);
    UnregisterClass("ExampleDocument", inst);
    return static_cast<int>(msg.wParam);
}

}  // namespace example_mdi

LUMIRA_MODULE_RESOURCES(example_mdi::resources)

int PASCAL WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    return example_mdi::run(instance, show);
}
