// Mouse and keyboard through the driver: capture with coordinates outside the
// window, double clicks only for CS_DBLCLKS, focus and activation messages, the
// class cursor, translated characters and system keys.
#include <gtest/gtest.h>

#include "program.h"

using namespace user_test;

namespace {

// Checks how simulated mouse and keyboard input turns into window messages, focus changes and
// cursor changes. A test makes its windows through the driver, names the messages it cares about
// in `logged_messages`, plays input in screen coordinates and then reads `log` or asks the driver
// for the resulting state. Where a program would react to a message, the test sets `hook`:
// returning true with an answer settles the message, returning false lets normal handling go on.
// The windows are made before the input is played, and where a test checks several steps the log
// is emptied between them.
HWND popup(LPCSTR cls, int x, int y, int w, int h)
{
    return CreateWindow(cls, "", WS_POPUP | WS_VISIBLE, x, y, w, h, 0, 0, 0, nullptr);
}

// LOWORD and HIWORD give unsigned 16-bit halves, so the cast to int16_t brings the sign back. A
// captured mouse at client x = -80 is packed as 0xFFB0; without the cast it would read as 65456.
POINT point_of(LPARAM lp) { return POINT{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))}; }

}  // namespace

// The window has no frame and its corner is at (100, 100), so a click at screen (110, 120) must
// arrive as client (10, 20).
TEST(Mouse, ClientCoordinatesAndButtonFlags)
{
    Fixture f;
    HWND w = f.make([] { return popup("TestWindow", 100, 100, 50, 50); });
    logged_messages = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE};
    // Shift stays down around the whole click, because the button message carries the modifier
    // state of its own moment. The later comparison is exact: any further flag in wParam would
    // fail it.
    f.driver.key_down(VK_SHIFT);
    f.driver.click(110, 120);
    f.driver.key_up(VK_SHIFT);
    ASSERT_FALSE(log.empty());
    // Mouse moves are logged too and may come before the press, so the press is searched for
    // instead of being taken from the front.
    auto down = std::find_if(log.begin(), log.end(), [](const Logged& l) { return l.message == WM_LBUTTONDOWN; });
    ASSERT_NE(down, log.end());
    EXPECT_EQ(down->hwnd, w);
    EXPECT_EQ(point_of(down->lParam).x, 10);
    EXPECT_EQ(point_of(down->lParam).y, 20);
    EXPECT_EQ(down->wParam, MK_LBUTTON | MK_SHIFT);
}

// The drag ends at (20, 30), which lies inside the second window. Without capture the last moves
// and the release would go there; with it they stay with `w`, measured from its corner: 20 - 100 =
// -80 and 30 - 100 = -70.
TEST(Mouse, CaptureSendsEverythingToTheWindowWithNegativeCoordinates)
{
    Fixture f;
    HWND w = f.make([] { return popup("TestWindow", 100, 100, 50, 50); });
    f.make([] { return popup("TestWindow", 0, 0, 60, 60); });  // another window under the drag
    // Capture is taken on the press and given back on the release, as a drawing program would do.
    // The hook returns false, so the messages still take their normal course.
    hook = [](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_LBUTTONDOWN) SetCapture(h);
        if (m == WM_LBUTTONUP) ReleaseCapture();
        return false;
    };
    logged_messages = {WM_MOUSEMOVE, WM_LBUTTONUP};
    f.driver.drag(POINT{110, 110}, POINT{20, 30});
    // ReleaseCapture ran while the button-up was being handled, so no window may hold the mouse
    // once the drag is over.
    EXPECT_EQ(f.driver.capture(), 0);
    ASSERT_FALSE(log.empty());
    for (auto& l : log) EXPECT_EQ(l.hwnd, w) << l.message;
    EXPECT_EQ(log.back().message, WM_LBUTTONUP);
    EXPECT_EQ(point_of(log.back().lParam).x, -80);
    EXPECT_EQ(point_of(log.back().lParam).y, -70);
}

