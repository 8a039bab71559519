// Message order the programs rely on: creation, destruction, WM_PAINT and
// WM_TIMER only when nothing else is queued, timers firing under the driver.
#include <gtest/gtest.h>

#include "program.h"

using namespace user_test;

namespace {

// Pins down the order in which windows receive messages as they are created, painted, timed,
// subclassed and destroyed. A test sets `logged_messages`, and `hook` where a window must react,
// then acts through `driver.call` and compares `log` or `messages_of` with the expected sequence.
// Creation tests must set these before making the window, or its first messages are missed. Time
// is virtual: timers come due when the test advances the clock, which makes exact tick counts
// possible.
HWND popup(int x, int y, int w, int h, DWORD extra_style = 0)
{
    return CreateWindow("TestWindow", "popup", WS_POPUP | WS_VISIBLE | extra_style, x, y, w, h, 0, 0, 0, nullptr);
}

// A shown child of `parent` at its top left corner, `size` square.
HWND child_of(HWND parent, int id, int size)
{
    // For a child window the menu parameter carries the child's identifier, hence the cast.
    return CreateWindow("TestWindow", "", WS_CHILD | WS_VISIBLE, 0, 0, size, size, parent, (HMENU)id, 0, nullptr);
}

}  // namespace

TEST(MessageOrder, CreationSendsCreateBeforeSizeAndMove)
{
    Fixture f;
    logged_messages = {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW};
    HWND w = f.make([] { return popup(10, 20, 200, 100); });
    ASSERT_NE(w, 0);
    std::vector<UINT> expected{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW};
    std::vector<UINT> got = messages_of(w);
    // Merges neighbouring repeats only, so a message arriving out of turn still breaks the order.
    // The comparison then takes the first six entries and allows further messages after them.
    got.erase(std::unique(got.begin(), got.end()), got.end());
    ASSERT_GE(got.size(), expected.size());
    EXPECT_EQ(std::vector<UINT>(got.begin(), got.begin() + 6), expected);
    for (auto& l : log)
        if (l.message == WM_SIZE) {
            // WM_SIZE carries the client width in the low word and the height in the high word. A
            // pop-up without a frame is all client area, so they equal the 200 by 100 asked for.
            // Only the first WM_SIZE is looked at.
            EXPECT_EQ(LOWORD(l.lParam), 200);
            EXPECT_EQ(HIWORD(l.lParam), 100);
            break;
        }
}

TEST(MessageOrder, RefusedCreationGivesNoWindow)
{
    Fixture f;
    // Answering -1 to WM_CREATE refuses the window, so CreateWindow must return 0. WM_DESTROY and
    // WM_NCDESTROY are still due, because the window had already begun to exist.
    hook = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& answer) {
        if (m != WM_CREATE) return false;
        answer = -1;
        return true;
    };
    logged_messages = {WM_DESTROY, WM_NCDESTROY};
    HWND w = f.make([] { return popup(0, 0, 50, 50); });
    EXPECT_EQ(w, 0);
    EXPECT_EQ(log.size(), 2u);  // the half-made window was still destroyed properly
}

TEST(MessageOrder, PaintAndTimerOnlyWhenNothingElseIsQueued)
{
    Fixture f;
    HWND w = f.make([] { return popup(0, 0, 100, 100); });
    logged_messages = {WM_USER, WM_USER + 1, WM_PAINT, WM_TIMER};
    // The timer and the invalid area are set up before the two posts, yet must be served after
    // them. Doing it all in one call keeps the message loop from running in between.
    f.driver.call([&] {
        SetTimer(w, 7, 10, nullptr);
        InvalidateRect(w, nullptr, FALSE);
        PostMessage(w, WM_USER, 0, 0);
        PostMessage(w, WM_USER + 1, 0, 0);
    });
    // Brings the 10 ms timer due exactly.
    f.driver.advance(10);
    std::vector<UINT> got = messages_of(w);
    std::vector<UINT> expected{WM_USER, WM_USER + 1, WM_PAINT, WM_TIMER};
    EXPECT_EQ(got, expected);
}

TEST(MessageOrder, PaintComesAfterLaterPostsAndOnlyOnce)
{
    Fixture f;
    HWND w = f.make([] { return popup(0, 0, 100, 100); });
    // Lets the paint caused by creation finish first, so that it is not counted with the one under
    // test.
    f.driver.wait_idle();
    logged_messages = {WM_USER, WM_PAINT};
    f.driver.call([&] {
        // One rectangle is invalidated before the post and one after. Both must end up in a single
        // WM_PAINT, which waits until WM_USER has been handled.
        RECT a{0, 0, 10, 10}, b{50, 50, 60, 60};
        InvalidateRect(w, &a, TRUE);
        PostMessage(w, WM_USER, 0, 0);
        InvalidateRect(w, &b, TRUE);
    });
    EXPECT_EQ(messages_of(w), (std::vector<UINT>{WM_USER, WM_PAINT}));
}

