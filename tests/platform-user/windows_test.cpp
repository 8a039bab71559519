// Classes, window words, the tree and its geometry.
#include <gtest/gtest.h>

#include "program.h"

using namespace user_test;

TEST(Classes, NamesMatchWithoutRegardToCase)
{
    Fixture f;
    HWND w = 0;
    WNDCLASS info{};
    BOOL found = FALSE;
    f.driver.call([&] {
        // The class was registered as "TestWindow". Creation and lookup spell it differently, yet
        // the name reported later is the registered spelling.
        w = CreateWindow("testWINDOW", "x", WS_POPUP, 0, 0, 10, 10, 0, 0, f.driver.instance(), nullptr);
        found = GetClassInfo(f.driver.instance(), "TESTwindow", &info);
    });
    EXPECT_NE(w, 0);
    EXPECT_TRUE(found);
    EXPECT_EQ(f.driver.class_name(w), "TestWindow");
    EXPECT_EQ(f.driver.find("testwindow", "x"), w);
}

TEST(Classes, RegisteringTwiceFailsAndUnregisteringWaitsForTheLastWindow)
{
    Fixture f;
    // The results start as the opposite of what is expected, so a call that left them untouched
    // would be noticed.
    ATOM again = 1;
    BOOL while_used = TRUE, after = FALSE;
    f.driver.call([&] {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.hInstance = f.driver.instance();
        // Differs only in case from the class the fixture has registered, so it counts as the same
        // name and RegisterClass answers 0.
        wc.lpszClassName = "testwindow";
        again = RegisterClass(&wc);
        HWND w = CreateWindow("TestWindow", "", WS_POPUP, 0, 0, 10, 10, 0, 0, f.driver.instance(), nullptr);
        // The order matters: the class is refused while w exists and can go only after
        // DestroyWindow.
        while_used = UnregisterClass("TestWindow", f.driver.instance());
        DestroyWindow(w);
        after = UnregisterClass("TESTWINDOW", f.driver.instance());
    });
    EXPECT_EQ(again, 0);
    EXPECT_FALSE(while_used);
    EXPECT_TRUE(after);
}

TEST(Windows, ExtraBytesHoldWordsLongsAndHostPointers)
{
    Fixture f;
    HWND w = f.make([] { return CreateWindow("TestWindow", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr); });
    int value = 5;
    f.driver.call([&] {
        // With 8-byte pointers this fills bytes 0 to 7 of the 12 extra bytes, and the word at 8
        // takes bytes 8 and 9, so neither overwrites the other. A long at 10 would need bytes 10
        // to 13.
        SetWindowLongPtr(w, 0, reinterpret_cast<LONG_PTR>(&value));
        SetWindowWord(w, 8, 0xBEEF);
    });
    EXPECT_EQ(reinterpret_cast<int*>(GetWindowLongPtr(w, 0)), &value);
    EXPECT_EQ(GetWindowWord(w, 8), 0xBEEF);
    EXPECT_EQ(GetWindowLong(w, 10), 0);  // would reach past the 12 bytes
}

TEST(Windows, TreeRelationsAndIds)
{
    Fixture f;
    HWND parent = f.make([] { return CreateWindow("TestWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, nullptr); });
    // For a WS_CHILD window the menu argument carries the child's id, read back below as GWW_ID.
    HWND a = f.make([&] { return CreateWindow("TestWindow", "", WS_CHILD, 0, 0, 10, 10, parent, (HMENU)11, 0, nullptr); });
    HWND b = f.make([&] { return CreateWindow("TestWindow", "", WS_CHILD, 0, 0, 10, 10, parent, (HMENU)12, 0, nullptr); });
    // The newest child is on top: first in the list.
    EXPECT_EQ(GetWindow(parent, GW_CHILD), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDPREV), b);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), 0);
    EXPECT_EQ(GetWindow(b, GW_HWNDLAST), a);
    EXPECT_EQ(GetParent(a), parent);
    EXPECT_EQ(GetWindowWord(a, GWW_ID), 11);
    EXPECT_TRUE(IsChild(parent, a));
    // SWP_NOMOVE and SWP_NOSIZE make the zero position and size ignored, so only the stacking
    // order changes and a moves ahead of b.
    f.driver.call([&] { SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); });
    EXPECT_EQ(GetWindow(parent, GW_CHILD), a);
    HWND owned = f.make([&] { return CreateWindow("TestWindow", "", WS_POPUP, 0, 0, 10, 10, a, 0, 0, nullptr); });
    EXPECT_EQ(GetWindow(owned, GW_OWNER), parent);  // owners are top-level windows
}

