// Dialogs as a whole: templates in dialog units, class names in any case, the
// modal run with its owner disabled, the background, the host window's size.
#include <cstring>

#include "dialog_fixture.h"

namespace dialog_tests {

namespace {

// Leaves every message to the default handling; it serves both the frames below and the custom
// control class.
LRESULT plain_proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

// A shown top-level window "Frame" of a class of its own that does nothing, to own dialogs.
HWND plain_frame(HINSTANCE instance, const char* class_name, int width, int height)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = plain_proc;
    wc.hInstance = instance;
    wc.lpszClassName = class_name;
    RegisterClass(&wc);
    return CreateWindow(class_name, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, width, height, 0, 0, instance,
                        nullptr);
}

// The spelling differs on purpose from the registered "LumiraTestGlobal" and from the usual
// "button": the dialog comes up only if the class lookup ignores case.
const DialogControlResource global_controls[] = {
    {"LumiraTestGLOBAL", 10, "custom", 4, 4, 40, 10, WS_VISIBLE},
    {"BUTTON", IDOK, "OK", 4, 20, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
};
const DialogResource global_dialog = {
    .caption = "Global", .style = WS_POPUP | WS_CAPTION, .x = 0, .y = 0, .cx = 60, .cy = 40,
    .font_name = "MS Sans Serif", .point_size = 8, .controls = global_controls};

// No class of this name is registered, so creating the control fails and the whole dialog with it.
const DialogControlResource bad_controls[] = {
    {"NoSuchClass", 10, "", 4, 4, 40, 10, WS_VISIBLE},
};
const DialogResource bad_dialog = {.caption = "Bad", .style = WS_POPUP, .cx = 60, .cy = 40, .controls = bad_controls};

COLORREF dialog_colour = RGB(200, 30, 30);
// The brush has to outlive the message that creates it, because it is handed back at each later
// repaint; hence the static, made at WM_INITDIALOG and deleted at WM_DESTROY. Apart from the
// background request, every message goes on to test_dialog_proc, so the lists are still filled and
// the commands recorded.
BOOL coloured_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    static HBRUSH brush = 0;
    if (message == WM_INITDIALOG) brush = CreateSolidBrush(dialog_colour);
    // The high word of lParam names the kind of window asking. Only the dialog's own request is
    // answered here, with the brush handle as the return value, so the controls keep their
    // colours.
    if (message == WM_CTLCOLOR && HIWORD(lParam) == CTLCOLOR_DLG) return static_cast<BOOL>(brush);
    if (message == WM_DESTROY) DeleteObject(brush);
    return test_dialog_proc(dialog, message, wParam, lParam);
}

// Any command ends the dialog with 42, a value that cannot be mistaken for IDOK or for the -1 of a
// failed creation.
BOOL ending_proc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_COMMAND) EndDialog(dialog, 42);
    return FALSE;
}

}  // namespace

TEST_F(DialogTest, ControlsArePlacedInDialogUnitsOfTheTemplateFont)
{
    open();
    // The OK button's row in the template as edges: x 60, y 90, width 40 and height 14 give right
    // 100 and bottom 104.
    RECT ok{60, 90, 100, 104};
    LONG base = 0;
    driver.call([&] {
        // Converts in place from units to pixels. With 6 x 13 base units the left edge is 60 * 6 /
        // 4 = 90, the top 90 * 13 / 8 = 146.25, kept as 146, and the bottom 104 * 13 / 8 = 169.
        MapDialogRect(dialog, &ok);
        base = GetDialogBaseUnits();
    });
    const RECT client = driver.client_rect(dialog);
    const RECT button = driver.window_rect(item(IDOK));
    EXPECT_EQ(button.left - client.left, ok.left);
    EXPECT_EQ(button.top - client.top, ok.top);
    EXPECT_EQ(button.right - button.left, ok.right - ok.left);
    EXPECT_EQ(button.bottom - button.top, ok.bottom - ok.top);
    // The 8-point dialog font at 96 dpi gives the classic base units of 6 x 13
    // pixels: four x units are one average character width, eight y units its height.
    RECT one_character{0, 0, 4, 8};
    driver.call([&] { MapDialogRect(dialog, &one_character); });
    EXPECT_EQ(one_character.right, 6);
    EXPECT_EQ(one_character.bottom, 13);
    EXPECT_EQ(ok.right - ok.left, 60);   // 40 units
    EXPECT_EQ(ok.bottom - ok.top, 23);   // 14 units: 22.75 rounded
    // These base units belong to the system font, not to the template's, so the test asks only for
    // a width above zero.
    EXPECT_GT(LOWORD(base), 0);
    // The client area is the template's size.
    RECT size{0, 0, 240, 112};
    // 240 x 112 units become 360 x 182 pixels.
    driver.call([&] { MapDialogRect(dialog, &size); });
    EXPECT_EQ(client.right - client.left, size.right);
    EXPECT_EQ(client.bottom - client.top, size.bottom);
}

