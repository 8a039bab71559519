// The menu loop: levels of open menus (the bar, then pop-ups, each a window of
// its own drawn over the others), the selection in each, mouse and keyboard
// handling, and the command sent when an item is chosen.
#include "user/menu_track.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi.h"
#include "platform/menus.h"
#include "platform/user.h"
#include "user/frame.h"
#include "user/menu_bar.h"
#include "user/menu_model.h"
#include "user/nonclient_state.h"
#include "user/program_end.h"
#include "user/window.h"

namespace platform::user {

namespace {

constexpr const char* popup_class = "LumiraMenuPopup";

// Level 0 is the bar or the root pop-up, and each further level is the sub-menu opened from the
// one before. Both rectangles are in screen coordinates for hit testing, while `layout` stays
// window-relative for painting.
struct Level {
    HMENU menu = 0;
    bool is_bar = false;
    HWND window = 0;                // the pop-up's window; 0 for the bar
    gdi::Rect screen;               // the bar or pop-up on the screen
    std::vector<gdi::Rect> items;   // item rectangles on the screen
    PopupLayout layout;             // pop-ups: window-relative layout
    int selected = -1;
};

// A copy of what must be sent, since the levels are closed before the command goes out.
struct Choice {
    UINT id = 0;
    HMENU menu = 0;   // the menu holding the chosen item
    HWND target = 0;  // special bar items: the document
    bool restore_button = false;
};

class Tracker;
// Set while a menu is tracked. popup_proc finds its level through it, and the track_ functions
// refuse to start while it is set.
Tracker* current = nullptr;

LRESULT popup_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

void ensure_popup_class()
{
    WNDCLASS existing{};
    // Registered once; later trackers find the class already there.
    if (GetClassInfo(0, popup_class, &existing)) return;
    WNDCLASS wc{};
    // CS_SAVEBITS asks the system to keep the pixels under the pop-up, so closing it need not make
    // the windows below repaint.
    wc.style = CS_SAVEBITS | CS_GLOBALCLASS;
    wc.lpfnWndProc = popup_proc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = popup_class;
    RegisterClass(&wc);
}

gdi::Rect offset(gdi::Rect r, int dx, int dy)
{
    r.left += dx, r.right += dx, r.top += dy, r.bottom += dy;
    return r;
}

// Keeps the stack of open levels and runs the modal loop over it. A caller constructs it, adds a
// bar or a root pop-up, may select an item, and then calls run. Input handlers only change the
// levels, `done_` and `choice_`; the command itself is sent after the loop, when all menus are
// closed.
class Tracker {
public:
    // The tracker is current from the start, so that pop-ups opened before the loop
    // runs (by the press on a title, or a mnemonic) paint their items.
    explicit Tracker(HWND owner) : owner_(owner), outer_(current)
    {
        ensure_popup_class();
        current = this;
    }

    ~Tracker()
    {
        while (!levels_.empty()) close_top();
        // run may already have handed `current` back, and another tracker may have taken it since,
        // so it is restored only if it is still this one.
        if (current == this) current = outer_;
    }

    Tracker(const Tracker&) = delete;
    Tracker& operator=(const Tracker&) = delete;

    // The owner's menu bar as the first level.
    bool add_bar()
    {
        const HMENU bar = GetMenu(owner_);
        const gdi::Rect where = bar_rect(owner_);
        // Fails without adding a level when the owner shows no bar, for instance when it is
        // minimised.
        if (!bar || where.empty()) return false;
        const user::Geometry g = user::geometry_of(owner_);
        Level level;
        level.menu = bar;
        level.is_bar = true;
        // bar_rect is relative to the window; adding the window's origin puts it on the screen,
        // where the mouse points are compared.
        level.screen = offset(where, g.origin.x, g.origin.y);
        const MenuBarLayout layout = bar_layout(bar, where.right - where.left);
        for (const gdi::Rect& r : layout.items) level.items.push_back(offset(r, level.screen.left, level.screen.top));
        levels_.push_back(level);
        return true;
    }