// The second press of a quick pair becomes WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN, not in
// addition to it, so both classes get four messages. A class without CS_DBLCLKS sees two ordinary
// clicks.
TEST(Mouse, DoubleClicksOnlyForClassesThatAskForThem)
{
    struct Case {
        LPCSTR cls;
        std::vector<UINT> expected;
    };
    for (const Case& c : {Case{"TestWindow", {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
                          Case{"TestDblClk", {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}}}) {
        // A new Fixture for each class keeps the click history of one case from pairing up with
        // the first click of the next.
        Fixture f;
        HWND w = f.make([&] { return popup(c.cls, 0, 0, 50, 50); });
        logged_messages = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
        f.driver.double_click(10, 10);
        EXPECT_EQ(messages_of(w), c.expected) << c.cls;
        // Two clicks far apart in time are two single clicks.
        log.clear();
        // This relies on `click` leaving more than the double-click time between two calls. The
        // same plain sequence is expected for both classes, so CS_DBLCLKS alone must not turn slow
        // clicks into a double click.
        f.driver.click(10, 10);
        f.driver.click(10, 10);
        EXPECT_EQ(messages_of(w), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
    }
}

// The window covers 50 to 99 in both directions, so (60, 60) is over it and (10, 10) is not.
// Cursors are compared by handle, which needs LoadCursor to return the same handle for the same
// system cursor.
TEST(Mouse, ClassCursorIsSetOverTheClientArea)
{
    Fixture f;
    f.make([] { return popup("TestWindow", 50, 50, 50, 50); });
    f.driver.move_to(60, 60);
    EXPECT_EQ(f.driver.cursor(), LoadCursor(0, IDC_CROSS));
    f.driver.move_to(10, 10);  // the desktop
    EXPECT_EQ(f.driver.cursor(), LoadCursor(0, IDC_ARROW));
}

// A child's own class cursor wins over its parents' unless a parent answers
// WM_SETCURSOR itself.
TEST(Mouse, ChildKeepsItsClassCursorUnlessAParentChooses)
{
    // Three levels are nested: the parent at screen (50, 50), a middle window at (60, 60) and the
    // beam child at (70, 70), 80 by 50 in size. The point (80, 80) is therefore over the innermost
    // one.
    Fixture f;
    HWND parent = f.make([] { return popup("TestWindow", 50, 50, 200, 150); });
    HWND child = f.make([&] {
        WNDCLASS wc{};
        // DefWindowProc offers WM_SETCURSOR to the parent before it uses the class cursor. The
        // middle window's class has the cross, so this chain would show the cross if a parent's
        // class cursor were applied on the way.
        wc.lpfnWndProc = DefWindowProc;
        wc.hCursor = LoadCursor(0, IDC_IBEAM);
        wc.lpszClassName = "BeamChild";
        RegisterClass(&wc);
        HWND middle = CreateWindow("TestWindow", "", WS_CHILD | WS_VISIBLE, 10, 10, 150, 100, parent, 0, 0, nullptr);
        return CreateWindow("BeamChild", "", WS_CHILD | WS_VISIBLE, 10, 10, 80, 50, middle, 0, 0, nullptr);
    });
    ASSERT_NE(child, 0);
    f.driver.move_to(80, 80);
    EXPECT_EQ(f.driver.cursor(), LoadCursor(0, IDC_IBEAM));
    // The middle window ends at y = 160, so y = 190 is over the outer window alone, whose bottom
    // edge is at 200.
    f.driver.move_to(60, 190);  // the parent itself
    EXPECT_EQ(f.driver.cursor(), LoadCursor(0, IDC_CROSS));

    // Only the outermost window answers. TRUE tells DefWindowProc further down that the cursor has
    // been chosen, so the child's beam must not replace the wait cursor. All other messages return
    // false and are handled as usual.
    hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT& answer) {
        if (h != parent || m != WM_SETCURSOR) return false;
        SetCursor(LoadCursor(0, IDC_WAIT));
        answer = TRUE;
        return true;
    };
    f.driver.move_to(81, 80);
    EXPECT_EQ(f.driver.cursor(), LoadCursor(0, IDC_WAIT));
}

TEST(Focus, KillFocusThenSetFocusWithTheOtherWindow)
{
    Fixture f;
    HWND parent = f.make([] { return popup("TestWindow", 0, 0, 100, 100); });
    HWND a = f.make([&] { return CreateWindow("TestWindow", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, 0, 0, nullptr); });
    HWND b = f.make([&] { return CreateWindow("TestWindow", "", WS_CHILD | WS_VISIBLE, 20, 0, 10, 10, parent, 0, 0, nullptr); });
    // Focus is put on `a` before logging is set up, so the two expected messages belong to the
    // change from `a` to `b` and not to this one.
    f.driver.call([&] { SetFocus(a); });
    logged_messages = {WM_SETFOCUS, WM_KILLFOCUS};
    HWND previous = 0;
    f.driver.call([&] { previous = SetFocus(b); });
    EXPECT_EQ(previous, a);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].hwnd, a);
    EXPECT_EQ(log[0].message, WM_KILLFOCUS);
    // Both messages name the other party in wParam: the loser learns who gets the focus and the
    // winner learns who had it. SetFocus itself also returns the earlier holder.
    EXPECT_EQ(log[0].wParam, b);
    EXPECT_EQ(log[1].hwnd, b);
    EXPECT_EQ(log[1].message, WM_SETFOCUS);
    EXPECT_EQ(log[1].wParam, a);
    EXPECT_EQ(f.driver.focus(), b);
}

