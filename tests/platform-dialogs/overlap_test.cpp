// Controls that frame others (panels, group boxes): mouse clicks go through them to
// the controls they frame, and their painting never covers those controls.
#include "dialog_fixture.h"

namespace dialog_tests {

namespace {

// A panel and a group box laid over the controls they frame, as the programs'
// templates do: they come first, so they lie above those controls.
const DialogControlResource framed_controls[] = {
    {"static", -1, "", 4, 4, 100, 60, WS_VISIBLE | SS_GRAYFRAME},
    {"button", -1, "Group", 8, 8, 90, 50, WS_VISIBLE | BS_GROUPBOX},
    {"edit", 20, "", 16, 20, 60, 12, WS_VISIBLE | WS_BORDER | WS_TABSTOP},
    {"button", 21, "Tick", 16, 38, 60, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {"static", -1, "", 0, 66, 110, 20, WS_VISIBLE | SS_GRAYRECT},
    {"button", 22, "Draw", 4, 68, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
};
const DialogResource framed_dialog = {.caption = "Framed", .style = WS_POPUP | WS_CAPTION, .cx = 110, .cy = 90,
                                      .font_name = "MS Sans Serif", .point_size = 8, .controls = framed_controls};

// A panel as the control library draws one: its paint fills its whole client
// rectangle, so it covers whatever lies below it and has already been drawn.
constexpr COLORREF panel_green = RGB(0, 160, 0);

LRESULT filled_panel_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        HBRUSH green = CreateSolidBrush(panel_green);
        FillRect(dc, &r, green);
        DeleteObject(green);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

enum : int { framed_edit = 30, framed_check = 31, boxed_edit = 32 };

// The panel and the group box come first in the template, as in the programs'
// dialogs: the fields they frame are below them and are drawn after them.
const DialogControlResource panelled_controls[] = {
    {"FilledPanel", -1, "", 4, 4, 100, 44, WS_VISIBLE},
    {"edit", framed_edit, "Hello", 12, 10, 60, 12, WS_VISIBLE | WS_BORDER | WS_TABSTOP},
    {"button", framed_check, "Tick", 12, 28, 60, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {"button", -1, "Group", 4, 52, 100, 30, WS_VISIBLE | BS_GROUPBOX},
    {"edit", boxed_edit, "World", 12, 64, 60, 12, WS_VISIBLE | WS_BORDER | WS_TABSTOP},
    {"button", IDOK, "OK", 4, 86, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
};
const DialogResource panelled_dialog = {.caption = "Panelled", .style = WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                        .cx = 110, .cy = 104, .font_name = "MS Sans Serif", .point_size = 8,
                                        .controls = panelled_controls};

// A dialog procedure that paints its own background in WM_PAINT, as the programs'
// dialogs do with their pattern brush.
BOOL painting_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(dialog, &ps);
        FillRect(dc, &ps.rcPaint, GetSysColorBrush(COLOR_BTNSHADOW));
        EndPaint(dialog, &ps);
        return TRUE;
    }
    return test_dialog_proc(dialog, message, wParam, lParam);
}

int run_panelled_dialog(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = filled_panel_proc;
    wc.hInstance = instance;
    wc.lpszClassName = "FilledPanel";
    RegisterClass(&wc);
    // The dialog is owned by a program window, as the programs' dialogs are.
    wc.lpfnWndProc = DefWindowProc;
    wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    wc.lpszClassName = "PanelOwner";
    RegisterClass(&wc);
    HWND owner = CreateWindow("PanelOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, 0, 0, instance, nullptr);
    UpdateWindow(owner);
    return DialogBoxIndirect(instance, &panelled_dialog, owner, painting_dialog_proc);
}

}  // namespace

// What a user sees of a framed field: its black frame all round, its white inside
// with no trace of the panel, and some dark pixels of its text.
void expect_field_shown(platform::testing::Driver& driver, HWND field, const char* what)
{
    SCOPED_TRACE(what);
    const RECT w = driver.window_rect(field);
    const int mid_x = (w.left + w.right) / 2, mid_y = (w.top + w.bottom) / 2;
    EXPECT_EQ(driver.pixel(w.left, mid_y), 0x000000u) << "left edge of the frame";
    EXPECT_EQ(driver.pixel(w.right - 1, mid_y), 0x000000u) << "right edge of the frame";
    EXPECT_EQ(driver.pixel(mid_x, w.top), 0x000000u) << "top edge of the frame";
    EXPECT_EQ(driver.pixel(mid_x, w.bottom - 1), 0x000000u) << "bottom edge of the frame";
    int panel = 0, dark = 0, white = 0;
    for (int y = w.top + 1; y < w.bottom - 1; ++y) {
        for (int x = w.left + 1; x < w.right - 1; ++x) {
            const uint32_t p = driver.pixel(x, y);
            panel += p == 0x00A000u;
            white += p == 0xFFFFFFu;
            dark += ((p >> 16) & 0xFF) < 0x60 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
        }
    }
    EXPECT_EQ(panel, 0) << "pixels of the panel inside the field";
    EXPECT_GT(white, 0) << "the field's white inside";
    EXPECT_GT(dark, 10) << "the field's text";
}

TEST_F(DialogTest, FieldsFramedByAPanelOrAGroupBoxShowOnceTheDialogIsOpen)
{
    driver.start(run_panelled_dialog);
    dialog = driver.find(DIALOG_CLASS_NAME, "Panelled");
    ASSERT_NE(dialog, 0);
    // The first field has the focus, which it took while the dialog was opening.
    ASSERT_EQ(driver.focus(), item(framed_edit));
    expect_field_shown(driver, item(framed_edit), "focused field on the panel");
    expect_field_shown(driver, item(boxed_edit), "field in the group box");
    // The check box on the panel keeps its face colour, not the panel's.
    const RECT check_rect = driver.window_rect(item(framed_check));
    EXPECT_EQ(driver.pixel(check_rect.right - 2, check_rect.top + 1), 0xC0C0C0u);

    // Moving the focus over the panel leaves every control drawn.
    driver.press(VK_TAB);
    ASSERT_EQ(driver.focus(), item(framed_check));
    driver.press(VK_TAB);
    ASSERT_EQ(driver.focus(), item(boxed_edit));
    expect_field_shown(driver, item(framed_edit), "field that lost the focus");
    expect_field_shown(driver, item(boxed_edit), "field that took the focus");
    EXPECT_EQ(driver.pixel(check_rect.right - 2, check_rect.top + 1), 0xC0C0C0u);
}

TEST_F(DialogTest, ClicksGoThroughFramesAndGroupBoxesToTheControlsBelow)
{
    driver.start([](HINSTANCE instance, HINSTANCE, LPSTR, int) {
        return DialogBoxIndirect(instance, &framed_dialog, 0, test_dialog_proc);
    });
    dialog = driver.find(DIALOG_CLASS_NAME, "Framed");
    ASSERT_NE(dialog, 0);
    click_on(item(21));
    EXPECT_EQ(driver.focus(), item(21));
    EXPECT_EQ(send(21, BM_GETCHECK, 0, 0), 1);
    click_on(item(20));
    EXPECT_EQ(driver.focus(), item(20));
    // The pointer over the field shows the field's own cursor.
    HCURSOR beam = 0;
    driver.call([&] { beam = LoadCursor(0, IDC_IBEAM); });
    const POINT p = centre_of(item(20));
    driver.move_to(p.x + 1, p.y);
    EXPECT_EQ(driver.cursor(), beam);
    // A push button on a tool-bar band is pressed through the band.
    click_on(item(22));
    EXPECT_EQ(record().count(22, BN_CLICKED), 1);
}

}  // namespace dialog_tests