TEST(MessageOrder, TimerOf25msFiresEveryPeriodOfVirtualTime)
{
    Fixture f;
    HWND w = f.make([] { return popup(0, 0, 50, 50); });
    logged_messages = {WM_TIMER};
    uint32_t start = f.driver.now();
    f.driver.call([&] { SetTimer(w, 1, 25, nullptr); });
    f.driver.advance(100);
    // Ticks fall at 25, 50, 75 and 100 ms, so the one due exactly at the end of the advance
    // counts. After KillTimer the same advance must add none.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(f.driver.now() - start, 100u);
    f.driver.call([&] { KillTimer(w, 1); });
    f.driver.advance(100);
    EXPECT_EQ(log.size(), 4u);
}

namespace {
// A timer procedure is a plain function without a user pointer, so its count lives here and the
// test sets it to 0 first.
int proc_ticks = 0;
void count_tick(HWND, UINT message, UINT, DWORD)
{
    if (message == WM_TIMER) ++proc_ticks;
}
}  // namespace

TEST(MessageOrder, TimerWithProcedureIsCalledByDispatch)
{
    Fixture f;
    HWND w = f.make([] { return popup(0, 0, 50, 50); });
    logged_messages = {WM_TIMER};
    proc_ticks = 0;
    f.driver.call([&] { SetTimer(w, 3, 25, count_tick); });
    f.driver.advance(50);
    EXPECT_EQ(proc_ticks, 2);
    // DispatchMessage calls the timer's procedure in place of the window procedure. Two ticks in
    // 50 ms reach `count_tick`, and the log stays empty.
    EXPECT_TRUE(log.empty());  // the window procedure saw none
}

TEST(MessageOrder, DestroySendsDestroyParentFirstAndNcDestroyChildrenFirst)
{
    Fixture f;
    HWND parent = f.make([] { return popup(0, 0, 200, 200); });
    HWND child = f.make([&] { return child_of(parent, 1, 50); });
    HWND grandchild = f.make([&] { return child_of(child, 2, 10); });
    logged_messages = {WM_DESTROY, WM_NCDESTROY};
    f.driver.call([&] { DestroyWindow(parent); });
    // Three windows with two messages each. WM_DESTROY runs down from parent to grandchild, then
    // WM_NCDESTROY runs back up, so a parent outlives its children.
    ASSERT_EQ(log.size(), 6u);
    std::vector<std::pair<HWND, UINT>> got;
    for (auto& l : log) got.push_back({l.hwnd, l.message});
    std::vector<std::pair<HWND, UINT>> expected{{parent, WM_DESTROY},        {child, WM_DESTROY},
                                                {grandchild, WM_DESTROY},    {grandchild, WM_NCDESTROY},
                                                {child, WM_NCDESTROY},       {parent, WM_NCDESTROY}};
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(grandchild));
}

// A window's procedure can still use every window it made while it handles
// WM_DESTROY: its children and the pop-ups it owns go after it.
TEST(MessageOrder, OwnedWindowsAndChildrenGoAfterTheOwnersDestroy)
{
    Fixture f;
    HWND owner = f.make([] { return popup(0, 0, 200, 200); });
    HWND child = f.make([&] { return child_of(owner, 1, 50); });
    HWND owned = f.make([&] {
        // For a WS_POPUP window the parent argument names the owner; the window does not become a
        // child. The GW_OWNER check confirms this before the order is tested.
        return CreateWindow("TestWindow", "", WS_POPUP | WS_VISIBLE, 20, 20, 40, 40, owner, 0, 0, nullptr);
    });
    ASSERT_EQ(GetWindow(owned, GW_OWNER), owner);
    bool both_there_at_destroy = false;
    hook = [&](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT&) {
        if (hwnd == owner && message == WM_DESTROY) both_there_at_destroy = IsWindow(child) && IsWindow(owned);
        return false;
    };
    logged_messages = {WM_DESTROY, WM_NCDESTROY};
    f.driver.call([&] { DestroyWindow(owner); });
    EXPECT_TRUE(both_there_at_destroy);
    std::vector<std::pair<HWND, UINT>> got;
    for (auto& l : log) got.push_back({l.hwnd, l.message});
    // The owned pop-up is destroyed completely, then the child completely, both between the
    // owner's WM_DESTROY and its WM_NCDESTROY.
    std::vector<std::pair<HWND, UINT>> expected{{owner, WM_DESTROY},  {owned, WM_DESTROY}, {owned, WM_NCDESTROY},
                                                {child, WM_DESTROY},  {child, WM_NCDESTROY}, {owner, WM_NCDESTROY}};
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(IsWindow(owned));
    EXPECT_EQ(f.driver.active_window(), 0);  // activation did not pass to the owned pop-up on its way out
}

