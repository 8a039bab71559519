// The test program of the window core tests (see program.h).
#include "program.h"

#include <algorithm>

namespace user_test {

std::vector<Logged> log;
std::vector<UINT> logged_messages;
std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> hook;

namespace {

LRESULT logging_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (std::find(logged_messages.begin(), logged_messages.end(), message) != logged_messages.end())
        log.push_back({hwnd, message, wParam, lParam});
    LRESULT answer = 0;
    if (hook && hook(hwnd, message, wParam, lParam, answer)) return answer;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

void register_classes(HINSTANCE instance)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = logging_proc;
    wc.cbWndExtra = 12;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(0, IDC_CROSS);
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = "TestWindow";
    RegisterClass(&wc);
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = "TestDblClk";
    RegisterClass(&wc);
}

int run_loop(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    register_classes(instance);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

std::vector<UINT> messages_of(HWND hwnd)
{
    std::vector<UINT> out;
    for (auto& l : log)
        if (l.hwnd == hwnd) out.push_back(l.message);
    return out;
}

Fixture::Fixture(int width, int height, int depth) : driver(platform::testing::DriverOptions{width, height, depth, nullptr, ""})
{
    log.clear();
    logged_messages.clear();
    hook = nullptr;
    driver.start(run_loop);
}

Fixture::~Fixture()
{
    // A test's hook reaches the test's own variables, which are gone by now: the
    // windows that are destroyed as the program ends must not call it.
    hook = nullptr;
    driver.call([] { PostQuitMessage(0); });
    driver.wait_idle();
}

HWND Fixture::make(const std::function<HWND()>& create)
{
    HWND made = 0;
    driver.call([&] { made = create(); });
    return made;
}

}  // namespace user_test