// The window made last starts out active. A click at (50, 50) hits only the first one, so
// activation and focus must move to it, and return to the second when the first is destroyed.
TEST(Focus, ClickActivatesTheWindowAndDestroyingItActivatesTheNext)
{
    Fixture f;
    HWND first = f.make([] { return popup("TestWindow", 0, 0, 100, 100); });
    HWND second = f.make([] { return popup("TestWindow", 200, 0, 100, 100); });
    EXPECT_EQ(f.driver.active_window(), second);
    logged_messages = {WM_ACTIVATE, WM_MOUSEACTIVATE};
    f.driver.click(50, 50);
    EXPECT_EQ(f.driver.active_window(), first);
    EXPECT_EQ(f.driver.focus(), first);
    // The window losing activation gets a WM_ACTIVATE as well, so the search asks for the window
    // and the message together. WA_CLICKACTIVE shows that the mouse caused the change, not a call.
    auto act = std::find_if(log.begin(), log.end(), [&](const Logged& l) { return l.hwnd == first && l.message == WM_ACTIVATE; });
    ASSERT_NE(act, log.end());
    EXPECT_EQ(act->wParam, WA_CLICKACTIVE);
    f.driver.call([&] { DestroyWindow(first); });
    EXPECT_EQ(f.driver.active_window(), second);
    EXPECT_EQ(f.driver.focus(), second);
}

// The typed text mixes letter case, a digit and a shifted sign, so Shift has to be applied for
// some characters and released for others.
TEST(Keyboard, KeysGoToTheFocusAndAreTranslatedToCharacters)
{
    Fixture f;
    HWND w = f.make([] { return popup("TestWindow", 0, 0, 100, 100); });
    logged_messages = {WM_CHAR};
    f.driver.type("aB1!");
    std::string typed;
    for (auto& l : log) {
        EXPECT_EQ(l.hwnd, w);
        typed += static_cast<char>(l.wParam);
    }
    EXPECT_EQ(typed, "aB1!");
    log.clear();
    f.driver.press('C', {VK_CONTROL});
    ASSERT_EQ(log.size(), 1u);
    // Ctrl with a letter gives the letter's place in the alphabet, so C gives 3. Exactly one
    // character is logged: the Ctrl key makes none of its own.
    EXPECT_EQ(log[0].wParam, 3);  // Ctrl+C
}

// Alt itself is the first WM_SYSKEYDOWN and X, pressed while Alt is held, the second. WM_KEYDOWN
// and WM_CHAR are logged too, so a plain version of either would show up as an extra entry.
TEST(Keyboard, AltMakesSystemKeysAndCharacters)
{
    Fixture f;
    HWND w = f.make([] { return popup("TestWindow", 0, 0, 100, 100); });
    logged_messages = {WM_KEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR, WM_CHAR};
    int16_t alt_state = 0;
    hook = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
        // The state is read while the message is being handled, since Alt is up again once `press`
        // returns. A held key sets the top bit of the 16-bit result, which makes it negative.
        if (m == WM_SYSKEYDOWN) alt_state = GetKeyState(VK_MENU);
        return false;
    };
    f.driver.press('X', {VK_MENU});
    std::vector<UINT> got = messages_of(w);
    EXPECT_EQ(got, (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR}));
    EXPECT_LT(alt_state, 0);
    auto sys = std::find_if(log.begin(), log.end(), [](const Logged& l) { return l.message == WM_SYSCHAR; });
    ASSERT_NE(sys, log.end());
    EXPECT_EQ(sys->wParam, 'x');
    // Bit 29 of lParam is the context code, set when Alt was down as the character was made.
    EXPECT_TRUE(sys->lParam & (1L << 29));
    EXPECT_GE(GetKeyState(VK_MENU), 0);
}