TEST(Windows, ClientRectangleAndCoordinateConversion)
{
    Fixture f;
    HWND frame = f.make([] {
        return CreateWindow("TestWindow", "Title", WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE, 30, 40,
                            300, 200, 0, 0, 0, nullptr);
    });
    HWND child = f.make([&] { return CreateWindow("TestWindow", "", WS_CHILD | WS_VISIBLE, 5, 6, 20, 20, frame, 0, 0, nullptr); });
    RECT client;
    GetClientRect(frame, &client);
    int frame_w = GetSystemMetrics(SM_CXFRAME);
    EXPECT_EQ(client.right, 300 - 2 * frame_w);
    // The frame is taken off at top and bottom; the caption takes one row less than SM_CYCAPTION
    // says.
    EXPECT_EQ(client.bottom, 200 - 2 * frame_w - (GetSystemMetrics(SM_CYCAPTION) - 1));
    POINT p{0, 0};
    ClientToScreen(child, &p);
    RECT outer = f.driver.client_rect(frame);
    EXPECT_EQ(p.x, outer.left + 5);
    EXPECT_EQ(p.y, outer.top + 6);
    // The sums are int while POINT holds 16 bits, so braces need the casts. The point lies 100
    // pixels left of the client area and has to convert to a negative x.
    POINT q{static_cast<int16_t>(outer.left - 100), static_cast<int16_t>(outer.top)};
    ScreenToClient(frame, &q);
    EXPECT_EQ(q.x, -100);
    // AdjustWindowRect goes the other way, from client size to window size, and must arrive back
    // at 300 x 200. Its left and top move outwards from 0, so differences are compared.
    RECT adjusted{0, 0, client.right, client.bottom};
    AdjustWindowRect(&adjusted, WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME, FALSE);
    EXPECT_EQ(adjusted.right - adjusted.left, 300);
    EXPECT_EQ(adjusted.bottom - adjusted.top, 200);
}

TEST(Windows, DefaultSizedMainWindowFillsTheDesktopAndFollowsIt)
{
    Fixture f(400, 300);
    HWND main = f.make([] {
        // CW_USEDEFAULT as x and as width leaves the placement to the system; the y and height
        // beside them are then ignored.
        return CreateWindow("TestWindow", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT,
                            0, 0, 0, 0, nullptr);
    });
    RECT r = f.driver.window_rect(main);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 400);
    EXPECT_EQ(r.bottom, 300);
    EXPECT_EQ(f.driver.active_window(), main);
    EXPECT_EQ(f.driver.host_title(), "Main");
    // Set only now, so the WM_SIZE messages of creation are not logged and the host's resize must
    // account for exactly one.
    logged_messages = {WM_SIZE};
    f.driver.resize_host(500, 350);
    r = f.driver.window_rect(main);
    EXPECT_EQ(r.right, 500);
    EXPECT_EQ(r.bottom, 350);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 500);
    EXPECT_EQ(messages_of(main), std::vector<UINT>{WM_SIZE});

    // As an icon it stays an icon while the host changes size, and fills the
    // new size once restored.
    f.driver.call([main] { ShowWindow(main, SW_MINIMIZE); });
    // Measured before the host changes, as the reference for the icon's size; its position is not
    // compared.
    const RECT icon = f.driver.window_rect(main);
    f.driver.resize_host(450, 320);
    r = f.driver.window_rect(main);
    EXPECT_EQ(r.right - r.left, icon.right - icon.left);
    EXPECT_EQ(r.bottom - r.top, icon.bottom - icon.top);
    f.driver.call([main] { ShowWindow(main, SW_RESTORE); });
    r = f.driver.window_rect(main);
    // The restored window takes the host's present size, not the 500 x 350 it filled before it was
    // minimized.
    EXPECT_EQ(r, (RECT{0, 0, 450, 320}));
}