    // A pop-up below or beside `anchor` (screen); `index` its item in the level above.
    bool open_popup(HMENU menu, const gdi::Rect& anchor, bool beside, int index_in_parent, bool system)
    {
        Menu* m = find_menu(menu);
        if (!m) return false;
        // A system menu reports to the window it belongs to, which can differ from the owner when
        // a document's system box sits on the frame's bar.
        const HWND notify = m->system_of ? m->system_of : owner_;
        if (m->system_of) update_system_menu(m->system_of, menu);
        // The owner may add, gray or remove items while handling this message, so the menu is
        // measured only afterwards.
        SendMessage(notify, WM_INITMENUPOPUP, menu, MAKELPARAM(std::max(index_in_parent, 0), system ? 1 : 0));
        // The handler may also have destroyed the menu, so it is looked up again.
        if (!find_menu(menu)) return false;

        Level level;
        level.menu = menu;
        level.layout = popup_layout(menu);
        const int w = level.layout.width, h = level.layout.height;
        const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
        int x = beside ? anchor.right - 2 : anchor.left;
        int y = beside ? anchor.top : anchor.bottom;
        // A sub-menu that would leave the screen flips to the other side of its parent,
        // overlapping it by 2 pixels as on the right. On a 640-pixel screen, with an anchor from
        // 500 to 600 and w = 100, x goes from 598 to 402.
        if (x + w > sw) x = beside ? anchor.left - w + 2 : sw - w;
        // A sub-menu slides up until it fits, while a pop-up under a title or a point opens above
        // it instead.
        if (y + h > sh) y = beside ? sh - h : anchor.top - h;
        // A menu larger than the space left starts at the screen's edge, so its first items stay
        // in view.
        x = std::max(x, 0);
        y = std::max(y, 0);
        level.screen = gdi::Rect{x, y, x + w, y + h};
        for (const gdi::Rect& r : level.layout.items) level.items.push_back(offset(r, x, y));
        level.window = CreateWindowEx(WS_EX_TOPMOST, popup_class, "", WS_POPUP, x, y, w, h, owner_, 0, 0, nullptr);
        // Pushed before the window is shown: UpdateWindow paints at once, and popup_proc can only
        // draw a window that it finds among the levels.
        levels_.push_back(level);
        if (levels_.back().window) {
            ShowWindow(levels_.back().window, SW_SHOWNOACTIVATE);
            UpdateWindow(levels_.back().window);
        }
        return true;
    }

    // Pop-up tracking from a point (TrackPopupMenu, the system menu).
    bool open_root_popup(HMENU menu, int x, int y, UINT align)
    {
        const PopupLayout layout = popup_layout(menu);
        // `x` is moved so that the given point becomes the centre or the right edge. With a width
        // of 120, a centred menu at 300 starts at 240.
        if (align & TPM_CENTERALIGN) x -= layout.width / 2;
        else if (align & TPM_RIGHTALIGN) x -= layout.width;
        const Menu* m = find_menu(menu);
        // The anchor is an empty rectangle at the point, so the menu opens below it, or above it
        // when there is no room.
        return open_popup(menu, gdi::Rect{x, y, x, y}, false, 0, m && m->system_of);
    }

