// The MDI client as a user and a program meet it: documents made with their
// application value, activation (WM_MDIACTIVATE to both documents, then
// WM_CHILDACTIVATE and the focus), the window menu's list, Ctrl+F6 and Ctrl+F4,
// icons that paint themselves and are arranged along the bottom, maximising
// with the joined title and the restore button on the menu bar, cascade, tile.
#include <gtest/gtest.h>

#include <string>

#include "windows_program.h"

using namespace windows_test;

namespace {

struct MdiFixture : Fixture {
    HMENU window_popup = 0;  // kept: a maximised document's box shifts the bar's positions

    MdiFixture()
    {
        logged = {WM_MDIACTIVATE, WM_CHILDACTIVATE, WM_SETFOCUS, WM_SIZE, WM_COMMAND, WM_DESTROY};
        call([&] { window_popup = GetSubMenu(GetMenu(frame), 2); });
    }

    HWND active()
    {
        HWND a = 0;
        call([&] { a = static_cast<HWND>(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0))); });
        return a;
    }

    std::vector<std::string> window_menu()
    {
        std::vector<std::string> out;
        call([&] {
            const HMENU m = window_popup;
            for (int i = 0; i < GetMenuItemCount(m); ++i) {
                char text[64];
                GetMenuString(m, i, text, sizeof text, MF_BYPOSITION);
                const UINT state = GetMenuState(m, i, MF_BYPOSITION);
                if (state & MF_SEPARATOR) out.push_back("-");
                else out.push_back(std::string(state & MF_CHECKED ? "*" : "") + text);
            }
        });
        return out;
    }

    // Order of the logged messages for a window, by name.
    std::vector<UINT> sequence(HWND hwnd)
    {
        std::vector<UINT> out;
        for (const Logged& l : log)
            if (l.hwnd == hwnd) out.push_back(l.message);
        return out;
    }

    bool iconic(HWND h)
    {
        BOOL r = FALSE;
        call([&] { r = IsIconic(h); });
        return r;
    }
};

}  // namespace

TEST(MdiUi, CreationActivationAndTheWindowMenu)
{
    MdiFixture f;
    const HWND a = f.open_document("Alpha", 200, 150, 0x1234);
    EXPECT_EQ(last_create_value, 0x1234);
    const HWND b = f.open_document("Beta", 200, 150, 0x5678);
    EXPECT_EQ(last_create_value, 0x5678);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(f.active(), b);
    EXPECT_EQ(f.driver.focus(), b);
    int ida = 0, idb = 0;
    f.call([&] { ida = GetDlgCtrlID(a), idb = GetDlgCtrlID(b); });
    EXPECT_EQ(ida, 500);
    EXPECT_EQ(idb, 501);
    EXPECT_EQ(f.window_menu(), (std::vector<std::string>{"&Cascade", "&Tile", "&Arrange Icons", "-", "&1 Alpha", "*&2 Beta"}));
    // The second opens one cascade step below and right of the first.
    EXPECT_GT(f.driver.window_rect(b).left, f.driver.window_rect(a).left);
    EXPECT_GT(f.driver.window_rect(b).top, f.driver.window_rect(a).top);

    // Choosing "1 Alpha" from the Window menu activates it.
    f.clear_log();
    f.driver.press('W', {VK_MENU});
    f.driver.press('1');
    EXPECT_EQ(f.active(), a);
    EXPECT_EQ(f.driver.focus(), a);
    const auto to_b = of(b, WM_MDIACTIVATE), to_a = of(a, WM_MDIACTIVATE);
    ASSERT_EQ(to_b.size(), 1u);
    ASSERT_EQ(to_a.size(), 1u);
    EXPECT_EQ(to_b[0].wParam, FALSE);
    EXPECT_EQ(to_a[0].wParam, TRUE);
    for (const Logged& l : {to_a[0], to_b[0]}) {
        EXPECT_EQ(LOWORD(l.lParam), a);  // activated
        EXPECT_EQ(HIWORD(l.lParam), b);  // deactivated
    }
    const std::vector<UINT> seq = f.sequence(a);
    const auto child_activate = std::find(seq.begin(), seq.end(), static_cast<UINT>(WM_CHILDACTIVATE));
    const auto focus = std::find(seq.begin(), seq.end(), static_cast<UINT>(WM_SETFOCUS));
    ASSERT_NE(child_activate, seq.end());
    ASSERT_NE(focus, seq.end());
    EXPECT_LT(child_activate, focus);
    EXPECT_EQ(f.window_menu().back(), "&2 Beta");
    EXPECT_EQ(f.window_menu()[4], "*&1 Alpha");

    // A click on the part of the other document that shows activates it too.
    const POINT corner = f.window_point(b, 190, 140);
    f.driver.click(corner.x, corner.y);
    EXPECT_EQ(f.active(), b);
    EXPECT_EQ(f.driver.focus(), b);
    // And so does a press on its caption, once it is uncovered.
    f.call([&] { SetWindowPos(a, 0, 0, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); });
    f.call([&] { SendMessage(client, WM_MDIACTIVATE, a, 0); });
    EXPECT_EQ(f.active(), a);
    const POINT caption = f.window_point(b, 60, 10);
    f.driver.click(caption.x, caption.y);
    EXPECT_EQ(f.active(), b);
}