// A German layout: Shift+8 types "(", Shift+7 "/", Shift and the "+" key "*". The
// characters are the host's, never a US reading of the keys.
TEST(Keyboard, CharactersComeFromTheHostsTextInputNotFromTheKeys)
{
    // Key presses and text are fed in separately here: `key_down` gives the key and `text_input`
    // the character the host made of it. Shift+2 shows the difference, a quotation mark here but
    // "@" on a US layout.
    Fixture f;
    HWND w = f.make([] { return popup("TestWindow", 0, 0, 100, 100); });
    logged_messages = {WM_CHAR, WM_SYSCHAR};
    const struct {
        int vk;
        const char* text;
    } german[] = {{'8', "("}, {'7', "/"}, {VK_OEM_PLUS, "*"}, {'2', "\""}};
    for (const auto& key : german) {
        f.driver.key_down(VK_SHIFT);
        f.driver.key_down(key.vk);
        f.driver.text_input(key.text);
        f.driver.key_up(key.vk);
        f.driver.key_up(VK_SHIFT);
    }
    // A dead key makes nothing; the next key brings the composed character.
    f.driver.key_down(VK_OEM_6);
    f.driver.key_up(VK_OEM_6);
    f.driver.key_down('E');
    // The composed character is one byte above 0x7F. Both it and the logged value pass through
    // char, so the comparison is the same whether char is signed or not.
    f.driver.text_input("\xE9");
    f.driver.key_up('E');
    std::string typed;
    for (auto& l : log) {
        EXPECT_EQ(l.hwnd, w);
        EXPECT_EQ(l.message, static_cast<UINT>(WM_CHAR));
        typed += static_cast<char>(l.wParam);
    }
    EXPECT_EQ(typed, "(/*\"\xE9");
}

// With Ctrl and Alt both down the text is an ordinary character; with Alt alone it is a system
// character. A Ctrl+Q control character would be a third log entry, which the size check rules
// out.
TEST(Keyboard, AltGrTextIsACharacterAndPlainAltTextASystemCharacter)
{
    Fixture f;
    f.make([] { return popup("TestWindow", 0, 0, 100, 100); });
    logged_messages = {WM_CHAR, WM_SYSCHAR};
    f.driver.key_down(VK_CONTROL);  // AltGr arrives as Ctrl+Alt
    f.driver.key_down(VK_MENU);
    f.driver.key_down('Q');
    f.driver.text_input("@");
    f.driver.key_up('Q');
    f.driver.key_up(VK_MENU);
    f.driver.key_up(VK_CONTROL);
    f.driver.key_down(VK_MENU);
    f.driver.text_input("-");
    f.driver.key_up(VK_MENU);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].message, static_cast<UINT>(WM_CHAR));  // and no Ctrl+Q before it
    EXPECT_EQ(log[0].wParam, '@');
    EXPECT_EQ(log[1].message, static_cast<UINT>(WM_SYSCHAR));
    EXPECT_EQ(log[1].wParam, '-');
}

namespace {
const char* const plus_rows[] = {"  X  ", "  X  ", "XXXXX", "  X  ", "  X  "};
const CursorResource module_cursors[] = {{"Plus", 2, 2, plus_rows, {}}};
// The driver is given a pointer to this table, so it has static storage and outlives the test's
// driver.
const ResourceTable module_table = {.cursors = module_cursors};
}  // namespace

// This test builds its own driver because it has to pass the resource table. It must therefore
// start the message loop itself and ask it to quit at the end.
TEST(Cursors, ModuleCursorsAreFoundByNameIgnoringCaseAndShown)
{
    platform::testing::Driver d(platform::testing::DriverOptions{320, 240, 24, &module_table, ""});
    d.start(run_loop);
    // `plus` and `missing` start with the opposite of what is expected, so the checks fail if the
    // calls in the lambda never assign them.
    HCURSOR plus = 0, again = 0, missing = 1;
    HWND w = 0;
    d.call([&] {
        plus = LoadCursor(d.instance(), "plus");
        again = LoadCursor(d.instance(), "PLUS");
        // The table holds just "Plus". With a module instance an unknown name must give 0, even if
        // it resembles the name of a system cursor.
        missing = LoadCursor(d.instance(), "arrow");
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.hInstance = d.instance();
        wc.hCursor = plus;
        wc.lpszClassName = "PlusCursor";
        RegisterClass(&wc);
        w = CreateWindow("PlusCursor", "", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, 0, 0, d.instance(), nullptr);
    });
    EXPECT_NE(plus, 0);
    EXPECT_EQ(again, plus);
    EXPECT_EQ(missing, 0);
    d.move_to(30, 30);
    EXPECT_EQ(d.cursor(), plus);
    d.call([&] { DestroyWindow(w); PostQuitMessage(0); });
}