// A drop-down combo box keeps its items until its parent's WM_DESTROY is over
// (a program saves the list it holds there).
TEST(MessageOrder, ADropDownComboStillAnswersDuringItsParentsDestroy)
{
    Fixture f;
    HWND parent = f.make([] { return popup(0, 0, 200, 200); });
    HWND combo = f.make([&] {
        return CreateWindow("combobox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 10, 10, 100, 80, parent, (HMENU)5,
                            0, nullptr);
    });
    ASSERT_NE(combo, 0);
    f.driver.call([&] {
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x^2"));
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("sin(x)"));
    });
    // Starts at -1, a value the final check rejects, so the test fails if the hook never sees the
    // parent's WM_DESTROY.
    LRESULT count_at_destroy = -1;
    char first_at_destroy[16] = "";
    hook = [&](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT&) {
        if (hwnd == parent && message == WM_DESTROY) {
            count_at_destroy = SendMessage(combo, CB_GETCOUNT, 0, 0);
            SendMessage(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first_at_destroy));
        }
        return false;
    };
    f.driver.call([&] { DestroyWindow(parent); });
    EXPECT_EQ(count_at_destroy, 2);
    EXPECT_STREQ(first_at_destroy, "x^2");
    EXPECT_FALSE(IsWindow(combo));
    EXPECT_EQ(f.driver.find("ComboLBox"), 0);  // its drop-down list went too
}

namespace {
// The procedure that SetWindowLongPtr replaced. `subclass_proc` passes its messages on to it.
WNDPROC original = nullptr;
int subclass_calls = 0;
LRESULT subclass_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER + 5) {
        ++subclass_calls;
        // Adds 40 to the inner answer, so the result shows both procedures took part: the hook
        // gives 2 and the caller receives 42. Other messages pass through unchanged.
        return 40 + CallWindowProc(original, hwnd, message, wParam, lParam);
    }
    return CallWindowProc(original, hwnd, message, wParam, lParam);
}
}  // namespace

TEST(Subclassing, NewProcedureSeesMessagesFirstAndHandsThemOn)
{
    Fixture f;
    HWND w = f.make([] { return popup(0, 0, 50, 50); });
    hook = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& answer) {
        if (m != WM_USER + 5) return false;
        answer = 2;
        return true;
    };
    logged_messages = {WM_USER + 5};
    LRESULT r = 0;
    subclass_calls = 0;
    f.driver.call([&] {
        original = reinterpret_cast<WNDPROC>(SetWindowLongPtr(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(subclass_proc)));
        r = SendMessage(w, WM_USER + 5, 0, 0);
    });
    EXPECT_EQ(r, 42);
    EXPECT_EQ(subclass_calls, 1);
    // The hook answered the message, yet the inner window procedure still logged it, exactly once.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(GetWindowLongPtr(w, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(subclass_proc));
}

TEST(MessageOrder, AWindowThatOnlyValidatesIsNotAskedToPaintAgain)
{
    Fixture f;
    // Validates the whole client area without BeginPaint. That alone must end the request to
    // paint; otherwise WM_PAINT would come again and again and the program would never become
    // idle.
    hook = [](HWND h, UINT m, WPARAM, LPARAM, LRESULT& answer) {
        if (m != WM_PAINT) return false;
        ValidateRect(h, nullptr);
        answer = 0;
        return true;
    };
    HWND w = f.make([] {
        return CreateWindow("TestWindow", "framed", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, nullptr);
    });
    logged_messages = {WM_PAINT, WM_NCPAINT};
    // A new title makes the caption out of date, which can call for a frame repaint. At most two
    // paint messages in all are accepted.
    f.driver.call([&] { SetWindowText(w, "renamed"); });
    EXPECT_TRUE(f.driver.wait_idle(2000));
    EXPECT_LE(messages_of(w).size(), 2u);
}