TEST(MdiUi, CtrlF6CyclesAndCtrlF4Closes)
{
    MdiFixture f;
    const HWND a = f.open_document("A");
    const HWND b = f.open_document("B");
    const HWND c = f.open_document("C");
    EXPECT_EQ(f.active(), c);
    f.driver.press(VK_F6, {VK_CONTROL});
    EXPECT_EQ(f.active(), b);
    f.driver.press(VK_F6, {VK_CONTROL});
    EXPECT_EQ(f.active(), a);
    f.driver.press(VK_F6, {VK_CONTROL});
    EXPECT_EQ(f.active(), c);

    f.clear_log();
    f.driver.press(VK_F4, {VK_CONTROL});
    EXPECT_FALSE(IsWindow(c));
    EXPECT_EQ(of(c, WM_DESTROY).size(), 1u);
    const HWND now = f.active();
    EXPECT_TRUE(now == a || now == b);
    EXPECT_EQ(f.driver.focus(), now);
    // The list closes up: ids and numbers start again at 500 and 1.
    EXPECT_EQ(f.window_menu().size(), 6u);
    int ida = 0, idb = 0;
    f.call([&] { ida = GetDlgCtrlID(a), idb = GetDlgCtrlID(b); });
    EXPECT_EQ(ida, 500);
    EXPECT_EQ(idb, 501);
    f.driver.press(VK_F4, {VK_CONTROL});
    f.driver.press(VK_F4, {VK_CONTROL});
    EXPECT_EQ(f.active(), 0);
    EXPECT_EQ(f.window_menu().size(), 3u);  // no separator without documents
}