// The wheel goes to the window under the pointer: a window with a shown scroll
// bar gets three SB_LINEUP / SB_LINEDOWN a notch (Shift: on the horizontal bar),
// a child without bars hands the turn to its parent, a disabled window gets none.
TEST(Mouse, WheelScrollsTheWindowUnderThePointerByLines)
{
    Fixture f;
    HWND parent = f.make([] {
        HWND w = CreateWindow("TestWindow", "", WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, 50, 50, 300, 200, 0, 0,
                              0, nullptr);
        // The bars need a range as well as their styles: as the later step with range 0 to 0
        // shows, a bar with nothing to scroll takes no turn.
        SetScrollRange(w, SB_VERT, 0, 100, FALSE);
        SetScrollRange(w, SB_HORZ, 0, 100, FALSE);
        return w;
    });
    HWND child = f.make([&] { return CreateWindow("TestWindow", "", WS_CHILD | WS_VISIBLE, 10, 10, 80, 60, parent, 0, 0, nullptr); });
    HWND other = f.make([] { return popup("TestWindow", 400, 50, 100, 100); });  // no bars
    logged_messages = {WM_VSCROLL, WM_HSCROLL, WM_MOUSEWHEEL};
    // Collects the scroll messages of one window as (message, wParam) pairs and then empties the
    // whole log, so each check sees just the turns since the previous one. WM_MOUSEWHEEL is left
    // out of the result.
    auto scrolls = [&](HWND w) {
        std::vector<std::pair<UINT, WPARAM>> out;
        for (const Logged& l : log)
            if (l.hwnd == w && l.message != WM_MOUSEWHEEL) out.emplace_back(l.message, l.wParam);
        log.clear();
        return out;
    };
    using Steps = std::vector<std::pair<UINT, WPARAM>>;
    // The parentheses choose the constructor that takes a count and a value: three equal steps for
    // one notch. Two notches are checked below as six steps.
    const Steps three_down(3, {WM_VSCROLL, SB_LINEDOWN}), three_up(3, {WM_VSCROLL, SB_LINEUP});

    f.driver.wheel(200, 150, -1);  // towards the user: down
    EXPECT_EQ(scrolls(parent), three_down);
    f.driver.wheel(200, 150, 2);
    EXPECT_EQ(scrolls(parent), Steps(6, {WM_VSCROLL, SB_LINEUP}));
    f.driver.wheel(70, 80, 1);  // over the child
    EXPECT_EQ(scrolls(parent), three_up);
    f.driver.key_down(VK_SHIFT);
    f.driver.wheel(200, 150, -1);
    f.driver.key_up(VK_SHIFT);
    // The horizontal bar gets the same code as the vertical one, because SB_LINEDOWN and
    // SB_LINERIGHT share one value.
    EXPECT_EQ(scrolls(parent), Steps(3, {WM_HSCROLL, SB_LINEDOWN}));
    f.driver.wheel(450, 100, -1);
    EXPECT_TRUE(scrolls(other).empty());

    // A hidden bar, or one with nothing to scroll, takes no turn.
    f.driver.call([&] { SetScrollRange(parent, SB_VERT, 0, 0, TRUE); });
    f.driver.wheel(200, 150, -1);
    EXPECT_TRUE(scrolls(parent).empty());
    f.driver.call([&] {
        // The range is restored before the window is disabled, so an empty result can come only
        // from the disabled state and not from an empty range.
        SetScrollRange(parent, SB_VERT, 0, 100, FALSE);
        EnableWindow(parent, FALSE);
    });
    f.driver.wheel(200, 150, -1);
    EXPECT_TRUE(scrolls(parent).empty());
    (void)child;
}
