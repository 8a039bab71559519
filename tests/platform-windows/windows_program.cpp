// The test program (see windows_program.h).
#include "windows_program.h"

#include <algorithm>

namespace windows_test {

// Runs a small MDI program for the tests and records what its windows receive. Fixture starts
// program through the driver; program registers the window classes, creates the frame and pumps
// messages until WM_QUIT. The frame creates the MDI client while handling its own WM_CREATE, and
// each window procedure appends the messages chosen in logged to log before handling them. Tests
// reach the windows through the shared globals, which Fixture resets before each start, and read
// the log with of and all.
std::vector<Logged> log;
// Empty means nothing is recorded. Fixture clears it before the program starts, so a test sees the
// frame's creation messages only if it arranges for that itself; the usual way is to fill it after
// the fixture exists.
std::vector<UINT> logged;
LPARAM last_create_value = 0;
int icon_paints = 0;
// Has a meaning only once icon_paints is above 0, since Fixture resets the count and not the size.
SIZE icon_paint_size{};
HWND frame = 0;
// Set inside the frame's WM_CREATE, and so before frame, which gets its value only when
// CreateWindow returns.
HWND client = 0;
HINSTANCE instance = 0;

namespace {

const MenuItemResource file_items[] = {
    {"&Open ...\t^O", cmd_open, 0, {}},
    {"&Save ...\t^S", cmd_save, MF_GRAYED, {}},
    {nullptr, 0, MF_SEPARATOR, {}},
    {"E&xit", cmd_exit, 0, {}},
};
const MenuItemResource zoom_in_items[] = {
    {"1:2", cmd_zoom_2, 0, {}},
    {"1:3", cmd_zoom_3, 0, {}},
};
const MenuItemResource view_items[] = {
    {"&Normal Zoom (1:1)", cmd_zoom_normal, 0, {}},
    {"Zoom &In", 0, MF_POPUP, zoom_in_items},
};
const MenuItemResource window_items[] = {
    {"&Cascade", cmd_cascade, 0, {}},
    {"&Tile", cmd_tile, 0, {}},
    {"&Arrange Icons", cmd_arrange, 0, {}},
};
// The order matters: frame_proc fetches submenus by position, 0 for File and 2 for Window. A menu
// inserted before either would make it pick the wrong one.
const MenuItemResource bar_items[] = {
    {"&File", 0, MF_POPUP, file_items},
    {"&View", 0, MF_POPUP, view_items},
    {"&Window", 0, MF_POPUP, window_items},
};
const MenuResource menus[] = {{"TEST_MENU", bar_items}};

// Entries without FVIRTKEY match characters rather than keys. Ctrl with a letter yields the
// letter's place in the alphabet, so O is 15 and S is 19.
const AcceleratorEntry accel_entries[] = {
    {0, 15, cmd_open},           // Ctrl+O
    {0, 19, cmd_save},           // Ctrl+S
    {FALT, '1', cmd_zoom_normal},
    {FALT, '2', cmd_zoom_2},
    {FVIRTKEY | FCONTROL, VK_F5, cmd_cascade},
};
const AcceleratorResource accelerators[] = {{"TEST_ACCEL", accel_entries}};

const ResourceTable table = {.menus = menus, .accelerators = accelerators};

bool is_logged(UINT message)
{
    return std::find(logged.begin(), logged.end(), message) != logged.end();
}

LRESULT frame_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (is_logged(message)) log.push_back({hwnd, message, wParam, lParam});
    switch (message) {
    case WM_CREATE: {
        // The client lists its documents in the Window menu and numbers them from first_document.
        // That is 500, above the highest menu command, 174, so the two cannot be confused.
        CLIENTCREATESTRUCT ccs{GetSubMenu(GetMenu(hwnd), 2), first_document};
        // The size is provisional: DefFrameProc fits the client to the frame on WM_SIZE. For a
        // child window the menu argument carries its identifier.
        client = CreateWindow("mdiclient", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0, 0, 50,
                              100, hwnd, static_cast<HMENU>(4015), instance, &ccs);
        ShowWindow(client, SW_SHOW);
        return 0;
    }
    case WM_COMMAND:
        switch (wParam) {
        case cmd_cascade: SendMessage(client, WM_MDICASCADE, 0, 0); return 0;
        case cmd_tile: SendMessage(client, WM_MDITILE, 0, 0); return 0;
        case cmd_arrange: SendMessage(client, WM_MDIICONARRANGE, 0, 0); return 0;
        case cmd_exit: PostMessage(hwnd, WM_CLOSE, 0, 0); return 0;
        // Other commands must still reach DefFrameProc, which activates a document when its entry
        // in the Window menu is chosen.
        default: break;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case track_file_menu_message:
        // LOWORD and HIWORD are unsigned, so the casts restore negative screen coordinates: -10
        // travels as 65526 and comes back as -10.
        TrackPopupMenu(GetSubMenu(GetMenu(hwnd), 0), TPM_LEFTALIGN, static_cast<int16_t>(LOWORD(lParam)),
                       static_cast<int16_t>(HIWORD(lParam)), 0, hwnd, nullptr);
        return 0;
    default:
        break;
    }
    return DefFrameProc(hwnd, client, message, wParam, lParam);
}

LRESULT document_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (is_logged(message)) log.push_back({hwnd, message, wParam, lParam});
    switch (message) {
    case WM_CREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // For a window made by WM_MDICREATE, lpCreateParams points to the MDI creation data, not
        // to the application's value, which lies one step further in its lParam. Without that data
        // -1 is recorded.
        const auto* mcs = static_cast<const MDICREATESTRUCT*>(cs->lpCreateParams);
        last_create_value = mcs ? mcs->lParam : -1;
        return 0;
    }
    case WM_PAINT:
        if (IsIconic(hwnd)) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            RECT r;
            GetClientRect(hwnd, &r);
            ++icon_paints;
            // A client rectangle starts at 0,0, so right and bottom are its width and height.
            icon_paint_size = SIZE{r.right, r.bottom};
            HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
            FillRect(dc, &r, red);
            DeleteObject(red);
            EndPaint(hwnd, &ps);
            return 0;
        }
        break;
    default:
        break;
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}