TEST(MdiUi, IconsPaintThemselvesAndLineUpAlongTheBottom)
{
    MdiFixture f;
    const HWND a = f.open_document("First picture");
    const HWND b = f.open_document("Second");
    const RECT normal = f.driver.window_rect(b);
    f.clear_log();
    icon_paints = 0;
    f.call([&] { SendMessage(b, WM_SYSCOMMAND, SC_MINIMIZE, 0); });
    EXPECT_TRUE(f.iconic(b));
    const auto sizes = of(b, WM_SIZE);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back().wParam, SIZE_MINIMIZED);
    const RECT icon = f.driver.client_rect(b);
    EXPECT_EQ(icon.right - icon.left, 32);
    EXPECT_EQ(icon.bottom - icon.top, 32);
    EXPECT_GT(icon_paints, 0);
    EXPECT_EQ(icon_paint_size.cx, 32);
    EXPECT_EQ(icon_paint_size.cy, 32);
    EXPECT_EQ(f.driver.pixel(icon.left + 16, icon.top + 16), 0xFF0000u);  // what the window painted
    // The title is written under the icon, inside the client's bottom edge.
    const RECT mdi = f.driver.client_rect(client);
    const RECT whole = f.driver.window_rect(b);
    EXPECT_GT(whole.bottom, icon.bottom);
    EXPECT_LE(whole.bottom, mdi.bottom);
    EXPECT_GT(whole.top, mdi.bottom - 100);

    // Two icons: arranged side by side along the bottom.
    f.call([&] { SendMessage(a, WM_SYSCOMMAND, SC_MINIMIZE, 0); });
    f.call([&] { MoveWindow(a, 100, 30, 64, 48, TRUE); });
    f.driver.press('W', {VK_MENU});
    f.driver.press('A');  // Arrange Icons
    const RECT ia = f.driver.window_rect(a), ib = f.driver.window_rect(b);
    EXPECT_EQ(ia.top, ib.top);
    EXPECT_NE(ia.left, ib.left);
    EXPECT_GT(ia.top, mdi.bottom - 100);

    // Restored, a document gets its old place and a SIZE_RESTORED.
    f.clear_log();
    f.call([&] { SendMessage(client, WM_MDIRESTORE, b, 0); });
    EXPECT_FALSE(f.iconic(b));
    EXPECT_EQ(f.driver.window_rect(b).left, normal.left);
    EXPECT_EQ(f.driver.window_rect(b).bottom, normal.bottom);
    ASSERT_FALSE(of(b, WM_SIZE).empty());
    EXPECT_EQ(of(b, WM_SIZE).back().wParam, SIZE_RESTORED);
}

TEST(MdiUi, MaximisedDocumentFillsTheClientAndJoinsTheTitle)
{
    MdiFixture f;
    const HWND a = f.open_document("Alpha");
    const HWND b = f.open_document("Beta");
    f.clear_log();
    f.call([&] { SendMessage(client, WM_MDIMAXIMIZE, b, 0); });
    EXPECT_EQ(f.driver.client_rect(b).left, f.driver.client_rect(client).left);
    EXPECT_EQ(f.driver.client_rect(b).right, f.driver.client_rect(client).right);
    EXPECT_EQ(f.driver.client_rect(b).bottom, f.driver.client_rect(client).bottom);
    EXPECT_EQ(f.driver.text(frame), std::string(frame_title) + " - [Beta]");
    ASSERT_FALSE(of(b, WM_SIZE).empty());
    EXPECT_EQ(of(b, WM_SIZE).back().wParam, SIZE_MAXIMIZED);
    int items = 0;
    LRESULT got = 0;
    f.call([&] {
        items = GetMenuItemCount(GetMenu(frame));
        got = SendMessage(client, WM_MDIGETACTIVE, 0, 0);
    });
    EXPECT_EQ(items, 5);  // the document's box and restore button joined the bar
    EXPECT_EQ(HIWORD(got), 1);
    // Titles set while maximised: the document's and the frame's own part both follow.
    f.call([&] {
        SetWindowText(b, "Beta 2");
        SetWindowText(frame, "OUT.BMP");
    });
    EXPECT_EQ(f.driver.text(frame), "OUT.BMP - [Beta 2]");
    f.call([&] { SetWindowText(frame, frame_title); });

    // The other document comes up maximised in its turn; the title follows.
    f.driver.press(VK_F6, {VK_CONTROL});
    EXPECT_EQ(f.active(), a);
    EXPECT_EQ(f.driver.text(frame), std::string(frame_title) + " - [Alpha]");
    EXPECT_EQ(f.window_menu(), (std::vector<std::string>{"&Cascade", "&Tile", "&Arrange Icons", "-", "*&1 Alpha", "&2 Beta 2"}));
    BOOL za = FALSE, zb = TRUE;
    f.call([&] { za = IsZoomed(a), zb = IsZoomed(b); });
    EXPECT_TRUE(za);
    EXPECT_FALSE(zb);

    // The restore button at the right end of the menu bar.
    const RECT fr = f.driver.window_rect(frame);
    const int bar_y = fr.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) - 1 + 8;
    f.driver.click(fr.right - GetSystemMetrics(SM_CXFRAME) - 8, bar_y);
    f.call([&] { za = IsZoomed(a); });
    EXPECT_FALSE(za);
    EXPECT_EQ(f.driver.text(frame), frame_title);
    f.call([&] { items = GetMenuItemCount(GetMenu(frame)); });
    EXPECT_EQ(items, 3);
}