TEST_F(DialogTest, AProgramsOnlyDialogGivesTheHostWindowItsSize)
{
    open();
    const RECT frame = driver.window_rect(dialog);
    EXPECT_EQ(frame.left, 0);
    EXPECT_EQ(frame.top, 0);
    // The host window stands for the screen here, so the screen metrics have to match the dialog's
    // outer frame, caption and border included.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), frame.right - frame.left);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), frame.bottom - frame.top);
    EXPECT_EQ(driver.host_title(), "Controls");
}

TEST_F(DialogTest, TheDialogProcedureChoosesTheBackground)
{
    open(100, coloured_proc);
    // The point (2, 2) lies left of and above the first control, so it shows bare background.
    // Pixels read as red, green, blue: 200, 30, 30 is C8, 1E, 1E.
    EXPECT_EQ(driver.client_pixel(dialog, 2, 2), 0xC81E1Eu);
}

TEST_F(DialogTest, TheDefaultBackgroundIsTheButtonFace)
{
    open();
    EXPECT_EQ(driver.client_pixel(dialog, 2, 2), 0xC0C0C0u);
}

TEST_F(DialogTest, ControlClassesAreFoundWhateverTheirCaseAndBadOnesFailTheDialog)
{
    int result = 0, bad = 0;
    std::string text;
    driver.start([&](HINSTANCE instance, HINSTANCE, LPSTR, int) {
        WNDCLASS wc{};
        // Without this style the class would be visible only to the module that registered it, and
        // the program's dialog could not use it.
        wc.style = CS_GLOBALCLASS;
        wc.lpfnWndProc = plain_proc;
        wc.hInstance = 0x7777;  // another module's class
        wc.lpszClassName = "LumiraTestGlobal";
        RegisterClass(&wc);
        // Returns at once with -1 because the template cannot be built, so the program goes on to
        // the second dialog without any input.
        bad = DialogBoxIndirect(instance, &bad_dialog, 0, ending_proc);
        HWND owner = CreateWindow("LumiraTestGlobal", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, 0,
                                  0, instance, nullptr);
        // Blocks in the modal loop while the test makes its checks below; result is written only
        // once Enter has ended the dialog.
        result = DialogBoxIndirect(instance, &global_dialog, owner, ending_proc);
        return 0;
    });
    HWND d = driver.find(DIALOG_CLASS_NAME, "Global");
    ASSERT_NE(d, 0);
    HWND custom = driver.find_child(d, 10);
    ASSERT_NE(custom, 0);
    EXPECT_EQ(driver.text(custom), "custom");
    // The owner is disabled while its dialog runs.
    HWND owner = driver.find("LumiraTestGlobal", "owner");
    EXPECT_FALSE(driver.enabled(owner));
    driver.press(VK_RETURN);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(result, 42);
    EXPECT_EQ(bad, -1);
}

TEST_F(DialogTest, EndDialogTakesEffectAfterTheCurrentMessageAndEnablesTheOwner)
{
    bool enabled_after = false, alive_after_end = false;
    int result = 0;
    driver.start([&](HINSTANCE instance, HINSTANCE, LPSTR, int) {
        HWND owner = plain_frame(instance, "OwnerFrame", 400, 300);
        // A dialog procedure is a plain function pointer, so its lambda may not capture anything.
        // The static pointer gives it a way to the test's local variable; it is assigned
        // separately because a static initialiser would run only once.
        static bool* alive_flag = nullptr;
        alive_flag = &alive_after_end;
        result = DialogBox(instance, MAKEINTRESOURCE(100), owner,
                           [](HWND dlg, UINT m, WPARAM w, LPARAM) -> BOOL {
                               if (m == WM_COMMAND && w == IDOK) {
                                   // Only marks the dialog as ending. The window goes away after
                                   // this procedure has returned, which the next line records.
                                   EndDialog(dlg, 7);
                                   *alive_flag = IsWindow(dlg) != 0;  // still there until the message ends
                                   return TRUE;
                               }
                               return FALSE;
                           });
        // Runs after DialogBox has returned, so it sees the state the modal run leaves behind. The
        // owner must still exist at this point.
        enabled_after = IsWindowEnabled(owner) != 0;
        DestroyWindow(owner);
        return 0;
    });
    HWND d = driver.find(DIALOG_CLASS_NAME);
    ASSERT_NE(d, 0);
    EXPECT_FALSE(driver.enabled(driver.find("OwnerFrame")));
    driver.press(VK_RETURN);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(alive_after_end);
    EXPECT_TRUE(enabled_after);
}

