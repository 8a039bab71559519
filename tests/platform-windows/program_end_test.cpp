// The program made to end from outside (a signal, a lost display) whatever it is
// waiting for: every loop that waits for an answer ends first, then the main
// window gets WM_CLOSE once, and the program's own loop ends with the program's
// own exit code. A main window that ignores WM_CLOSE does not keep it alive.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/test_driver.h"
#include "platform/windows.h"

using platform::testing::Driver;

namespace {

// What happened on the program's thread, in order.
std::vector<std::string> events;
bool frame_ignores_close = false;
HWND frame = 0;
HINSTANCE instance = 0;

const DialogControlResource ok_control[] = {
    {"BUTTON", IDOK, "OK", 4, 20, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
};
const DialogResource question = {.caption = "Question", .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                 .x = 10, .y = 10, .cx = 80, .cy = 40, .font_name = "MS Sans Serif",
                                 .point_size = 8, .controls = ok_control};

constexpr UINT ask_more = WM_USER + 1;

// A dialog that asks a question of its own as soon as it is shown.
BOOL question_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: PostMessage(dialog, ask_more, 0, 0); return TRUE;
    case ask_more: {
        int answer = MessageBox(dialog, "Sure?", "Second question", MB_YESNO);
        events.push_back("message box " + std::to_string(answer));
        return TRUE;
    }
    case WM_COMMAND:
        if (wParam == IDOK) EndDialog(dialog, IDOK);
        return TRUE;
    default: return FALSE;
    }
}

LRESULT frame_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        events.push_back("frame closed");
        if (!frame_ignores_close) DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY: PostQuitMessage(3); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

int frame_program(HINSTANCE inst, HINSTANCE, LPSTR, int show)
{
    instance = inst;
    WNDCLASS wc{};
    wc.lpfnWndProc = frame_proc;
    wc.hInstance = inst;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "EndFrame";
    RegisterClass(&wc);
    frame = CreateWindow("EndFrame", "Frame", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0, inst, nullptr);
    ShowWindow(frame, show);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    events.push_back("loop ended");
    return msg.wParam;
}

struct Waiting {
    const char* what;
    std::function<void(Driver&)> open;  // leaves the program waiting for an answer
    std::vector<std::string> events;    // what the end brings, in order
};

void PrintTo(const Waiting& waiting, std::ostream* os) { *os << waiting.what; }

class ProgramEnd : public ::testing::TestWithParam<Waiting> {};

TEST_P(ProgramEnd, WaitingLoopsEndThenTheMainWindowClosesAndTheLoopEnds)
{
    events.clear();
    frame_ignores_close = false;
    Driver driver;
    driver.start(frame_program);
    GetParam().open(driver);
    ASSERT_FALSE(driver.finished());
    events.clear();
    driver.end_host();
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(events, GetParam().events);
    EXPECT_EQ(driver.exit_code(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Waiting, ProgramEnd,
    ::testing::Values(
        Waiting{"Nothing", [](Driver&) {}, {"frame closed", "loop ended"}},
        Waiting{"AMessageBoxOverADialog",
                [](Driver& d) {
                    d.call([] {
                        int result = DialogBoxIndirect(instance, &question, frame, question_proc);
                        events.push_back("dialog " + std::to_string(result));
                    });
                    ASSERT_NE(d.find(DIALOG_CLASS_NAME, "Second question"), 0);
                },
                {"message box 0", "dialog 0", "frame closed", "loop ended"}},
        Waiting{"APopupMenu",
                [](Driver& d) {
                    d.call([] {
                        HMENU menu = CreatePopupMenu();
                        AppendMenu(menu, MF_STRING, 10, "&First");
                        AppendMenu(menu, MF_STRING, 11, "&Second");
                        TrackPopupMenu(menu, TPM_LEFTALIGN, 100, 100, 0, frame, nullptr);
                        events.push_back("menu closed");
                        DestroyMenu(menu);
                    });
                },
                {"menu closed", "frame closed", "loop ended"}},
        Waiting{"AMoveFromTheKeyboard",
                [](Driver& d) {
                    d.call([] {
                        SendMessage(frame, WM_SYSCOMMAND, SC_MOVE, 0);
                        events.push_back("move ended");
                    });
                },
                {"move ended", "frame closed", "loop ended"}}),
    [](const ::testing::TestParamInfo<Waiting>& info) { return std::string(info.param.what); });

TEST(ProgramEndOfAStubbornWindow, AMainWindowThatIgnoresCloseStillEnds)
{
    events.clear();
    frame_ignores_close = true;
    Driver driver;
    driver.start(frame_program);
    driver.end_host();
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(events, (std::vector<std::string>{"frame closed", "loop ended"}));
    frame_ignores_close = false;
}

// A dialog program: its dialog without owner is the main window. A dialog it
// owns ends first; then the main dialog is closed as its Close would close it.
TEST(ProgramEndOfADialogProgram, TheOwnedDialogEndsThenTheMainDialogIsClosed)
{
    events.clear();
    Driver driver;
    driver.start([](HINSTANCE inst, HINSTANCE, LPSTR, int) {
        instance = inst;
        int result = DialogBoxIndirect(inst, &question, 0, [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
            if (message == WM_CLOSE) events.push_back("main dialog closed");
            if (message == WM_COMMAND && wParam == IDOK) {
                int inner = DialogBoxIndirect(instance, &question, dialog, question_proc);
                events.push_back("dialog " + std::to_string(inner));
                return TRUE;
            }
            if (message == WM_COMMAND && wParam == IDCANCEL) EndDialog(dialog, IDCANCEL);
            return FALSE;
        });
        events.push_back("main dialog " + std::to_string(result));
        return 1;
    });
    driver.press(VK_RETURN);  // OK: the owned dialog, with its message box
    ASSERT_NE(driver.find(DIALOG_CLASS_NAME, "Second question"), 0);
    events.clear();
    driver.end_host();
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(events, (std::vector<std::string>{"message box 0", "dialog 0", "main dialog closed",
                                                "main dialog " + std::to_string(IDCANCEL)}));
    EXPECT_EQ(driver.exit_code(), 1);
}

}  // namespace