    void run(bool button_down)
    {
        // Tells the loop whether a button is already held, so that the first release can end a
        // press-drag-release choice.
        button_down_ = button_down;
        SetCapture(owner_);
        user::AnswerLoop waiting;
        MSG msg;
        while (!done_) {
            // Handling a message can take the capture away; without it, clicks outside the
            // program's windows would not reach this loop.
            if (GetCapture() != owner_ && !levels_.empty()) SetCapture(owner_);
            if (!GetMessage(&msg, 0, 0, 0)) {
                // GetMessage returned 0, so the program is ending. The message was consumed here
                // and is handed on for the outer loop to see.
                user::hand_on_quit(msg);
                break;
            }
            // A message handled during the wait may have destroyed the owner, so this is checked
            // before the message is used.
            if (!IsWindow(owner_)) {
                done_ = true;
                break;
            }
            if (user::is_mouse_message(msg.message)) {
                mouse(msg);
            } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
                // Only keys the menu does not use are translated, and the resulting characters
                // come back as WM_CHAR for the mnemonic search.
                if (!key(static_cast<UINT>(msg.wParam))) TranslateMessage(&msg);
            } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
                mnemonic(static_cast<char>(msg.wParam));
            } else if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) {
                // Releases belong to the presses that opened or moved the menus.
            } else if (msg.message == WM_CANCELMODE) {
                done_ = true;
            } else {
                DispatchMessage(&msg);
            }
        }
        while (!levels_.empty()) close_top();
        if (GetCapture() == owner_) ReleaseCapture();
        // The 0xFFFF flags with a zero menu are the standard sign that the menu has closed.
        if (IsWindow(owner_)) SendMessage(owner_, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
        current = outer_;  // the chosen command may track a menu of its own
        // Sent last, with the levels closed and the capture released, so that the command's
        // handler can open dialogs or menus freely.
        if (chosen_ && IsWindow(owner_)) send_choice();
    }

    const Level* level_of_window(HWND hwnd) const
    {
        for (const Level& l : levels_)
            if (l.window == hwnd) return &l;
        return nullptr;
    }

    // Selection of an item in a level, keyboard style: opens nothing.
    void select(size_t level, int index)
    {
        if (level >= levels_.size()) return;
        Level& l = levels_[level];
        if (l.selected == index) return;
        // Recorded before the redraw, which reads it back from the level.
        l.selected = index;
        redraw(level);
        if (index >= 0) {
            if (Menu* m = find_menu(l.menu); m && index < static_cast<int>(m->items.size())) {
                const Item& it = m->items[index];
                // Sent to the owner even for a system menu, which MF_SYSMENU marks. For a pop-up
                // item the message carries the sub-menu's handle instead of a command.
                const UINT flags = (it.flags & 0xFF) | MF_HILITE | (m->system_of ? MF_SYSMENU : 0);
                SendMessage(owner_, WM_MENUSELECT, (it.flags & MF_POPUP) ? it.popup : it.id, MAKELPARAM(flags, l.menu));
            }
        }
    }

    void select_first(size_t level)
    {
        if (level >= levels_.size()) return;
        select(level, next_item(levels_[level], -1, +1));
    }

    // A press on the bar: its item opens and the loop runs with the button held.
    void run_from_press(POINT p)
    {
        // A point on no item selects nothing, but the loop still runs with the button held.
        if (const auto where = hit(p); where && where->second >= 0) {
            select(where->first, where->second);
            open_selected(where->first, false);
        }
        run(true);
    }

    void open_for_key(size_t level) { open_selected(level, true); }

    void close_top()
    {
        // Copied and popped before the window is destroyed, so that messages sent during the
        // destruction no longer find this level.
        Level l = levels_.back();
        levels_.pop_back();
        if (l.window) DestroyWindow(l.window);
        if (l.is_bar) highlight_bar_item(owner_, -1);
    }

private:
    const Item* item_at_level(const Level& l, int index) const
    {
        Menu* m = find_menu(l.menu);
        if (!m || index < 0 || index >= static_cast<int>(m->items.size())) return nullptr;
        return &m->items[index];
    }

    // Steps with wrap-around past separators; grayed items are still visited. With n = 5, going
    // from 0 by -1 gives (-1 % 5 + 5) % 5 = 4. Starting at -1 with +1 finds the first item.
    // Returns -1 when the menu holds only separators.
    int next_item(const Level& l, int from, int step) const
    {
        Menu* m = find_menu(l.menu);
        if (!m || m->items.empty()) return -1;
        const int n = static_cast<int>(m->items.size());
        int i = from;
        for (int tries = 0; tries < n; ++tries) {
            i = ((i + step) % n + n) % n;
            if (!(m->items[i].flags & MF_SEPARATOR)) return i;
        }
        return -1;
    }