TEST(Windows, EnableWindowSendsEnableAndDisabledWindowsLoseTheFocus)
{
    Fixture f;
    HWND w = f.make([] { return CreateWindow("TestWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, 0, 0, 0, nullptr); });
    EXPECT_EQ(f.driver.focus(), w);
    logged_messages = {WM_ENABLE};
    // EnableWindow answers whether the window was disabled before the call, so FALSE is expected
    // for one that was enabled.
    BOOL was_disabled = TRUE;
    f.driver.call([&] { was_disabled = EnableWindow(w, FALSE); });
    EXPECT_FALSE(was_disabled);
    EXPECT_FALSE(f.driver.enabled(w));
    EXPECT_EQ(f.driver.focus(), 0);
    ASSERT_EQ(log.size(), 1u);
    // WM_ENABLE carries the new state in wParam: FALSE for disabled.
    EXPECT_EQ(log[0].wParam, FALSE);
}

TEST(Windows, TextThroughSetWindowTextAndGetWindowText)
{
    Fixture f;
    HWND w = f.make([] { return CreateWindow("TestWindow", "first", WS_POPUP, 0, 0, 50, 50, 0, 0, 0, nullptr); });
    EXPECT_EQ(f.driver.text(w), "first");
    // Room for three characters and the terminating null. The count returned leaves out the null,
    // and the window keeps all 11 characters.
    char small[4];
    int n = 0;
    f.driver.call([&] {
        SetWindowText(w, "second text");
        n = GetWindowText(w, small, sizeof small);
    });
    EXPECT_EQ(n, 3);
    EXPECT_STREQ(small, "sec");
    EXPECT_EQ(GetWindowTextLength(w), 11);
}

TEST(Windows, OwnedWindowsStayAboveTheirOwner)
{
    Fixture f;
    HWND owner = f.make([] { return CreateWindow("TestWindow", "", WS_POPUP, 0, 0, 100, 100, 0, 0, 0, nullptr); });
    HWND owned = f.make([&] { return CreateWindow("TestWindow", "", WS_POPUP | WS_VISIBLE, 20, 20, 40, 40, owner, 0, 0, nullptr); });
    // Created last, so it starts out above the owner, which is still hidden; showing the owner has
    // to lift it past this window with its owned window still on top.
    HWND other = f.make([] { return CreateWindow("TestWindow", "", WS_POPUP | WS_VISIBLE, 200, 0, 40, 40, 0, 0, 0, nullptr); });
    f.driver.call([&] { ShowWindow(owner, SW_SHOWNORMAL); });  // activates and raises the owner
    std::vector<HWND> order = f.driver.top_level_windows();
    // The list runs from top to bottom, so a smaller index means a higher window.
    auto at = [&](HWND h) { return std::find(order.begin(), order.end(), h) - order.begin(); };
    EXPECT_LT(at(owned), at(owner));
    EXPECT_LT(at(owner), at(other));
    // The owned window starts at (20, 20), so screen point (30, 30) is its client point (10, 10).
    // The owner covers that point too.
    EXPECT_EQ(f.driver.pixel(30, 30), f.driver.client_pixel(owned, 10, 10));
}

// The owner word can name only a live window that the window does not itself own:
// an owner cycle would leave every walk up the owners without end.
TEST(Windows, TheOwnerWordRefusesCyclesAndDeadWindows)
{
    Fixture f;
    HWND owner = f.make([] { return CreateWindow("TestWindow", "", WS_POPUP, 0, 0, 100, 100, 0, 0, 0, nullptr); });
    HWND owned = f.make([&] { return CreateWindow("TestWindow", "", WS_POPUP, 20, 20, 40, 40, owner, 0, 0, nullptr); });
    HWND other = f.make([] { return CreateWindow("TestWindow", "", WS_POPUP, 200, 0, 40, 40, 0, 0, 0, nullptr); });
    f.driver.call([&] {
        SetWindowWord(owner, GWW_HWNDPARENT, owned);  // would close a cycle
        SetWindowWord(owned, GWW_HWNDPARENT, owned);  // itself
        SetWindowWord(other, GWW_HWNDPARENT, 0x7777);  // no such window
    });
    // A refused change leaves the old owner in place: none for owner and other, and owner for
    // owned.
    EXPECT_EQ(GetWindow(owner, GW_OWNER), 0);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    EXPECT_EQ(GetWindow(other, GW_OWNER), 0);
    f.driver.call([&] { SetWindowWord(other, GWW_HWNDPARENT, owner); });  // a sound change is kept
    EXPECT_EQ(GetWindow(other, GW_OWNER), owner);
    // Destroying an owner destroys the windows it owns, including other, which was attached only
    // through the owner word.
    f.driver.call([&] { DestroyWindow(owner); });
    EXPECT_FALSE(IsWindow(owned));
    EXPECT_FALSE(IsWindow(other));
}

// Screen coordinates are 16-bit: a host window made larger than the largest
// screen shows only that much, and the screen never wraps to negative sizes.
TEST(Windows, AHugeHostWindowKeepsTheScreenWithinSixteenBits)
{
    Fixture f(400, 300);
    HWND main = f.make([] {
        return CreateWindow("TestWindow", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MAXIMIZE, CW_USEDEFAULT, 0,
                            CW_USEDEFAULT, 0, 0, 0, 0, nullptr);
    });
    // As a signed 16-bit number 40000 would be -25536. The width is held at 8192, while the height
    // of 200 is within range and stays.
    f.driver.resize_host(40000, 200);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 8192);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 200);
    RECT r = f.driver.window_rect(main);
    EXPECT_GT(r.right, 8000);
    EXPECT_GT(r.bottom, 0);
    EXPECT_EQ(f.driver.client_rect(GetDesktopWindow()).right, 8192);
    // The lower end is held as well: a height of 0 becomes 1, so the screen is never empty.
    f.driver.resize_host(300, 0);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1);
}