TEST(MdiUi, CascadeAndTile)
{
    MdiFixture f;
    const HWND a = f.open_document("A");
    const HWND b = f.open_document("B");
    const HWND c = f.open_document("C");
    f.driver.press('W', {VK_MENU});
    f.driver.press('T');  // Tile: one column of three, the active one on top
    const RECT mdi = f.driver.client_rect(client);
    const RECT rc = f.driver.window_rect(c), rb = f.driver.window_rect(b), ra = f.driver.window_rect(a);
    EXPECT_EQ(rc.top, mdi.top);
    EXPECT_EQ(rc.left, mdi.left);
    EXPECT_EQ(rc.right, mdi.right);
    EXPECT_EQ(rb.top, rc.bottom);
    EXPECT_EQ(ra.top, rb.bottom);
    EXPECT_EQ(ra.bottom, mdi.bottom);

    f.driver.press('W', {VK_MENU});
    f.driver.press('C');  // Cascade: the active one last, farthest down
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME) - GetSystemMetrics(SM_CYBORDER);
    const RECT ca = f.driver.window_rect(a), cb = f.driver.window_rect(b), cc = f.driver.window_rect(c);
    EXPECT_EQ(ca.left, mdi.left);
    EXPECT_EQ(ca.top, mdi.top);
    EXPECT_EQ(cb.left - ca.left, step);
    EXPECT_EQ(cc.top - cb.top, step);
    EXPECT_EQ(cc.right - cc.left, ca.right - ca.left);
    EXPECT_EQ(cc.bottom, mdi.bottom);
    EXPECT_EQ(f.active(), c);
}

TEST(MdiUi, DocumentsReachingOutsideBringTheClientsScrollBars)
{
    MdiFixture f;
    const HWND a = f.open_document("Wide", 200, 150);
    LONG style = 0;
    f.call([&] { style = GetWindowLong(client, GWL_STYLE); });
    EXPECT_FALSE(style & (WS_HSCROLL | WS_VSCROLL));

    const RECT mdi = f.driver.client_rect(client);
    const int width = mdi.right - mdi.left;
    f.call([&] { MoveWindow(a, width - 50, 10, 200, 150, TRUE); });
    int16_t lo = -1, hi = -1;
    f.call([&] {
        style = GetWindowLong(client, GWL_STYLE);
        GetScrollRange(client, SB_HORZ, &lo, &hi);
    });
    EXPECT_TRUE(style & WS_HSCROLL);
    EXPECT_FALSE(style & WS_VSCROLL);
    EXPECT_EQ(lo, 0);
    const int view = f.driver.client_rect(client).right - mdi.left;
    EXPECT_EQ(hi, width - 50 + 200 - view);

    // A page to the right brings the document into view; the bar goes away.
    const RECT now = f.driver.client_rect(client);
    f.driver.click(now.right - 40, now.bottom + GetSystemMetrics(SM_CYHSCROLL) / 2);
    RECT moved = f.driver.window_rect(a);
    EXPECT_EQ(moved.right, now.right);
    f.call([&] { style = GetWindowLong(client, GWL_STYLE); });
    EXPECT_FALSE(style & WS_HSCROLL);  // nothing reaches outside any more

    // Moved off to the upper left, the range reaches below zero.
    f.call([&] { MoveWindow(a, -30, -20, 200, 150, TRUE); });
    f.call([&] {
        style = GetWindowLong(client, GWL_STYLE);
        GetScrollRange(client, SB_VERT, &lo, &hi);
    });
    EXPECT_TRUE(style & WS_HSCROLL);
    EXPECT_TRUE(style & WS_VSCROLL);
    EXPECT_EQ(lo, -20);
    EXPECT_EQ(hi, 0);
    f.call([&] { SendMessage(client, WM_VSCROLL, SB_TOP, 0); });
    EXPECT_EQ(f.driver.window_rect(a).top, f.driver.client_rect(client).top);

    // Maximised, the document fills the client: no bars.
    f.call([&] { SendMessage(client, WM_MDIMAXIMIZE, a, 0); });
    f.call([&] { style = GetWindowLong(client, GWL_STYLE); });
    EXPECT_FALSE(style & (WS_HSCROLL | WS_VSCROLL));
}