LRESULT plain_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (is_logged(message)) log.push_back({hwnd, message, wParam, lParam});
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int program(HINSTANCE inst, HINSTANCE, LPSTR, int show)
{
    instance = inst;
    WNDCLASS wc{};
    wc.lpfnWndProc = frame_proc;
    wc.hInstance = inst;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszMenuName = "TEST_MENU";
    wc.lpszClassName = "TestFrame";
    RegisterClass(&wc);
    wc.lpfnWndProc = document_proc;
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    // The same WNDCLASS is reused, so the frame's menu name must be cleared or the later classes
    // would inherit it.
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = "TestDocument";
    RegisterClass(&wc);
    wc.lpfnWndProc = plain_proc;
    wc.lpszClassName = "TestPlain";
    RegisterClass(&wc);

    HACCEL accel = LoadAccelerators(inst, "TEST_ACCEL");
    frame = CreateWindow("TestFrame", frame_title, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, inst, nullptr);
    ShowWindow(frame, show);
    UpdateWindow(frame);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        // The MDI keys are tried first, then the program's own. A message that either call
        // translates has already been acted on and must not be dispatched as well.
        if (TranslateMDISysAccel(client, &msg)) continue;
        if (TranslateAccelerator(frame, accel, &msg)) continue;
        // Produces the character messages that the Ctrl+O and Ctrl+S entries match on a later turn
        // of the loop.
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

}  // namespace

const ResourceTable& resources()
{
    return table;
}

// Returns copies in order of arrival, so a result outlives clear_log.
std::vector<Logged> of(HWND hwnd, UINT message)
{
    std::vector<Logged> out;
    for (const Logged& l : log)
        if (l.hwnd == hwnd && l.message == message) out.push_back(l);
    return out;
}

std::vector<Logged> all(UINT message)
{
    std::vector<Logged> out;
    for (const Logged& l : log)
        if (l.message == message) out.push_back(l);
    return out;
}

Fixture::Fixture(int depth) : driver(platform::testing::DriverOptions{640, 480, depth, &table, ""})
{
    log.clear();
    logged.clear();
    last_create_value = 0;
    icon_paints = 0;
    // Handles of an earlier program must go before the start: frame_proc passes client to
    // DefFrameProc even for messages that arrive before the new client exists.
    frame = client = 0;
    driver.start(program);
}

Fixture::~Fixture()
{
    if (!driver.finished()) {
        // A window can be destroyed only by the thread that created it, hence the call. The
        // frame's WM_DESTROY then posts the quit message that ends the loop in program.
        driver.call([] {
            if (IsWindow(frame)) DestroyWindow(frame);
        });
        driver.wait_idle();
    }
    logged.clear();
}

HWND Fixture::open_document(const char* title, int cx, int cy, LPARAM value)
{
    HWND made = 0;
    driver.call([&] {
        // The structure can live on the stack because SendMessage returns only after the document
        // has handled WM_CREATE, where value ends up in last_create_value.
        MDICREATESTRUCT cs{"TestDocument", title, instance, CW_USEDEFAULT, CW_USEDEFAULT,
                           static_cast<int16_t>(cx), static_cast<int16_t>(cy), 0, value};
        made = static_cast<HWND>(SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&cs)));
    });
    return made;
}

POINT Fixture::window_point(HWND hwnd, int x, int y)
{
    // Offsets count from the window's outer corner: 5,5 in a window at 100,80 gives 105,85.
    const RECT r = driver.window_rect(hwnd);
    return POINT{static_cast<int16_t>(r.left + x), static_cast<int16_t>(r.top + y)};
}

}  // namespace windows_test