    void redraw(size_t level)
    {
        const Level& l = levels_[level];
        if (l.is_bar) {
            highlight_bar_item(owner_, l.selected);
        } else if (l.window) {
            // Drawn directly rather than by invalidating, so the highlight follows the mouse
            // without waiting for WM_PAINT.
            HDC dc = GetDC(l.window);
            if (dc) {
                paint_popup(dc, l.menu, l.layout, l.selected);
                ReleaseDC(l.window, dc);
            }
        }
    }

    // Opens the sub-menu of the selected item of `level`, if it has one.
    bool open_selected(size_t level, bool select_its_first)
    {
        while (levels_.size() > level + 1) close_top();
        const Level& l = levels_[level];
        const Item* it = item_at_level(l, l.selected);
        // A grayed or disabled sub-menu stays shut, and the false result lets the keyboard code
        // treat the item as an ordinary one.
        if (!it || !(it->flags & MF_POPUP) || (it->flags & (MF_GRAYED | MF_DISABLED))) return false;
        const gdi::Rect anchor = l.items[l.selected];
        const bool system = it->special == Special::child_sysbox;
        if (!open_popup(it->popup, anchor, !l.is_bar, l.selected, system)) return false;
        // The new pop-up is the last level, since everything deeper than `level` was closed above.
        if (select_its_first) select_first(levels_.size() - 1);
        return true;
    }

    std::optional<std::pair<size_t, int>> hit(POINT p) const
    {
        // Sub-menus overlap their parents, so the deepest level is asked first. Index -1 means
        // inside a menu but on no item, such as its border; nullopt means outside them all.
        for (size_t k = levels_.size(); k-- > 0;) {
            const Level& l = levels_[k];
            if (!l.screen.contains(p.x, p.y)) continue;
            for (size_t i = 0; i < l.items.size(); ++i)
                if (l.items[i].contains(p.x, p.y)) return std::make_pair(k, static_cast<int>(i));
            return std::make_pair(k, -1);
        }
        return std::nullopt;
    }

    void mouse(const MSG& msg)
    {
        const POINT p = user::screen_point_of(msg);
        const auto where = hit(p);
        const UINT m = msg.message;
        const bool down = m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_NCLBUTTONDOWN ||
                          m == WM_NCRBUTTONDOWN || m == WM_LBUTTONDBLCLK || m == WM_NCLBUTTONDBLCLK;
        const bool up = m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_NCLBUTTONUP || m == WM_NCRBUTTONUP;
        const bool move = m == WM_MOUSEMOVE || m == WM_NCMOUSEMOVE;

        if (down) {
            if (!where) {
                done_ = true;  // a click outside every menu dismisses them
                return;
            }
            button_down_ = true;
            const auto [k, index] = *where;
            // Requires an open pop-up, so a press on a title that is merely highlighted opens it
            // instead.
            if (levels_[k].is_bar && index >= 0 && index == levels_[k].selected && levels_.size() > k + 1) {
                done_ = true;  // the open item's title again closes the menu
                return;
            }
            hover(k, index);
            return;
        }
        if (move) {
            if (where) {
                // Moving inside a menu follows the mouse. Outside, only the deepest pop-up loses
                // its selection, so the path of open titles stays lit.
                hover(where->first, where->second);
            } else if (!levels_.empty() && !levels_.back().is_bar) {
                const size_t k = levels_.size() - 1;
                select(k, -1);
            }
            return;
        }
        if (up) {
            const bool was_down = button_down_;
            button_down_ = false;
            if (!where) {
                // Releasing outside ends the menu only after the mouse has been in a pop-up. A
                // plain click on a title that slips off the bar leaves the menu open.
                if (was_down && entered_popup_) done_ = true;
                return;
            }
            const auto [k, index] = *where;
            const Level& l = levels_[k];
            const Item* it = item_at_level(l, index);
            if (!it || l.is_bar) {
                // A bar item without a sub-menu acts on release, and only if it is the selected
                // one. Releasing on a title keeps its pop-up open.
                if (l.is_bar && it && !(it->flags & MF_POPUP) && index == l.selected) choose(k, index);
                return;
            }
            if (!(it->flags & MF_POPUP)) choose(k, index);
        }
    }