TEST(Windows, FindWindowTakesTheClassByNameOrByAtom)
{
    Fixture f;
    HWND w = f.make([] { return CreateWindow("TestWindow", "Target", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr); });
    ATOM atom = 0;
    HWND by_name = 0, by_atom = 0, wrong_title = 0, any_class = 0;
    f.driver.call([&] {
        atom = static_cast<ATOM>(GetClassWord(w, GCW_ATOM));
        by_name = FindWindow("testwindow", "Target");
        // MAKEINTRESOURCE passes the atom's number in place of a string pointer, so it must be
        // recognised as an atom and not read as text.
        by_atom = FindWindow(MAKEINTRESOURCE(atom), "Target");
        wrong_title = FindWindow("TestWindow", "Other");
        // A null class name leaves the title as the only condition.
        any_class = FindWindow(nullptr, "Target");
    });
    // Checked first because an atom of 0 would turn into a null class name, and the search by atom
    // would then match on the title alone.
    ASSERT_NE(atom, 0);
    EXPECT_EQ(by_name, w);
    EXPECT_EQ(by_atom, w);
    EXPECT_EQ(wrong_title, 0);
    EXPECT_EQ(any_class, w);
}

// Handles are 16 bits and come back. A window given the handle of a gone one
// starts clean, even when neither window let the default procedure see its
// WM_NCCREATE or WM_NCDESTROY, and whatever was set through the handle while it
// was free is gone too.
TEST(Windows, AReusedHandleCarriesNothingOfTheWindowThatHadIt)
{
    Fixture f;
    hook = [](HWND, UINT message, WPARAM, LPARAM, LRESULT& answer) {
        if (message != WM_NCCREATE && message != WM_NCDESTROY) return false;
        // WM_NCCREATE has to be answered with TRUE, since 0 would cancel the creation.
        answer = message == WM_NCCREATE ? TRUE : 0;
        return true;
    };
    auto create = [] { return CreateWindow("TestWindow", "", WS_POPUP | WS_VSCROLL, 0, 0, 100, 100, 0, 0, 0, nullptr); };
    HWND old = f.make(create);
    f.driver.call([&] {
        SetScrollRange(old, SB_VERT, 10, 50, FALSE);
        SetScrollPos(old, SB_VERT, 30, FALSE);
        DestroyWindow(old);
        // The handle is free at this point. The position of 7 must not show up in the next window
        // that receives it.
        SetScrollPos(old, SB_HORZ, 7, FALSE);
    });
    ASSERT_FALSE(IsWindow(old));

    HWND again = 0;
    int pos[2] = {-1, -1};
    int16_t min = -1, max = -1;
    f.driver.call([&] {
        // A freed handle need not be the next one given out, so up to 4096 windows are tried.
        // Those with another handle are destroyed at once, so they do not pile up.
        for (int tries = 0; tries < 0x1000 && again != old; ++tries) {
            HWND h = create();
            if (h == old) again = h;
            else DestroyWindow(h);
        }
        // Without a match again is still 0, and the assertion after the call reports it.
        if (!again) return;
        pos[SB_HORZ] = GetScrollPos(again, SB_HORZ);
        pos[SB_VERT] = GetScrollPos(again, SB_VERT);
        GetScrollRange(again, SB_VERT, &min, &max);
    });
    ASSERT_EQ(again, old) << "the handle never came back";
    EXPECT_EQ(pos[SB_HORZ], 0);
    EXPECT_EQ(pos[SB_VERT], 0);
    EXPECT_EQ(min, 0);
    // A fresh scroll bar has the range 0 to 100 and position 0, not the 10 to 50 and 30 set on the
    // old window.
    EXPECT_EQ(max, 100);
}
