// Menus as a user works them: the bar with the mouse and with Alt and the
// mnemonics, a grayed item that sends nothing, nested pop-ups, the pop-up
// drawn over the documents and the screen restored after it.
#include <gtest/gtest.h>

#include "windows_program.h"

using namespace windows_test;

namespace {

struct MenuFixture : Fixture {
    MenuFixture() { logged = {WM_COMMAND, WM_INITMENU, WM_INITMENUPOPUP, WM_SYSCOMMAND}; }

    // Centre of bar item `index` on the screen.
    POINT bar_item(int index)
    {
        POINT p{};
        call([&] {
            RECT wr;
            GetWindowRect(frame, &wr);
            HDC dc = GetDC(0);
            HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
            int x = wr.left + GetSystemMetrics(SM_CXFRAME);
            for (int i = 0; i < index; ++i) {
                char text[64];
                GetMenuString(GetMenu(frame), i, text, sizeof text, MF_BYPOSITION);
                std::string label;
                for (const char* c = text; *c; ++c)
                    if (*c != '&') label += *c;
                SIZE s;
                GetTextExtentPoint(dc, label.c_str(), static_cast<int>(label.size()), &s);
                x += s.cx + 16;
            }
            SelectObject(dc, old);
            ReleaseDC(0, dc);
            p.x = static_cast<int16_t>(x + 10);
            p.y = static_cast<int16_t>(wr.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) - 1 +
                                       GetSystemMetrics(SM_CYMENU) / 2);
        });
        return p;
    }

    std::vector<WPARAM> commands()
    {
        std::vector<WPARAM> out;
        for (const Logged& l : of(frame, WM_COMMAND)) out.push_back(l.wParam);
        return out;
    }

    HWND open_popup_window()
    {
        for (HWND h : driver.top_level_windows())
            if (driver.class_name(h) == "LumiraMenuPopup" && driver.visible(h)) return h;
        return 0;
    }
};

}  // namespace

TEST(MenuUi, ClickOnTheBarOpensThePopupAndAClickChoosesTheItem)
{
    MenuFixture f;
    const POINT file = f.bar_item(0);
    f.driver.click(file.x, file.y);
    const HWND popup = f.open_popup_window();
    ASSERT_NE(popup, 0);
    EXPECT_EQ(of(frame, WM_INITMENU).size(), 1u);
    ASSERT_EQ(of(frame, WM_INITMENUPOPUP).size(), 1u);
    const RECT pr = f.driver.window_rect(popup);
    EXPECT_GE(pr.top, file.y);  // below the bar
    EXPECT_TRUE(f.commands().empty());

    // The first item, "Open", sits at the top of the pop-up.
    f.driver.click(pr.left + 30, pr.top + 8);
    EXPECT_EQ(f.commands(), std::vector<WPARAM>{cmd_open});
    EXPECT_EQ(f.open_popup_window(), 0);
    EXPECT_EQ(f.driver.capture(), 0);
}

// Pixels of a pop-up's inside (less its border) in the menu colour, and in the
// menu text colour: a pop-up that shows its items has both.
struct PopupInk {
    int face = 0, text = 0;
};
PopupInk ink_of(platform::testing::Driver& driver, HWND popup)
{
    COLORREF face = 0, text = 0;
    driver.call([&] {
        face = GetSysColor(COLOR_MENU);
        text = GetSysColor(COLOR_MENUTEXT);
    });
    auto rgb = [](COLORREF c) -> uint32_t { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); };
    const RECT r = driver.window_rect(popup);
    PopupInk ink;
    for (int y = r.top + 2; y < r.bottom - 2; ++y)
        for (int x = r.left + 2; x < r.right - 2; ++x) {
            const uint32_t p = driver.pixel(x, y);
            if (p == rgb(face)) ++ink.face;
            if (p == rgb(text)) ++ink.text;
        }
    return ink;
}