// A document that fits the client only without its scroll bars: whatever bars the
// client shows before, it ends with none and stays so (no bar shown for the other's
// sake and taken back over and over).
TEST(MdiUi, ADocumentThatFitsOnlyWithoutBarsEndsWithNone)
{
    MdiFixture f;
    const HWND a = f.open_document("Edge", 200, 150);
    const RECT full = f.driver.client_rect(client);
    const int width = full.right - full.left, height = full.bottom - full.top;
    const int bar_w = GetSystemMetrics(SM_CXVSCROLL), bar_h = GetSystemMetrics(SM_CYHSCROLL);
    // First only the horizontal bar: wide to the right, low enough to fit under it.
    f.call([&] { MoveWindow(a, width - 100, height - bar_h - 150, 200, 150, TRUE); });
    LONG style = 0;
    f.call([&] { style = GetWindowLong(client, GWL_STYLE); });
    ASSERT_TRUE(style & WS_HSCROLL);
    ASSERT_FALSE(style & WS_VSCROLL);
    // Then in the corner, inside the client but within a bar's width of both edges.
    f.call([&] { MoveWindow(a, width - bar_w / 2 - 200, height - bar_h / 2 - 150, 200, 150, TRUE); });
    ASSERT_TRUE(f.driver.wait_idle());
    f.call([&] { style = GetWindowLong(client, GWL_STYLE); });
    EXPECT_FALSE(style & (WS_HSCROLL | WS_VSCROLL));
}

TEST(MdiUi, AltMinusOpensTheDocumentsSystemMenu)
{
    MdiFixture f;
    const HWND a = f.open_document("Alpha");
    logged.push_back(WM_SYSCOMMAND);
    f.driver.press(VK_OEM_MINUS, {VK_MENU});
    bool popup = false;
    for (HWND h : f.driver.top_level_windows())
        if (f.driver.class_name(h) == "LumiraMenuPopup" && f.driver.visible(h)) popup = true;
    ASSERT_TRUE(popup);
    f.driver.press('X');  // Maximize
    BOOL zoomed = FALSE;
    f.call([&] { zoomed = IsZoomed(a); });
    EXPECT_TRUE(zoomed);
    const auto commands = of(a, WM_SYSCOMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, static_cast<WPARAM>(SC_MAXIMIZE));
    // Its Close item (Ctrl+F4 shown beside it) closes the document only.
    f.driver.press(VK_OEM_MINUS, {VK_MENU});
    f.driver.press('C');
    EXPECT_FALSE(f.driver.finished());
    EXPECT_EQ(f.active(), 0);
}

