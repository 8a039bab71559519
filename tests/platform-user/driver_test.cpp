// The test driver itself: a program that never becomes idle, or never ends when
// told to, fails the test within the driver's time limit instead of hanging the
// test process; and controls are found by their 16-bit id.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "gdi/objects.h"
#include "program.h"

using namespace user_test;
using platform::testing::Driver;
using platform::testing::DriverOptions;

namespace {

DriverOptions quick_to_give_up()
{
    DriverOptions options;
    options.idle_timeout_ms = 300;
    return options;
}

// A loop that takes WM_QUIT for just another message.
int loop_that_ignores_quit(HINSTANCE, HINSTANCE, LPSTR, int)
{
    for (;;) {
        MSG msg;
        GetMessage(&msg, 0, 0, 0);
        DispatchMessage(&msg);
    }
}

}  // namespace

TEST(DriverDeathTest, AProgramThatNeverBecomesIdleEndsTheTestWithAMessage)
{
    EXPECT_EXIT(
        {
            Driver driver(quick_to_give_up());
            driver.start(run_loop);
            driver.call([] {
                for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            });
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "did not become idle within 300 ms");
}

TEST(DriverDeathTest, AProgramThatDoesNotEndWhenToldEndsTheTestWithAMessage)
{
    EXPECT_EXIT(
        {
            Driver driver(quick_to_give_up());
            driver.start(loop_that_ignores_quit);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "did not end within 300 ms");
}

TEST(Driver, AProgramThatEndsWhenToldIsJoinedQuietly)
{
    bool ended = false;
    {
        Driver driver(quick_to_give_up());
        driver.start([&ended](HINSTANCE instance, HINSTANCE previous, LPSTR line, int show) {
            int code = run_loop(instance, previous, line, show);
            ended = true;
            return code;
        });
        EXPECT_FALSE(driver.finished());
    }
    EXPECT_TRUE(ended);
}

TEST(Driver, FindsAChildByItsSixteenBitId)
{
    Fixture f;
    HWND parent = f.make([] { return CreateWindow("TestWindow", "", WS_POPUP, 0, 0, 100, 100, 0, 0, 0, nullptr); });
    HWND minus_one = f.make([parent] {
        return CreateWindow("TestWindow", "", WS_CHILD, 0, 0, 10, 10, parent, static_cast<HMENU>(0xFFFF), 0,
                            nullptr);
    });
    HWND seven = f.make([parent] {
        return CreateWindow("TestWindow", "", WS_CHILD, 0, 0, 10, 10, parent, static_cast<HMENU>(7), 0, nullptr);
    });
    ASSERT_NE(minus_one, 0);
    EXPECT_EQ(f.driver.find_child(parent, -1), minus_one);
    EXPECT_EQ(f.driver.find_child(parent, 0xFFFF), minus_one);
    EXPECT_EQ(f.driver.find_child(parent, 7), seven);
    EXPECT_EQ(f.driver.find_child(parent, 7 + 0x10000), seven);  // only the low 16 bits name a control
    EXPECT_EQ(f.driver.find_child(parent, 8), 0);
}

// What one program left behind (a brush and a menu never deleted, windows placed
// by default) does not reach the next one: it finds as many GDI objects, gets
// the same first menu handle and the same first cascaded position.
TEST(Driver, EachProgramStartsOnACleanPlatform)
{
    struct Seen {
        size_t objects = 0;
        HMENU menu = 0;
        RECT placed{};
    };
    auto run = [] {
        Seen seen;
        Fixture f;
        f.driver.call([&] {
            seen.objects = platform::gdi::live_gdi_objects();
            seen.menu = CreateMenu();
            CreateSolidBrush(RGB(1, 2, 3));
            HWND w = CreateWindow("TestWindow", "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, 200, 100, 0, 0,
                                  f.driver.instance(), nullptr);
            GetWindowRect(w, &seen.placed);
        });
        return seen;
    };
    const Seen first = run();
    const Seen second = run();
    EXPECT_EQ(second.objects, first.objects);
    EXPECT_EQ(second.menu, first.menu);
    EXPECT_EQ(second.placed.left, first.placed.left);
    EXPECT_EQ(second.placed.top, first.placed.top);
}