    void hover(size_t k, int index)
    {
        Level& l = levels_[k];
        if (l.is_bar) {
            if (index < 0) return;
            // Moving along the bar switches pop-ups only while one is open or the button is held.
            const bool open = levels_.size() > k + 1;
            if (index == l.selected && (open || !button_down_)) {
                if (!open && button_down_) open_selected(k, false);
                return;
            }
            // With no pop-up open and no button held, moving over the bar changes nothing.
            if (!open && !button_down_) return;
            while (levels_.size() > k + 1) close_top();
            select(k, index);
            open_selected(k, false);
            return;
        }
        // Remembered for the rest of the loop; a later release outside the menus then dismisses
        // them.
        entered_popup_ = true;
        // Back on the item whose sub-menu is open at k + 1, that sub-menu stays and only deeper
        // ones close.
        if (index == l.selected) {
            while (levels_.size() > k + 2) close_top();
            return;
        }
        while (levels_.size() > k + 1) close_top();
        select(k, index);
        const Item* it = item_at_level(levels_[k], index);
        if (it && (it->flags & MF_POPUP)) open_selected(k, false);
    }

    // Returns true when the key was used. False makes run translate it into a character, which may
    // then match a mnemonic.
    bool key(UINT vk)
    {
        if (levels_.empty()) {
            done_ = true;
            return true;
        }
        const size_t top = levels_.size() - 1;
        Level& deepest = levels_[top];
        const bool has_bar = levels_.front().is_bar;
        switch (vk) {
        case VK_ESCAPE:
            // Escape goes back one level: from a pop-up under the bar it leaves the title
            // highlighted, and a second press ends the menu. A root pop-up ends at once.
            if (deepest.is_bar || levels_.size() == 1) {
                done_ = true;
            } else {
                close_top();
            }
            return true;
        case VK_MENU:
        case VK_F10:
            done_ = true;
            return true;
        case VK_UP:
        case VK_DOWN:
            if (deepest.is_bar) {
                if (vk == VK_DOWN) open_selected(top, true);
            } else {
                select(top, next_item(deepest, deepest.selected, vk == VK_DOWN ? +1 : -1));
            }
            return true;
        case VK_LEFT:
        case VK_RIGHT: {
            if (vk == VK_RIGHT && !deepest.is_bar) {
                const Item* it = item_at_level(deepest, deepest.selected);
                // If the sub-menu cannot open, as when it is grayed, the key goes on to act as on
                // an ordinary item and moves along the bar.
                if (it && (it->flags & MF_POPUP) && open_selected(top, true)) return true;
            }
            // With three levels or more, left only closes the deepest one. With two, a bar moves
            // on to its neighbouring title, while a menu without a bar closes its sub-menu further
            // down.
            if (vk == VK_LEFT && levels_.size() > 2) {
                close_top();
                return true;
            }
            if (!has_bar) {
                if (vk == VK_LEFT && levels_.size() > 1) close_top();
                return true;
            }
            // Noted before the pop-ups close, so that the neighbouring title opens its own only if
            // one was open before.
            const bool was_open = levels_.size() > 1;
            while (levels_.size() > 1) close_top();
            select(0, next_item(levels_[0], levels_[0].selected, vk == VK_RIGHT ? +1 : -1));
            if (was_open) open_selected(0, true);
            return true;
        }
        case VK_RETURN: {
            const Item* it = item_at_level(deepest, deepest.selected);
            if (!it) {
                done_ = true;
            } else if (it->flags & MF_POPUP) {
                open_selected(top, true);
            } else {
                choose(top, deepest.selected);
            }
            return true;
        }
        default:
            return false;
        }
    }