TEST(MdiUi, SetMenuMovesTheDocumentList)
{
    MdiFixture f;
    f.open_document("Alpha");
    f.call([&] {
        const HMENU old_bar = GetMenu(frame);
        const HMENU bar = CreateMenu();
        const HMENU windows = CreatePopupMenu();
        AppendMenu(windows, MF_STRING, 1, "&Tile");
        AppendMenu(bar, MF_POPUP, windows, "&Window");
        const LRESULT answer = SendMessage(client, WM_MDISETMENU, TRUE, MAKELPARAM(bar, windows));
        EXPECT_EQ(static_cast<HMENU>(answer), old_bar);
        EXPECT_EQ(GetMenu(frame), bar);
        EXPECT_EQ(GetMenuItemCount(windows), 3);  // Tile, separator, the document
        char text[32];
        GetMenuString(windows, 2, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, "&1 Alpha");
        EXPECT_EQ(GetMenuItemCount(GetSubMenu(old_bar, 2)), 3);  // the old window menu lost its list
        DestroyMenu(old_bar);
    });
    f.driver.press('W', {VK_MENU});
    f.driver.press('1');
    EXPECT_EQ(f.active(), f.driver.find("TestDocument", "Alpha"));
}

// Every button of a document's caption by mouse: the system box opens the
// document's system menu, minimise makes an icon, maximise fills the client, and
// the restore button then on the frame's bar gives the document its place back.
TEST(MdiUi, CaptionButtonsWorkByMouse)
{
    MdiFixture f;
    f.open_document("Other");
    const HWND doc = f.open_document("Buttons", 260, 160);
    // The caption row's points of each hit code, found the way the mouse finds them.
    auto caption_point = [&](HWND w, LRESULT wanted) {
        const RECT r = f.driver.window_rect(w);
        const int y = r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
        for (int x = r.left; x < r.right; ++x) {
            LRESULT hit = 0;
            f.call([&] { hit = SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(x, y)); });
            if (hit == wanted) return POINT{static_cast<int16_t>(x + 3), static_cast<int16_t>(y)};
        }
        ADD_FAILURE() << "no point with hit code " << wanted;
        return POINT{};
    };
    auto popup = [&] {
        for (HWND h : f.driver.top_level_windows())
            if (f.driver.class_name(h) == "LumiraMenuPopup") return h;
        return HWND{0};
    };
    const RECT normal = f.driver.window_rect(doc);

    logged.push_back(WM_SYSCOMMAND);
    const POINT box = caption_point(doc, HTSYSMENU);
    f.driver.click(box.x, box.y);
    const HWND menu = popup();
    ASSERT_NE(menu, 0);
    EXPECT_GE(f.driver.window_rect(menu).top, box.y);
    f.driver.press(VK_ESCAPE);
    EXPECT_EQ(popup(), 0);

    const POINT min = caption_point(doc, HTMINBUTTON);
    f.driver.click(min.x, min.y);
    EXPECT_TRUE(f.iconic(doc));
    f.call([&] { SendMessage(client, WM_MDIRESTORE, doc, 0); });
    EXPECT_FALSE(f.iconic(doc));

    const POINT max = caption_point(doc, HTMAXBUTTON);
    f.driver.click(max.x, max.y);
    BOOL zoomed = FALSE;
    f.call([&] { zoomed = IsZoomed(doc); });
    EXPECT_TRUE(zoomed);
    EXPECT_EQ(f.active(), doc);
    // The maximised document's restore button is the bar's last item.
    const RECT fr = f.driver.window_rect(frame);
    const int bar_y = fr.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) - 1 +
                      GetSystemMetrics(SM_CYMENU) / 2;
    f.driver.click(fr.right - GetSystemMetrics(SM_CXFRAME) - 8, bar_y);
    f.call([&] { zoomed = IsZoomed(doc); });
    EXPECT_FALSE(zoomed);
    EXPECT_EQ(f.driver.window_rect(doc).left, normal.left);
    EXPECT_EQ(f.driver.window_rect(doc).bottom, normal.bottom);
}