// However a pop-up opens, it shows its items at once, before the pointer moves
// onto it; a second click on the open title closes it.
TEST(MenuUi, PopupOpenedByMouseOrKeyShowsItsItemsAtOnce)
{
    MenuFixture f;
    const POINT file = f.bar_item(0);
    const POINT sysbox = f.window_point(frame, GetSystemMetrics(SM_CXFRAME) + 4, GetSystemMetrics(SM_CYFRAME) + 4);
    struct Way {
        const char* name;
        std::function<void()> open;
        bool held;  // the button is still down
    } ways[] = {
        {"press on a title", [&] { f.driver.button_down(file.x, file.y); }, true},
        {"click on a title", [&] { f.driver.click(file.x, file.y); }, false},
        {"click on the system box", [&] { f.driver.click(sysbox.x, sysbox.y); }, false},
        {"Alt+F", [&] { f.driver.press('F', {VK_MENU}); }, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.open();
        const HWND popup = f.open_popup_window();
        ASSERT_NE(popup, 0);
        const RECT r = f.driver.window_rect(popup);
        const int inside = (r.right - r.left - 4) * (r.bottom - r.top - 4);
        const PopupInk ink = ink_of(f.driver, popup);
        EXPECT_GT(ink.face, inside / 2);
        EXPECT_GT(ink.text, 20);
        if (way.held) {
            f.driver.button_up(file.x, file.y);
            EXPECT_EQ(f.open_popup_window(), popup);
        }
        f.driver.press(VK_ESCAPE);
        f.driver.press(VK_ESCAPE);
        EXPECT_EQ(f.open_popup_window(), 0);
    }

    f.driver.click(file.x, file.y);
    ASSERT_NE(f.open_popup_window(), 0);
    f.driver.click(file.x, file.y);
    EXPECT_EQ(f.open_popup_window(), 0);
    EXPECT_EQ(f.driver.capture(), 0);
    EXPECT_TRUE(f.commands().empty());
}

TEST(MenuUi, AltAndMnemonicsOpenAndChoose)
{
    MenuFixture f;
    f.driver.press('F', {VK_MENU});  // Alt+F opens File
    ASSERT_NE(f.open_popup_window(), 0);
    f.driver.press('O');  // its mnemonic chooses Open
    EXPECT_EQ(f.commands(), std::vector<WPARAM>{cmd_open});
    EXPECT_EQ(f.open_popup_window(), 0);

    // Alt alone selects the bar; arrows walk it, Down opens, Enter chooses.
    f.clear_log();
    f.driver.press(VK_MENU);
    EXPECT_EQ(f.open_popup_window(), 0);
    f.driver.press(VK_RIGHT);  // View
    f.driver.press(VK_DOWN);   // opens View with "Normal Zoom" selected
    ASSERT_NE(f.open_popup_window(), 0);
    f.driver.press(VK_RETURN);
    EXPECT_EQ(f.commands(), std::vector<WPARAM>{cmd_zoom_normal});

    // F10, then Escape twice, sends nothing and gives the keyboard back.
    f.clear_log();
    f.driver.press(VK_F10);
    f.driver.press(VK_DOWN);
    ASSERT_NE(f.open_popup_window(), 0);
    f.driver.press(VK_ESCAPE);
    EXPECT_EQ(f.open_popup_window(), 0);
    f.driver.press(VK_ESCAPE);
    EXPECT_TRUE(f.commands().empty());
    f.driver.press('O', {VK_CONTROL});  // the accelerator works again: the loop is the program's
    EXPECT_EQ(f.commands(), std::vector<WPARAM>{cmd_open});
}

TEST(MenuUi, NestedPopupsByKeyboardAndMouse)
{
    MenuFixture f;
    f.driver.press('V', {VK_MENU});
    f.driver.press('I');  // Zoom In opens its own pop-up beside the item
    f.driver.press(VK_DOWN);  // 1:2 -> 1:3
    f.driver.press(VK_RETURN);
    EXPECT_EQ(f.commands(), std::vector<WPARAM>{cmd_zoom_3});
    // WM_INITMENUPOPUP for View and then for Zoom In, in that order.
    const auto popups = of(frame, WM_INITMENUPOPUP);
    ASSERT_EQ(popups.size(), 2u);
    const HMENU view = GetSubMenu(GetMenu(frame), 1);
    EXPECT_EQ(popups[0].wParam, view);
    EXPECT_EQ(popups[1].wParam, GetSubMenu(view, 1));
    EXPECT_EQ(LOWORD(popups[1].lParam), 1);

    // With the mouse: hover the pop-up item, its sub-menu opens; click 1:2.
    f.clear_log();
    const POINT bar = f.bar_item(1);
    f.driver.click(bar.x, bar.y);
    const HWND first = f.open_popup_window();
    ASSERT_NE(first, 0);
    const RECT r1 = f.driver.window_rect(first);
    const int item_h = GetSystemMetrics(SM_CYMENU) - 2;
    f.driver.move_to(r1.left + 20, r1.top + 1 + item_h + item_h / 2);
    HWND second = 0;
    for (HWND h : f.driver.top_level_windows())
        if (f.driver.class_name(h) == "LumiraMenuPopup" && h != first) second = h;
    ASSERT_NE(second, 0);
    const RECT r2 = f.driver.window_rect(second);
    EXPECT_GE(r2.left, r1.right - 4);  // beside its parent
    f.driver.click(r2.left + 20, r2.top + 1 + item_h / 2);
    EXPECT_EQ(f.commands(), std::vector<WPARAM>{cmd_zoom_2});
}

TEST(MenuUi, GrayedItemSendsNothingUntilEnabled)
{
    MenuFixture f;
    f.driver.press('F', {VK_MENU});
    f.driver.press('S');  // Save is grayed: the menu closes, nothing is sent
    EXPECT_TRUE(f.commands().empty());
    EXPECT_EQ(f.open_popup_window(), 0);
    f.driver.press('S', {VK_CONTROL});  // nor through its accelerator
    EXPECT_TRUE(f.commands().empty());

    f.call([] { EnableMenuItem(GetMenu(frame), cmd_save, MF_BYCOMMAND | MF_ENABLED); });
    f.driver.press('F', {VK_MENU});
    f.driver.press('S');
    f.driver.press('S', {VK_CONTROL});
    EXPECT_EQ(f.commands(), (std::vector<WPARAM>{cmd_save, cmd_save}));
}

TEST(MenuUi, PopupIsDrawnOverTheDocumentsAndTheScreenComesBack)
{
    MenuFixture f;
    const HWND doc = f.open_document("Under", 300, 200);
    ASSERT_NE(doc, 0);
    const RECT dr = f.driver.client_rect(doc);
    f.driver.press('F', {VK_MENU});
    const HWND popup = f.open_popup_window();
    ASSERT_NE(popup, 0);
    const RECT pr = f.driver.window_rect(popup);
    // The pop-up's bottom edge crosses the document's white client area.
    const int x = (pr.left + pr.right) / 2, y = pr.bottom - 1;
    ASSERT_TRUE(x > dr.left && x < dr.right && y > dr.top && y < dr.bottom);
    EXPECT_EQ(f.driver.pixel(x, y), 0x000000u);
    f.driver.press(VK_ESCAPE);
    f.driver.press(VK_ESCAPE);
    EXPECT_EQ(f.driver.pixel(x, y), 0xFFFFFFu);
    EXPECT_EQ(f.driver.focus(), doc);
}

TEST(MenuApi, ItemsStatesAndTexts)
{
    MenuFixture f;
    f.call([] {
        const HMENU bar = GetMenu(frame);
        const HMENU file = GetSubMenu(bar, 0);
        EXPECT_EQ(GetMenuItemCount(bar), 3);
        EXPECT_EQ(GetMenuItemCount(file), 4);
        EXPECT_EQ(GetMenuItemID(file, 0), cmd_open);
        EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFFu);  // a pop-up has no id
        EXPECT_EQ(GetMenuItemID(file, 9), 0xFFFFu);
        EXPECT_EQ(GetMenuState(bar, cmd_save, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
        EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
        EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), static_cast<UINT>(MF_POPUP | (4 << 8)));
        EXPECT_EQ(GetMenuState(bar, 999, MF_BYCOMMAND), 0xFFFFu);

        char text[64];
        EXPECT_EQ(GetMenuString(bar, cmd_open, text, sizeof text, MF_BYCOMMAND), 12);
        EXPECT_STREQ(text, "&Open ...\t^O");
        EXPECT_EQ(GetMenuString(bar, cmd_open, text, 5, MF_BYCOMMAND), 4);  // bounded, terminated
        EXPECT_STREQ(text, "&Ope");

        // EnableMenuItem and CheckMenuItem answer the previous state, -1 for no item.
        EXPECT_EQ(EnableMenuItem(bar, cmd_save, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
        EXPECT_EQ(EnableMenuItem(bar, cmd_save, MF_BYCOMMAND | MF_DISABLED), MF_ENABLED);
        EXPECT_EQ(GetMenuState(bar, cmd_save, MF_BYCOMMAND), static_cast<UINT>(MF_DISABLED));
        EXPECT_EQ(EnableMenuItem(bar, 999, MF_BYCOMMAND | MF_GRAYED), -1);
        EXPECT_EQ(CheckMenuItem(bar, cmd_zoom_3, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
        EXPECT_EQ(CheckMenuItem(bar, cmd_zoom_3, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
        EXPECT_EQ(CheckMenuItem(GetSubMenu(bar, 1), 1, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);

        // Building and changing a menu in code.
        const HMENU popup = CreatePopupMenu();
        EXPECT_TRUE(AppendMenu(popup, MF_STRING, 1, "One"));
        EXPECT_TRUE(AppendMenu(popup, MF_STRING, 3, "Three"));
        EXPECT_TRUE(InsertMenu(popup, 3, MF_BYCOMMAND | MF_STRING, 2, "Two"));
        EXPECT_TRUE(ModifyMenu(popup, 0, MF_BYPOSITION | MF_STRING | MF_CHECKED, 10, "Ten"));
        EXPECT_EQ(GetMenuItemID(popup, 0), 10u);
        EXPECT_EQ(GetMenuItemID(popup, 1), 2u);
        EXPECT_EQ(GetMenuState(popup, 10, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
        EXPECT_TRUE(DeleteMenu(popup, 2, MF_BYCOMMAND));
        EXPECT_FALSE(DeleteMenu(popup, 2, MF_BYCOMMAND));
        EXPECT_EQ(GetMenuItemCount(popup), 2);
        EXPECT_TRUE(DestroyMenu(popup));
        EXPECT_EQ(GetMenuItemCount(popup), -1);
    });
}

TEST(MenuUi, SystemMenuSendsSystemCommands)
{
    MenuFixture f;
    f.driver.press(VK_SPACE, {VK_MENU});  // Alt+Space: the frame's system menu
    const HWND popup = f.open_popup_window();
    ASSERT_NE(popup, 0);
    f.driver.press('N');  // Minimize
    const auto commands = of(frame, WM_SYSCOMMAND);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().wParam & 0xFFF0, static_cast<WPARAM>(SC_MINIMIZE));
}

TEST(MenuUi, TrackPopupMenuAtAPoint)
{
    MenuFixture f;
    f.call([] { PostMessage(frame, track_file_menu_message, 0, MAKELPARAM(200, 150)); });
    const HWND popup = f.open_popup_window();
    ASSERT_NE(popup, 0);
    const RECT pr = f.driver.window_rect(popup);
    EXPECT_EQ(pr.left, 200);
    EXPECT_EQ(pr.top, 150);
    const int item_h = GetSystemMetrics(SM_CYMENU) - 2;
    f.driver.click(pr.left + 20, pr.top + 1 + 3 * item_h);  // below the separator: Exit
    EXPECT_EQ(f.commands(), std::vector<WPARAM>{cmd_exit});
    EXPECT_TRUE(f.driver.finished());
}

TEST(MenuUi, ClickOutsideDismissesAPopupWithoutACommand)
{
    MenuFixture g;
    g.call([] { PostMessage(frame, track_file_menu_message, 0, MAKELPARAM(200, 150)); });
    ASSERT_NE(g.open_popup_window(), 0);
    g.driver.click(500, 400);
    EXPECT_EQ(g.open_popup_window(), 0);
    EXPECT_TRUE(g.commands().empty());
}