    void mnemonic(char c)
    {
        if (levels_.empty()) return;
        const size_t top = levels_.size() - 1;
        Menu* m = find_menu(levels_[top].menu);
        if (!m) return;
        const char key = mnemonic_key(c);
        for (size_t i = 0; i < m->items.size(); ++i) {
            const Item& it = m->items[i];
            // Items without a mnemonic hold 0, so a zero key must not match them.
            if (it.shown.mnemonic != key || key == 0) continue;
            // Selected first, because open_selected works on the level's selection.
            select(top, static_cast<int>(i));
            if (it.flags & MF_POPUP) open_selected(top, true);
            else choose(top, static_cast<int>(i));
            return;
        }
        MessageBeep(0);
    }

    // Ends the loop in any case and records the item for send_choice. Grayed, disabled and
    // separator items, or an index with no item, close the menus without a command.
    void choose(size_t k, int index)
    {
        const Item* it = item_at_level(levels_[k], index);
        done_ = true;
        if (!it || !selectable(*it) || (it->flags & MF_POPUP)) return;  // grayed items send nothing
        chosen_ = true;
        choice_.id = it->id;
        choice_.menu = levels_[k].menu;
        choice_.target = it->target;
        choice_.restore_button = it->special == Special::child_restore;
    }

    void send_choice()
    {
        if (choice_.restore_button) {
            // The document may have been destroyed since the choice was made, hence the check.
            if (IsWindow(choice_.target)) SendMessage(choice_.target, WM_SYSCOMMAND, SC_RESTORE, 0);
            return;
        }
        // Looked up again by handle, since handlers run while the menus close. Commands of a
        // system menu go to its own window as WM_SYSCOMMAND, all others to the owner as
        // WM_COMMAND.
        const Menu* m = find_menu(choice_.menu);
        if (m && m->system_of) {
            if (IsWindow(m->system_of)) SendMessage(m->system_of, WM_SYSCOMMAND, choice_.id, 0);
            return;
        }
        SendMessage(owner_, WM_COMMAND, static_cast<WPARAM>(choice_.id), 0);
    }

    HWND owner_;
    Tracker* outer_;
    std::vector<Level> levels_;
    bool button_down_ = false;
    bool entered_popup_ = false;
    bool done_ = false;
    bool chosen_ = false;
    Choice choice_;
};

LRESULT popup_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        // A pop-up can be painted with no tracker or level for it; BeginPaint and EndPaint still
        // run, or WM_PAINT would keep coming.
        if (current)
            if (const Level* l = current->level_of_window(hwnd)) paint_popup(dc, l->menu, l->layout, l->selected);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // Claims the background as erased, since paint_popup fills the whole pop-up; erasing first
        // would flicker.
        return 1;
    case WM_MOUSEACTIVATE:
        // Keeps the owner's window active while its menu is clicked.
        return MA_NOACTIVATE;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

gdi::Rect system_box_on_screen(HWND hwnd)
{
    const user::Geometry g = user::geometry_of(hwnd);
    gdi::Rect box = g.layout.sysbox;
    // Without a system box, an empty rectangle at the client area's corner serves as the anchor.
    if (box.empty()) box = gdi::Rect{g.layout.client.left, g.layout.client.top, g.layout.client.left, g.layout.client.top};
    // A minimised window anchors the menu at its top edge with no height.
    if (g.look.minimized) box = gdi::Rect{0, 0, g.layout.width, 0};
    return offset(box, g.origin.x, g.origin.y);
}

}  // namespace

