// What a program draws reaches the host window at once, also when the program
// goes on computing and does not come back to its message loop for a long time.
// The driver's clock does not move while the program computes, so no "now and
// then" rule can show the drawing here: only presenting as the drawing ends does.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "program.h"

using namespace user_test;

namespace {

constexpr uint32_t red = 0xFF0000;
constexpr UINT draw_then_compute = WM_USER + 40;

void fill_red(HDC dc, HWND w)
{
    RECT r;
    GetClientRect(w, &r);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// The computation after the drawing: it calls nothing of the platform and
// watches what the host shows, for a while of real time.
bool host_shows_red_while_computing(platform::testing::Driver& driver, POINT at)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until) {
        if (driver.shown_pixel(at.x, at.y) == red) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace

TEST(Presenting, DrawingInsideAMessageIsShownBeforeTheProgramComputes)
{
    Fixture f;
    const HWND w = f.make([] { return CreateWindow("TestWindow", "", WS_POPUP | WS_VISIBLE, 50, 50, 100, 80, 0, 0, 0, nullptr); });
    const HWND other = f.make([] { return CreateWindow("TestWindow", "", WS_POPUP | WS_VISIBLE, 300, 50, 60, 60, 0, 0, 0, nullptr); });
    const POINT centre{100, 90};
    struct Way {
        const char* name;
        std::function<void()> draw;
    } ways[] = {
        {"a DC of the window", [&] {
             HDC dc = GetDC(w);
             fill_red(dc, w);
             ReleaseDC(w, dc);
         }},
        {"an update painted at once (a status bar's new text)", [&] {
             InvalidateRect(w, nullptr, TRUE);
             UpdateWindow(w);
         }},
        {"an update painted at once while another window waits to paint", [&] {
             InvalidateRect(other, nullptr, TRUE);
             InvalidateRect(w, nullptr, TRUE);
             UpdateWindow(w);
         }},
    };
    bool paint_red = false, seen = false;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        paint_red = false;
        f.driver.call([&] { InvalidateRect(w, nullptr, TRUE); });
        ASSERT_NE(f.driver.shown_pixel(centre.x, centre.y), red);
        paint_red = true;
        seen = false;
        hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
            if (h == w && m == WM_PAINT && paint_red) {
                PAINTSTRUCT ps;
                HDC dc = BeginPaint(h, &ps);
                fill_red(dc, h);
                EndPaint(h, &ps);
                return true;
            }
            if (h == w && m == draw_then_compute) {
                way.draw();
                seen = host_shows_red_while_computing(f.driver, centre);
                return true;
            }
            return false;
        };
        f.driver.call([&] { PostMessage(w, draw_then_compute, 0, 0); });
        EXPECT_TRUE(seen);
        EXPECT_EQ(f.driver.shown_pixel(centre.x, centre.y), red);  // and after it, idle
    }
}

// A paint the queue hands out is shown when it ends if no other window waits to
// paint, even when the window goes on computing in its WM_PAINT; several waiting
// paints are shown together, and all of them by the time the program is idle.
TEST(Presenting, PaintsFromTheQueueAreShownWhenTheLastOneEnds)
{
    Fixture f;
    const HWND w = f.make([] { return CreateWindow("TestWindow", "", WS_POPUP | WS_VISIBLE, 50, 50, 100, 80, 0, 0, 0, nullptr); });
    const HWND other = f.make([] { return CreateWindow("TestWindow", "", WS_POPUP | WS_VISIBLE, 300, 50, 60, 60, 0, 0, 0, nullptr); });
    bool seen = false, compute = true;
    hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m != WM_PAINT) return false;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        fill_red(dc, h);
        EndPaint(h, &ps);
        if (h == w && compute) seen = host_shows_red_while_computing(f.driver, POINT{100, 90});
        return true;
    };
    f.driver.call([&] { InvalidateRect(w, nullptr, FALSE); });
    EXPECT_TRUE(seen);

    compute = false;
    f.driver.call([&] {
        InvalidateRect(w, nullptr, FALSE);
        InvalidateRect(other, nullptr, FALSE);
    });
    for (POINT p : {POINT{60, 60}, POINT{330, 80}}) EXPECT_EQ(f.driver.shown_pixel(p.x, p.y), red);
}
