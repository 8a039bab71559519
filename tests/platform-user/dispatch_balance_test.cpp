// The balance a dispatched message must keep: what a handler leaves behind (a
// paint not ended, a DC not released, SaveDC states not restored) is named with
// the message and the window class, and a handler that cleans up passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "program.h"
#include "user/dispatch_balance.h"

using namespace user_test;

namespace {

constexpr UINT kWork = WM_USER + 7;

// Runs `work` as the handler of one message to a fresh window; what the
// balance check says of it.
std::string left_by(Fixture& f, std::function<void(HWND)> work)
{
    HWND w = f.make([] { return CreateWindow("TestWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, 0, 0, 0, nullptr); });
    hook = [&](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT& answer) {
        if (message != kWork) return false;
        work(hwnd);
        answer = 0;
        return true;
    };
    std::string said;
    f.driver.call([&] {
        const MSG msg{w, kWork, 0, 0, 0, {}};
        const platform::user::DispatchBalance before = platform::user::balance_before(msg);
        SendMessage(w, kWork, 0, 0);
        said = platform::user::unbalanced_after(before, msg);
    });
    hook = nullptr;
    return said;
}

}  // namespace

TEST(DispatchBalance, WhatAHandlerLeavesBehindIsNamed)
{
    struct Case {
        const char* what;
        std::function<void(HWND)> work;
        const char* said;  // empty: balanced
    } cases[] = {
        {"paint ended", [](HWND h) { PAINTSTRUCT ps; BeginPaint(h, &ps); EndPaint(h, &ps); }, ""},
        {"DC released", [](HWND h) { ReleaseDC(h, GetDC(h)); }, ""},
        {"state restored", [](HWND h) { HDC dc = GetDC(h); SaveDC(dc); RestoreDC(dc, -1); ReleaseDC(h, dc); }, ""},
        {"paint not ended", [](HWND h) { PAINTSTRUCT ps; BeginPaint(h, &ps); },
         "message 0x0407 to a window of class \"TestWindow\" left its window inside BeginPaint, 1 DC not released"},
        {"DCs kept", [](HWND h) { GetDC(h); GetWindowDC(h); },
         "message 0x0407 to a window of class \"TestWindow\" left 2 DCs not released"},
        {"state not restored", [](HWND h) { HDC dc = GetDC(h); SaveDC(dc); ReleaseDC(h, dc); },
         "message 0x0407 to a window of class \"TestWindow\" left 1 DC released with SaveDC states not restored"},
    };
    for (const Case& c : cases) {
        Fixture f;
        EXPECT_EQ(left_by(f, c.work), c.said) << c.what;
    }
}

TEST(DispatchBalance, ADcHeldFromAnEarlierMessageIsNotCounted)
{
    Fixture f;
    HDC held = 0;
    EXPECT_NE(left_by(f, [&](HWND h) { held = GetDC(h); }), "");
    EXPECT_EQ(left_by(f, [](HWND) {}), "");
    f.driver.call([&] { ReleaseDC(0, held); });
}

// In a debug build the message loop itself stops the program at the first
// message that leaves something behind, saying what and where.
TEST(DispatchBalanceDeathTest, DebugBuildsStopAtTheMessageThatLeftADc)
{
#ifdef NDEBUG
    GTEST_SKIP() << "the check runs in debug builds";
#else
    EXPECT_DEATH(
        {
            Fixture f;
            HWND w = f.make([] { return CreateWindow("TestWindow", "", WS_POPUP, 0, 0, 50, 50, 0, 0, 0, nullptr); });
            hook = [](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT& answer) {
                if (message != kWork) return false;
                GetDC(hwnd);
                answer = 0;
                return true;
            };
            f.driver.call([&] { PostMessage(w, kWork, 0, 0); });
            f.driver.wait_idle();
        },
        "platform: message 0x0407 to a window of class \"TestWindow\" left 1 DC not released");
#endif
}