void update_system_menu(HWND hwnd, HMENU system_menu)
{
    const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    const bool minimized = style & WS_MINIMIZE, maximized = style & WS_MAXIMIZE;
    // Each command is set either way on every call, so states left from an earlier window state
    // are corrected. Size, for example, needs a window that is neither minimised nor maximised and
    // has a thick frame.
    auto set = [&](UINT id, bool on) { EnableMenuItem(system_menu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
    set(SC_RESTORE, minimized || maximized);
    set(SC_MOVE, !maximized);
    set(SC_SIZE, !minimized && !maximized && (style & WS_THICKFRAME));
    set(SC_MINIMIZE, !minimized && (style & WS_MINIMIZEBOX));
    set(SC_MAXIMIZE, !maximized && (style & WS_MAXIMIZEBOX));
}

void track_bar_by_mouse(HWND hwnd, POINT screen_point)
{
    if (current || !GetMenu(hwnd)) return;
    Tracker t(hwnd);
    SendMessage(hwnd, WM_INITMENU, GetMenu(hwnd), 0);
    // The WM_INITMENU handler may destroy the window or remove its bar, so both are checked after
    // it.
    if (!IsWindow(hwnd) || !t.add_bar()) return;
    t.run_from_press(screen_point);
}

void track_bar_by_key(HWND hwnd, char key)
{
    if (current) return;
    if (key == ' ') {
        // The space key stands for the system menu, which opens only if the window has one.
        if (GetWindowLong(hwnd, GWL_STYLE) & WS_SYSMENU) track_system_menu(hwnd, false);
        return;
    }
    const HMENU bar = GetMenu(hwnd);
    if (!bar) {
        if (key != 0) MessageBeep(0);
        return;
    }
    // A key of 0 means the bar was entered without a letter: the first item is selected but not
    // opened.
    int index = 0;
    if (key != 0) {
        Menu* m = find_menu(bar);
        index = -1;
        for (size_t i = 0; m && i < m->items.size(); ++i)
            if (m->items[i].shown.mnemonic == mnemonic_key(key)) {
                index = static_cast<int>(i);
                break;
            }
        if (index < 0) {
            MessageBeep(0);
            return;
        }
    }
    Tracker t(hwnd);
    SendMessage(hwnd, WM_INITMENU, bar, 0);
    if (!IsWindow(hwnd) || !t.add_bar()) return;
    t.select(0, index);
    // The selected item opens with its first entry selected; an item without a sub-menu just stays
    // selected.
    if (key != 0) t.open_for_key(0);
    t.run(false);
}

void track_system_menu(HWND hwnd, bool by_mouse)
{
    if (current) return;
    const HMENU sys = GetSystemMenu(hwnd, FALSE);
    if (!sys) return;
    Tracker t(hwnd);
    SendMessage(hwnd, WM_INITMENU, sys, 0);
    if (!IsWindow(hwnd)) return;
    // Taken after WM_INITMENU, whose handler may have moved or resized the window.
    const gdi::Rect box = system_box_on_screen(hwnd);
    if (!t.open_root_popup(sys, box.left, box.bottom, TPM_LEFTALIGN)) return;
    // Opened by keyboard, the menu starts with its first entry selected; by mouse, nothing is
    // selected until the pointer moves over it.
    if (!by_mouse) t.select_first(0);
    t.run(by_mouse);
}

bool track_popup(HMENU hmenu, UINT flags, int x, int y, HWND owner)
{
    if (current || !find_menu(hmenu) || !IsWindow(owner)) return false;
    Tracker t(owner);
    SendMessage(owner, WM_INITMENU, hmenu, 0);
    if (!IsWindow(owner)) return false;
    if (!t.open_root_popup(hmenu, x, y, flags)) return false;
    // A negative key state means the button is down. The menu then works by dragging and
    // releasing, otherwise by separate clicks.
    t.run(GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0);
    // True means that the menu was shown, not that something was chosen.
    return true;
}

}  // namespace platform::user

// The unnamed parameters, an integer and a rectangle, have no effect here.
BOOL TrackPopupMenu(HMENU hmenu, UINT flags, int x, int y, int, HWND owner, LPCRECT)
{
    return platform::user::track_popup(hmenu, flags, x, y, owner) ? TRUE : FALSE;
}