TEST_F(DialogTest, DefaultButtonIdCanBeMovedAndFollowsTheFocus)
{
    open();
    // A button reports this flag only while it is drawn as the default, so the query shows which
    // button has the thick border.
    EXPECT_EQ(send(IDOK, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
    LRESULT def = 0;
    driver.call([&] { def = SendMessage(dialog, DM_GETDEFID, 0, 0); });
    // The reply carries the default button's id in the low word and a marker in the high word that
    // says there is one.
    EXPECT_EQ(LOWORD(def), IDOK);
    EXPECT_EQ(HIWORD(def), DC_HASDEFID);
    // A focused push button shows as the default; the focus elsewhere gives it back.
    driver.call([&] { SetFocus(item(IDCANCEL)); });
    driver.press(VK_TAB);  // Cancel to the first edit field
    // Going away and back by keyboard brings the focus to Cancel the way a user would.
    driver.press(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(driver.focus(), item(IDCANCEL));
    EXPECT_EQ(send(IDCANCEL, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(send(IDOK, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
    driver.press(VK_TAB);
    EXPECT_EQ(send(IDOK, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
    // DM_SETDEFID moves the default: Enter in an edit field now cancels.
    driver.call([&] { SendMessage(dialog, DM_SETDEFID, IDCANCEL, 0); });
    // The focus is in name_edit since the last Tab, so Enter falls back on the default id and not
    // on a focused button.
    driver.press(VK_RETURN);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(driver.exit_code(), IDCANCEL);
}

TEST_F(DialogTest, ScrollBarControlReportsToItsParentWithItsHandle)
{
    open();
    HWND bar = item(spin);
    const RECT r = driver.window_rect(bar);
    // Three pixels inside the bottom edge hits the arrow. One click gives a line message first and
    // SB_ENDSCROLL last, which is why front() and back() are checked.
    driver.click((r.left + r.right) / 2, r.bottom - 3);  // the lower arrow
    ASSERT_FALSE(record().scrolls.empty());
    EXPECT_EQ(record().scrolls.front().message, static_cast<UINT>(WM_VSCROLL));
    EXPECT_EQ(record().scrolls.front().code, SB_LINEDOWN);
    EXPECT_EQ(record().scrolls.front().control, bar);
    EXPECT_EQ(record().scrolls.back().code, SB_ENDSCROLL);
    driver.click((r.left + r.right) / 2, r.top + 3);
    bool saw_up = false;
    // The record still holds the first click's entries, so the whole list is searched.
    for (const Scroll& s : record().scrolls) saw_up = saw_up || s.code == SB_LINEUP;
    EXPECT_TRUE(saw_up);
}

}  // namespace dialog_tests

namespace dialog_tests {

namespace {

// Answers the Go button with a message box owned by the dialog, as the programs
// refuse input.
BOOL refusing_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && wParam == go_button && HIWORD(lParam) == BN_CLICKED) {
        // Runs its own modal loop inside this message, so the line after it waits for the user's
        // answer.
        const int answer = MessageBox(dialog, "Invalid image dimension !", "Invalid Parameter", MB_OK | MB_ICONEXCLAMATION);
        // Puts the answer where the test can read it: IDOK is 1, so the field shows "1".
        SetDlgItemInt(dialog, name_edit, static_cast<UINT>(answer), FALSE);
        return TRUE;
    }
    return test_dialog_proc(dialog, message, wParam, lParam);
}

}  // namespace

TEST_F(DialogTest, AMessageBoxOwnedByTheDialogDisablesItUntilAnswered)
{
    open(100, refusing_proc);
    // Moves off the first field, so that a focus merely reset to the dialog's first control would
    // be noticed at the end.
    driver.press(VK_TAB);
    ASSERT_EQ(driver.focus(), item(other_edit));
    // Alt is needed because the focus is in an edit field, where a bare letter would be text.
    driver.press('G', {VK_MENU});
    HWND box = driver.find(DIALOG_CLASS_NAME, "Invalid Parameter");
    ASSERT_NE(box, 0);
    EXPECT_FALSE(driver.enabled(dialog));
    EXPECT_EQ(driver.active_window(), box);
    driver.press(VK_RETURN);
    EXPECT_EQ(driver.find(DIALOG_CLASS_NAME, "Invalid Parameter"), 0);
    EXPECT_TRUE(driver.enabled(dialog));
    EXPECT_EQ(driver.active_window(), dialog);
    EXPECT_EQ(text_of(name_edit), "1");  // IDOK
    // The focus is back where the user left it.
    EXPECT_EQ(driver.focus(), item(other_edit));
    // The box's OK answers the box alone; the dialog beneath keeps running.
    EXPECT_FALSE(driver.finished());
}

TEST_F(DialogTest, AFieldWithoutAutoScrollTakesNoMoreThanItShows)
{
    open();
    HWND narrow = 0;
    driver.call([&] {
        // Leaving out ES_AUTOHSCROLL is the point here: the text may not grow past the visible
        // width. Position and size are pixels, not dialog units, and for a child window the menu
        // argument is its id, 77.
        narrow = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 4, 120, 40, 20, dialog,
                              static_cast<HMENU>(77), GetWindowWord(dialog, GWW_HINSTANCE), nullptr);
        // The dialog's font decides how many digits fit into the 40 pixels.
        SendMessage(narrow, WM_SETFONT, SendMessage(dialog, WM_GETFONT, 0, 0), FALSE);
        SetFocus(narrow);
    });
    driver.type("1234567890123");
    const std::string kept = driver.text(narrow);
    EXPECT_GT(kept.size(), 2u);
    // The exact number depends on the digit widths, so the test accepts 3 to 12 of the 13 typed.
    EXPECT_LT(kept.size(), 13u);
    // The kept text must be the beginning of the input, which shows that later digits were refused
    // and did not push out earlier ones.
    EXPECT_EQ(kept, std::string("1234567890123").substr(0, kept.size()));
    EXPECT_GE(record().count(77, EN_MAXTEXT), 1);
}

}  // namespace dialog_tests

namespace dialog_tests {

namespace {

// Works like coloured_proc but answers only for static controls, so the dialog's own background
// stays the default grey.
BOOL static_colour_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    static HBRUSH brush = 0;
    if (message == WM_INITDIALOG) brush = CreateSolidBrush(RGB(0, 128, 0));
    if (message == WM_CTLCOLOR && HIWORD(lParam) == CTLCOLOR_STATIC) {
        // The brush fills the label's area, while the cells behind the letters are drawn in the
        // background colour; both have to be the same green.
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(0, 128, 0));
        return static_cast<BOOL>(brush);
    }
    if (message == WM_DESTROY) DeleteObject(brush);
    return test_dialog_proc(dialog, message, wParam, lParam);
}

}  // namespace

TEST_F(DialogTest, LabelsTakeTheirBackgroundFromTheDialogProcedure)
{
    open(100, static_colour_proc);
    HWND label = 0;
    driver.call([&] { label = GetDlgItem(dialog, -1); });  // "&Name:"
    ASSERT_NE(label, 0);
    const RECT r = driver.window_rect(label);
    // The text is left-aligned, so the bottom right corner shows only the background.
    EXPECT_EQ(driver.pixel(r.right - 2, r.bottom - 2), 0x008000u);
    // Buttons keep the face colour.
    EXPECT_EQ(driver.client_pixel(dialog, 2, 2), 0xC0C0C0u);
}

TEST_F(DialogTest, ModelessDialogAnswersTheDialogKeysInTheProgramsLoop)
{
    int tabs_seen = 0;
    bool shown_at_once = true;
    driver.start([&](HINSTANCE instance, HINSTANCE, LPSTR, int) {
        HWND frame = plain_frame(instance, "ModelessFrame", 500, 400);
        // Returns as soon as the dialog is created, so the program has to run the message loop
        // itself.
        HWND tool = CreateDialog(instance, MAKEINTRESOURCE(100), frame, test_dialog_proc);
        // A modeless dialog is shown only when its template asks; this one does not.
        shown_at_once = IsWindowVisible(tool) != 0;
        ShowWindow(tool, SW_SHOW);
        MSG msg;
        // Visibility is tested before GetMessage: once the dialog is hidden the loop ends without
        // waiting for another message.
        while (IsWindowVisible(tool) && GetMessage(&msg, 0, 0, 0)) {
            // Counted before IsDialogMessage, which consumes the Tab key and would leave nothing
            // to see afterwards.
            if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB) ++tabs_seen;
            // A message the dialog has handled must not be dispatched a second time, so only the
            // rest goes the usual way.
            if (!IsDialogMessage(tool, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
        // EndDialog has only hidden the modeless dialog, so the program destroys it itself, before
        // its owner.
        DestroyWindow(tool);
        DestroyWindow(frame);
        return 0;
    });
    // open() is not used here, so the fixture's member is set by hand; item() looks up controls
    // through it.
    dialog = driver.find(DIALOG_CLASS_NAME, "Controls");
    ASSERT_NE(dialog, 0);
    EXPECT_FALSE(shown_at_once);
    EXPECT_TRUE(driver.enabled(driver.find("ModelessFrame")));  // nothing is disabled
    driver.call([&] { SetFocus(item(name_edit)); });
    driver.press(VK_TAB);
    EXPECT_EQ(driver.focus(), item(other_edit));
    EXPECT_EQ(tabs_seen, 1);
    driver.press(VK_ESCAPE);  // EndDialog hides a modeless dialog; the loop above ends
    EXPECT_TRUE(driver.finished());
}

}  // namespace dialog_tests

namespace dialog_tests {

namespace {

// Returning TRUE tells the system that the background is done, which keeps the default fill from
// covering the blue. The brush is needed only for this one fill, so it is deleted at once.
BOOL erasing_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND) {
        RECT r;
        GetClientRect(dialog, &r);
        HBRUSH blue = CreateSolidBrush(RGB(0, 0, 160));
        FillRect(reinterpret_cast<HDC>(wParam), &r, blue);
        DeleteObject(blue);
        return TRUE;
    }
    return test_dialog_proc(dialog, message, wParam, lParam);
}

}  // namespace

TEST_F(DialogTest, ADialogProcedureThatErasesItselfIsNotOverpainted)
{
    open(100, erasing_proc);
    EXPECT_EQ(driver.client_pixel(dialog, 2, 2), 0x0000A0u);
    // Its controls still paint over it.
    const RECT ok = driver.window_rect(item(IDOK));
    // Four pixels below the top edge lies inside the button but above its caption, so the plain
    // face colour is expected.
    EXPECT_EQ(driver.pixel((ok.left + ok.right) / 2, ok.top + 4), 0xC0C0C0u);
}

}  // namespace dialog_tests

namespace dialog_tests {

TEST_F(DialogTest, RectangleAndFrameStaticsFillOrOutlineInTheirColour)
{
    open();
    struct Case {
        DWORD style;
        uint32_t edge, inside;  // inside: the dialog face shows through a frame
    } cases[] = {
        {SS_BLACKRECT, 0x000000u, 0x000000u}, {SS_GRAYRECT, 0x808080u, 0x808080u},
        {SS_WHITERECT, 0xFFFFFFu, 0xFFFFFFu}, {SS_BLACKFRAME, 0x000000u, 0xC0C0C0u},
        {SS_GRAYFRAME, 0x808080u, 0xC0C0C0u}, {SS_WHITEFRAME, 0xFFFFFFu, 0xC0C0C0u},
    };
    // A filled style shows one colour at both points; a frame differs, as with SS_GRAYFRAME:
    // 808080 at the edge and the dialog's C0C0C0 inside.
    for (const Case& c : cases) {
        HWND shape = 0;
        driver.call([&] {
            // Ten pixels from the left and 150 down is a free spot in the 360 x 182 client area,
            // so no template control disturbs the pixels.
            shape = CreateWindow("static", "", WS_CHILD | WS_VISIBLE | c.style, 10, 150, 20, 12, dialog, 0,
                                 GetWindowWord(dialog, GWW_HINSTANCE), nullptr);
        });
        const RECT r = driver.window_rect(shape);
        EXPECT_EQ(driver.pixel(r.left, r.top + 5), c.edge) << "style " << c.style;
        EXPECT_EQ(driver.pixel(r.left + 10, r.top + 5), c.inside) << "style " << c.style;
        // Each shape is removed before the next is created in the same place, so a frame's inside
        // shows the dialog and not the previous shape.
        driver.call([&] { DestroyWindow(shape); });
    }
}

}  // namespace dialog_tests
