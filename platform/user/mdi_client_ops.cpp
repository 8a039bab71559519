// What the MDI client does for its documents: creating and destroying them,
// activation (WM_MDIACTIVATE to both documents, WM_CHILDACTIVATE, the focus),
// minimising to icons along the bottom, maximising into the client with the
// document's box and restore button on the frame's menu bar and its title
// joined to the frame's, cascade, tile, icon arrangement, and the list of
// documents in the window menu.
#include <algorithm>
#include <cstdio>
#include <string>
#include <memory>

#include "platform/menus.h"
#include "platform/scrollbars.h"
#include "platform/user.h"
#include "user/icon_title.h"
#include "user/mdi_arrange.h"
#include "user/mdi_client.h"
#include "user/menu_model.h"
#include "user/nonclient.h"
#include "user/window.h"

namespace platform::user {

namespace {

// Keeps two orders of documents: creation order in `children`, which gives ids, menu entries and
// icon slots, and z-order, read from the window tree for cascading, tiling and stepping.
// Activating, maximising and restoring call one another, so `active` and `maximized` are set
// before the nested call, which then finds nothing left to do. Sending messages, moving and
// creating windows can run window procedures that destroy the child or the client. Code that goes
// on afterwards therefore saves the client handle and fetches the record again with find_client.
// The window menu is rewritten whenever the list, a title or the active document changes.
constexpr UINT quiet = SWP_NOZORDER | SWP_NOACTIVATE;
// Nine keeps the mnemonic made in rebuild_window_menu to a single digit. Later documents still get
// an id, but no menu entry.
constexpr int max_listed = 9;

user::Window* window(HWND hwnd)
{
    return user::find_window(hwnd);
}

// Guards activate_child, destroy_child and forget_child against handles that are not documents of
// this client, including one that was already forgotten.
bool listed(const MdiClient& c, HWND child)
{
    return std::find(c.children.begin(), c.children.end(), child) != c.children.end();
}

int client_width(const MdiClient& c)
{
    RECT r{};
    GetClientRect(c.handle, &r);
    return r.right;
}

int client_height(const MdiClient& c)
{
    RECT r{};
    GetClientRect(c.handle, &r);
    return r.bottom;
}

// Documents in z-order, topmost first, shown ones only.
std::vector<HWND> stacked(const MdiClient& c)
{
    // Minimised documents count as shown, so cascade and tile must drop them from the result
    // themselves. Children of the client that are not in its list are left out.
    std::vector<HWND> out;
    const user::Window* w = window(c.handle);
    if (!w) return out;
    for (HWND h : w->children)
        if (listed(c, h) && IsWindowVisible(h)) out.push_back(h);
    return out;
}

// A cell holds the tallest icon window, whose title takes three lines.
IconCell icon_cell()
{
    // The 6 matches icon_rect_in, which starts the icon window 3 below the cell top: the tallest
    // one then still has 3 left beneath it.
    return IconCell{user::icon_window_width(), user::tallest_icon_window() + 6};
}

// The icon window of `child` inside its cell: the icon with its title strip below.
gdi::Rect icon_rect_in(const gdi::Rect& cell, HWND child)
{
    const int width = user::icon_window_width();
    // Centred across the cell: an icon window 80 wide in a cell 100 wide starts 10 from its left
    // edge. Left and top depend on the cell alone, only the height on the child's title.
    const int x = cell.left + ((cell.right - cell.left) - width) / 2;
    const int y = cell.top + 3;
    return gdi::Rect{x, y, x + width, y + user::icon_window_height(child)};
}

int icon_count(const MdiClient& c)
{
    int n = 0;
    for (HWND h : c.children)
        if (IsIconic(h) && IsWindowVisible(h)) ++n;
    return n;
}

// Without SWP_NOZORDER in `flags`, the 0 passed as second argument means HWND_TOP and the window
// is raised as well.
void move(HWND hwnd, const gdi::Rect& r, UINT flags)
{
    SetWindowPos(hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
}

// ---- the window menu -------------------------------------------------------------

void rebuild_window_menu(MdiClient& c)
{
    user::Menu* m = user::find_menu(c.window_menu);
    if (!m) {
        // With the menu gone its entries are gone too; a stale count would later cut items off
        // another menu.
        c.listed = 0;
        return;
    }
    // The client's entries are the tail of the menu. With 5 items of the application's own and 3
    // documents, `listed` is 4 (separator included), the size is 9, and 5 are kept. The lower
    // bound of 0 covers a menu that has become shorter than the count.
    const int keep = std::max(0, static_cast<int>(m->items.size()) - c.listed);
    m->items.resize(static_cast<size_t>(keep));
    c.listed = 0;
    // No documents, no separator. detach_client and set_menus rely on this: they empty `children`
    // and call here to strip the list from the menu.
    if (c.children.empty()) return;
    AppendMenu(c.window_menu, MF_SEPARATOR, 0, nullptr);
    ++c.listed;
    for (size_t i = 0; i < c.children.size() && static_cast<int>(i) < max_listed; ++i) {
        char title[256];
        GetWindowText(c.children[i], title, sizeof title);
        char text[300];
        std::snprintf(text, sizeof text, "&%d %s", static_cast<int>(i) + 1, title);
        // The check mark is taken from `active`, so a caller changing the active document must
        // store it before rebuilding.
        const UINT check = c.children[i] == c.active ? MF_CHECKED : MF_UNCHECKED;
        AppendMenu(c.window_menu, MF_STRING | check, c.first_id + static_cast<UINT>(i), text);
        ++c.listed;
    }
}

// Closes the gap after a removal. With ids 100, 101 and 102, forgetting the second document turns
// 102 into 101, so an id minus `first_id` is again the index that DefFrameProc uses.
void renumber(MdiClient& c)
{
    for (size_t i = 0; i < c.children.size(); ++i)
        if (user::Window* w = window(c.children[i])) w->id = static_cast<WORD>(c.first_id + i);
}

// ---- the maximised child on the frame ------------------------------------------------

std::string child_title(HWND child)
{
    char text[256];
    GetWindowText(child, text, sizeof text);
    return text;
}

void show_joined_title(MdiClient& c)
{
    if (!c.maximized || !IsWindow(c.frame)) return;
    const std::string joined = c.frame_title + " - [" + child_title(c.maximized) + "]";
    // Goes straight to DefWindowProc. Sent to the frame as a message, the joined text could reach
    // the WM_SETTEXT case of DefFrameProc, which would store it as the frame's own title and call
    // back here.
    DefWindowProc(c.frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(joined.c_str()));
}

void remove_buttons(MdiClient& c)
{
    user::Menu* m = user::find_menu(c.bar_with_buttons);
    c.bar_with_buttons = 0;
    if (!m) return;
    // Erased from the model directly: DeleteMenu would also free the pop-up behind the box, which
    // is the child's system menu and is still needed by the child.
    m->items.erase(std::remove_if(m->items.begin(), m->items.end(),
                                  [](const user::Item& it) { return it.special != user::Special::none; }),
                   m->items.end());
    if (IsWindow(c.frame)) DrawMenuBar(c.frame);
}

void add_buttons(MdiClient& c, HWND child)
{
    // Taking the old pair off first keeps a repeated call from adding a second box and button, and
    // clears a bar that the frame no longer uses.
    remove_buttons(c);
    const HMENU bar = GetMenu(c.frame);
    user::Menu* m = user::find_menu(bar);
    if (!m) return;
    user::Item box;
    box.flags = MF_POPUP;
    box.popup = GetSystemMenu(child, FALSE);
    box.id = box.popup;
    box.special = user::Special::child_sysbox;
    box.target = child;
    user::Item restore;
    restore.flags = MF_HELP;
    restore.id = SC_RESTORE;
    restore.special = user::Special::child_restore;
    restore.target = child;
    // The box goes in front, so while a child is maximised the bar's own items sit one position
    // further on: the first is at 1 instead of 0.
    m->items.insert(m->items.begin(), box);
    m->items.push_back(restore);
    c.bar_with_buttons = bar;
    DrawMenuBar(c.frame);
}

// Undoes the frame's side alone: buttons and title. The child's style bits and rectangle are left
// to the caller, as minimize_child and restore_child do.
void leave_maximized(MdiClient& c)
{
    if (!c.maximized) return;
    c.maximized = 0;
    remove_buttons(c);
    if (IsWindow(c.frame)) DefWindowProc(c.frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.frame_title.c_str()));
}

gdi::Rect maximized_rect(const MdiClient& c, HWND child)
{
    const user::Window* w = window(child);
    // Begins with the client's area and widens it by the child's caption and border, so that these
    // fall outside the view and the document's inner area fills the client. Scroll bar and state
    // bits are masked out first to keep them from influencing the size.
    RECT r{0, 0, static_cast<int16_t>(client_width(c)), static_cast<int16_t>(client_height(c))};
    const DWORD style = w ? (w->style & ~(WS_MINIMIZE | WS_MAXIMIZE | WS_HSCROLL | WS_VSCROLL)) : 0;
    user::adjust_window_rect(r, style, false, w ? w->ex_style : 0);
    return gdi::Rect{r.left, r.top, r.right, r.bottom};
}

gdi::Rect free_icon_place(const MdiClient& c, HWND child)
{
    const IconCell cell = icon_cell();
    for (int slot = 0;; ++slot) {
        const gdi::Rect place = icon_rect_in(icon_slot(slot, client_width(c), client_height(c), cell), child);
        bool taken = false;
        for (HWND h : c.children) {
            if (h == child || !IsIconic(h)) continue;
            const user::Window* w = window(h);
            // Comparing the corner is enough, since it is the same for any icon in a given slot,
            // whatever its height. An icon dragged off its slot no longer occupies it.
            if (w && w->window_rect.left == place.left && w->window_rect.top == place.top) taken = true;
        }
        // The bound ends the search: slot 1001 is accepted even if taken.
        if (!taken || slot > 1000) return place;
    }
}

}  // namespace

// ---- table ------------------------------------------------------------------------

MdiClient* find_client(HWND client)
{
    // The record is owned by the client's window, so a null result tells callers that the client
    // went away while messages were being handled.
    user::Window* w = window(client);
    return w ? w->mdi_client.get() : nullptr;
}

MdiClient* client_of_child(HWND child)
{
    const user::Window* w = window(child);
    if (!w) return nullptr;
    MdiClient* c = find_client(w->parent);
    // A child is listed once CreateWindowEx has returned, so during its own creation messages this
    // still gives null.
    return (c && listed(*c, child)) ? c : nullptr;
}

MdiClient& attach_client(HWND client, HWND frame, const CLIENTCREATESTRUCT* ccs)
{
    user::Window* w = window(client);
    // A reference must be returned even if the window is unknown, so a blank record is handed out
    // in place of an attached one.
    if (!w) return user::blank_record<MdiClient>();
    w->mdi_client = std::make_unique<MdiClient>();
    MdiClient& c = *w->mdi_client;
    c.handle = client;
    c.frame = frame;
    if (ccs) {
        c.window_menu = ccs->hWindowMenu;
        c.first_id = ccs->idFirstChild;
    }
    char title[256];
    GetWindowText(frame, title, sizeof title);
    c.frame_title = title;
    return c;
}

void detach_client(HWND client)
{
    MdiClient* c = find_client(client);
    if (!c) return;
    // Emptied first so that the rebuild takes the documents out of the window menu, which can
    // outlive the client.
    c->children.clear();
    rebuild_window_menu(*c);
    if (c->maximized) {
        c->maximized = 0;
        remove_buttons(*c);
    }
    // Frees the record, so `c` must not be used past this point.
    if (user::Window* w = window(client)) w->mdi_client.reset();
}

// ---- documents ------------------------------------------------------------------------

HWND create_child(MdiClient& c, const MDICREATESTRUCT& cs)
{
    const HWND client = c.handle;
    DWORD style = cs.style | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU |
                  WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_VISIBLE;
    const bool want_max = (style & WS_MAXIMIZE) != 0, want_min = (style & WS_MINIMIZE) != 0;
    // The child is created in normal state even if asked for maximised or minimised. Its normal
    // rectangle then exists for maximize_child or minimize_child to save as `restore_rect`.
    style &= ~(WS_MAXIMIZE | WS_MINIMIZE);

    int x = cs.x, y = cs.y, cx = cs.cx, cy = cs.cy;
    const int w = client_width(c), h = client_height(c);
    // A default width also replaces the height: a client of 800 by 600 gives 600 by 450. In the
    // same way a default `x` below replaces `y`.
    if (cx == CW_USEDEFAULT) {
        cx = w * 3 / 4;
        cy = h * 3 / 4;
    }
    if (x == CW_USEDEFAULT) {
        // Cascade positions, starting over once a new window would begin past the middle.
        const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME) - GetSystemMetrics(SM_CYBORDER);
        int slot = c.cascade_slot++;
        // With a step of 23 in a client of 600 by 400, slot 13 starts at 299 and is used. Slot 14
        // would start at 322, past 300, so that window goes to 0 and the next one takes slot 1.
        if (slot * step > std::max(w, h) / 2 || (slot * step > w / 2 && slot * step > h / 2)) {
            slot = 0;
            c.cascade_slot = 1;
        }
        x = y = slot * step;
    }

    const UINT id = c.first_id + static_cast<UINT>(c.children.size());
    // Its address is the creation parameter, through which the child's procedure can read the
    // MDICREATESTRUCT while it is being created.
    MDICREATESTRUCT creation = cs;
    const HWND child = CreateWindowEx(0, cs.szClass, cs.szTitle, style, x, y, cx, cy, client,
                                      static_cast<HMENU>(id), cs.hOwner, &creation);
    // Creation ran the child's procedure, which may have destroyed the child or the client, so `c`
    // is not used from here on.
    MdiClient* again = find_client(client);
    if (!child || !again || !IsWindow(child)) return 0;
    again->children.push_back(child);
    renumber(*again);
    rebuild_window_menu(*again);
    activate_child(*again, child);
    if ((again = find_client(client)) == nullptr || !IsWindow(child)) return child;
    // If both states were asked for, maximised wins. This comes after activation, which may
    // already have passed the maximised state on from the previous document.
    if (want_max) maximize_child(*again, child);
    else if (want_min) minimize_child(*again, child);
    return child;
}

// Bookkeeping only; the window itself is not destroyed. A second call for the same child does
// nothing, as it is no longer listed.
void forget_child(MdiClient& c, HWND child)
{
    if (!listed(c, child)) return;
    if (c.maximized == child) leave_maximized(c);
    if (c.active == child) c.active = 0;
    c.children.erase(std::remove(c.children.begin(), c.children.end(), child), c.children.end());
    renumber(c);
    rebuild_window_menu(c);
}

void destroy_child(MdiClient& c, HWND child)
{
    if (!listed(c, child)) return;
    const HWND client = c.handle;
    const bool was_max = c.maximized == child;
    if (c.active == child) {
        // The next document takes over before this one goes.
        HWND next = 0;
        // The candidate is the frontmost other visible document, which may be an icon.
        for (HWND h : stacked(c))
            if (h != child) {
                next = h;
                break;
            }
        // Clearing `maximized` beforehand stops activate_child from restoring the closing child to
        // its normal size on the way. `was_max` remembers the state, which is given to `next`
        // below.
        if (was_max) leave_maximized(c);
        if (next) {
            activate_child(c, next);
            MdiClient* again = find_client(client);
            if (again && was_max && IsWindow(next)) maximize_child(*again, next);
        } else {
            c.active = 0;
            // With no successor activate_child does not run, so the closing document is sent its
            // deactivation messages here. The low word of 0 says that no document takes over.
            SendMessage(child, WM_NCACTIVATE, FALSE, 0);
            SendMessage(child, WM_MDIACTIVATE, FALSE, MAKELPARAM(0, child));
        }
    }
    // Unlisted before the window is destroyed, so client_of_child no longer finds it while its
    // destruction messages run.
    if (MdiClient* again = find_client(client)) forget_child(*again, child);
    if (IsWindow(child)) DestroyWindow(child);
    MdiClient* again = find_client(client);
    if (again && again->children.empty() && IsWindow(client)) {
        const HWND focus = GetFocus();
        // After the last document closes, the focus may be nowhere or on a dead window; the client
        // takes it then. A live window elsewhere keeps it.
        if (!focus || focus == child || !IsWindow(focus)) SetFocus(client);
    }
}

void activate_child(MdiClient& c, HWND child)
{
    if (!listed(c, child) || !IsWindow(child)) return;
    const HWND client = c.handle;
    const HWND old = c.active;
    const HWND frame = c.frame;
    // No active window at all counts as the frame being active. Otherwise, with another window in
    // front, the document becomes current without an active caption and without taking the focus.
    const bool frame_active = GetActiveWindow() == frame || GetActiveWindow() == 0;
    if (old == child) {
        if (frame_active && GetFocus() != child) SetFocus(child);
        return;
    }
    const bool old_was_max = old && c.maximized == old;
    if (old && IsWindow(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        // Both documents get the same pair, the activated one in the low word and the deactivated
        // one in the high word; wParam tells the receiver which of the two it is.
        SendMessage(old, WM_MDIACTIVATE, FALSE, MAKELPARAM(child, old));
    }
    MdiClient* cc = find_client(client);
    if (!cc || !IsWindow(child)) return;
    // Stored before maximize_child runs, which would otherwise see a different active document and
    // call back into this function.
    cc->active = child;
    if (old_was_max && IsWindow(old)) {
        // A maximised document hands the maximised state on.
        restore_child(*cc, old, false);
        if ((cc = find_client(client)) == nullptr) return;
        // Set again because restoring `old` moves a window, and its handlers may have changed the
        // active document.
        cc->active = child;
        maximize_child(*cc, child);
        if ((cc = find_client(client)) == nullptr) return;
    }
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessage(child, WM_NCACTIVATE, frame_active ? TRUE : FALSE, 0);
    SendMessage(child, WM_MDIACTIVATE, TRUE, MAKELPARAM(child, old));
    if ((cc = find_client(client)) == nullptr || !IsWindow(child)) return;
    rebuild_window_menu(*cc);
    SendMessage(child, WM_CHILDACTIVATE, 0, 0);
    if (IsWindow(child) && frame_active && GetFocus() != child) SetFocus(child);
}

void minimize_child(MdiClient& c, HWND child)
{
    user::Window* w = window(child);
    if (!w || (w->style & WS_MINIMIZE)) return;
    if (c.maximized == child) leave_maximized(c);
    // A maximised child already has its normal rectangle saved; its present one is the maximised
    // size and must not overwrite that.
    if (!(w->style & WS_MAXIMIZE)) w->restore_rect = w->window_rect;
    w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
    move(child, free_icon_place(c, child), quiet | SWP_FRAMECHANGED);
}

void maximize_child(MdiClient& c, HWND child)
{
    user::Window* w = window(child);
    if (!w) return;
    const HWND client = c.handle;
    if (c.maximized && c.maximized != child) {
        // One document at a time is maximised. Restoring the other also puts the frame's own title
        // back, so the title read below is not a joined one.
        restore_child(c, c.maximized, false);
        if (find_client(client) == nullptr || (w = window(child)) == nullptr) return;
    }
    MdiClient* cc = find_client(client);
    if (!cc) return;
    if (!(w->style & (WS_MAXIMIZE | WS_MINIMIZE))) w->restore_rect = w->window_rect;
    const bool was_max = (w->style & WS_MAXIMIZE) != 0;
    w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
    if (!was_max) {
        char title[256];
        GetWindowText(cc->frame, title, sizeof title);
        // While a child is maximised the frame's text is the joined form. Saving that would nest
        // one joined title inside the next.
        if (!cc->maximized) cc->frame_title = title;
    }
    cc->maximized = child;
    // SWP_NOZORDER is left out on purpose of raising the child above the others as it is resized.
    move(child, maximized_rect(*cc, child), SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if ((cc = find_client(client)) == nullptr || !IsWindow(child)) return;
    add_buttons(*cc, child);
    show_joined_title(*cc);
    // `maximized` already names this child, so activate_child does not take the old document for a
    // maximised one, and the two calls do not chase each other.
    if (cc->active != child) activate_child(*cc, child);
}

// A document in normal state keeps its place and is at most activated. Passing false for
// `activate` serves hand-overs and layout, where the caller settles which document is active.
void restore_child(MdiClient& c, HWND child, bool activate)
{
    user::Window* w = window(child);
    if (!w) return;
    const HWND client = c.handle;
    if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) {
        if (c.maximized == child) leave_maximized(c);
        w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
        move(child, w->restore_rect, quiet | SWP_FRAMECHANGED);
    }
    MdiClient* cc = find_client(client);
    if (activate && cc && IsWindow(child) && cc->active != child) activate_child(*cc, child);
}

void next_child(MdiClient& c, HWND from, bool previous)
{
    std::vector<HWND> order = stacked(c);
    if (order.size() < 2) return;
    const HWND current = from ? from : c.active;
    HWND target = 0;
    if (previous) {
        // Undoes a forward step. From A B C, going forward activates B and sends A to the back,
        // giving B C A; going back picks the last, A, and raises it to give A B C.
        target = order.back();
    } else {
        auto it = std::find(order.begin(), order.end(), current);
        target = (it == order.end() || it + 1 == order.end()) ? order.front() : *(it + 1);
    }
    if (!target || target == current) return;
    const HWND client = c.handle;
    activate_child(c, target);
    if (!previous && IsWindow(current) && find_client(client))
        SetWindowPos(current, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void cascade(MdiClient& c)
{
    if (c.maximized) restore_child(c, c.maximized, false);
    std::vector<HWND> order = stacked(c);
    order.erase(std::remove_if(order.begin(), order.end(), [](HWND h) { return IsIconic(h); }), order.end());
    std::reverse(order.begin(), order.end());  // the frontmost ends farthest down the cascade
    const int width = client_width(c);
    // Keeps the rows at the bottom free for icons. The height may reach zero or less in a small
    // client, hence the lower bound of one step passed on below.
    const int height = client_height(c) - icon_rows_height(icon_count(c), width, icon_cell());
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME) - GetSystemMetrics(SM_CYBORDER);
    const std::vector<gdi::Rect> places = user::cascade(static_cast<int>(order.size()), width, std::max(height, step), step);
    for (size_t i = 0; i < order.size(); ++i) move(order[i], places[i], quiet);
    // The next document with a default position carries on from here: after three cascaded windows
    // it gets slot 3.
    c.cascade_slot = static_cast<int>(order.size());
}

void tile(MdiClient& c, UINT how)
{
    if (c.maximized) restore_child(c, c.maximized, false);
    std::vector<HWND> order = stacked(c);
    // Icons are left where they are; disabled documents are passed over only if the caller sets
    // MDITILE_SKIPDISABLED.
    order.erase(std::remove_if(order.begin(), order.end(),
                               [how](HWND h) { return IsIconic(h) || ((how & MDITILE_SKIPDISABLED) && !IsWindowEnabled(h)); }),
                order.end());
    const int width = client_width(c);
    const int height = client_height(c) - icon_rows_height(icon_count(c), width, icon_cell());
    const std::vector<gdi::Rect> places =
        user::tile(static_cast<int>(order.size()), width, std::max(height, 1), (how & MDITILE_HORIZONTAL) != 0);
    for (size_t i = 0; i < order.size(); ++i) move(order[i], places[i], quiet);
}

void arrange_icons(MdiClient& c)
{
    const IconCell cell = icon_cell();
    int slot = 0;
    for (HWND h : c.children) {
        if (!IsIconic(h) || !IsWindowVisible(h)) continue;
        // The slot advances for visible icons alone, in creation order, so closed or restored
        // documents leave no holes.
        move(h, icon_rect_in(icon_slot(slot++, client_width(c), client_height(c), cell), h), quiet);
    }
}

void client_resized(MdiClient& c)
{
    if (c.maximized && IsWindow(c.maximized)) move(c.maximized, maximized_rect(c, c.maximized), quiet);
    request_recalc(c);
}

void child_text_changed(MdiClient& c, HWND child)
{
    rebuild_window_menu(c);
    // An icon's title strip grows or shrinks with the lines its new title takes.
    if (IsIconic(child))
        if (const user::Window* w = window(child)) {
            const gdi::Rect r = w->window_rect;
            const int height = user::icon_window_height(child);
            // The top edge stays put and the bottom moves.
            if (r.bottom - r.top != height) move(child, gdi::Rect{r.left, r.top, r.right, r.top + height}, quiet);
        }
    if (c.maximized == child) show_joined_title(c);
}

void set_frame_title(MdiClient& c, const char* text)
{
    c.frame_title = text ? text : "";
    show_joined_title(c);
}

HMENU set_menus(MdiClient& c, HMENU frame_menu, HMENU window_menu)
{
    const HMENU old = GetMenu(c.frame);
    const HWND max = c.maximized;
    // Done while the frame still has its old bar. `maximized` stays set, and the buttons return
    // once the new bar is in place.
    if (max) remove_buttons(c);
    if (window_menu && window_menu != c.window_menu) {
        const std::vector<HWND> keep = c.children;
        c.children.clear();
        // The list is emptied for this one call and put back right after.
        rebuild_window_menu(c);  // takes the list out of the old menu
        c.children = keep;
        c.window_menu = window_menu;
        c.listed = 0;
    }
    // A null frame menu leaves the bar as it is. A replaced bar is not destroyed but returned to
    // the caller.
    if (frame_menu && frame_menu != old) SetMenu(c.frame, frame_menu);
    rebuild_window_menu(c);
    if (max) add_buttons(c, max);
    return old;
}

void request_recalc(MdiClient& c)
{
    // Several requests before the message arrives share one recalculation. recalc_scroll clears
    // the flag at its start, so a request raised while it works is posted anew.
    if (c.recalc_posted) return;
    c.recalc_posted = true;
    PostMessage(c.handle, recalc_message, 0, 0);
}

void recalc_scroll(MdiClient& c)
{
    c.recalc_posted = false;
    bool any = false;
    gdi::Rect u{};
    if (!c.maximized) {
        for (HWND h : stacked(c)) {
            const user::Window* w = window(h);
            if (!w) continue;
            const gdi::Rect& r = w->window_rect;
            // The first document seeds the union; starting from the empty rectangle would always
            // include the point 0,0.
            if (!any) u = r;
            u.left = std::min(u.left, r.left), u.top = std::min(u.top, r.top);
            u.right = std::max(u.right, r.right), u.bottom = std::max(u.bottom, r.bottom);
            any = true;
        }
    }
    // The view is always at position 0; the range says how far the documents reach.
    // Which bars are needed is judged on the area without any: a bar that is needed
    // narrows the other direction, which may then need its bar too. Judging each
    // bar on the area the other's present state leaves would show one and hide the
    // other, then the reverse, for ever.
    const LONG style = GetWindowLong(c.handle, GWL_STYLE);
    const int bar_w = GetSystemMetrics(SM_CXVSCROLL), bar_h = GetSystemMetrics(SM_CYHSCROLL);
    const int full_w = client_width(c) + ((style & WS_VSCROLL) ? bar_w : 0);
    const int full_h = client_height(c) + ((style & WS_HSCROLL) ? bar_h : 0);
    const auto reaches_x = [&](int width) { return any && (u.left < 0 || u.right > width); };
    const auto reaches_y = [&](int height) { return any && (u.top < 0 || u.bottom > height); };
    bool need_h = false, need_v = false;
    // Two rounds settle it, since a need is never withdrawn. Take 400 by 300, bars of 16 and
    // documents reaching to 390 and 310: round one finds only the vertical bar needed, round two
    // sees 390 exceed 384 and adds the horizontal one. The view is then 384 by 284, and the ranges
    // end at 6 and 26.
    for (int round = 0; round < 2; ++round) {
        need_h = need_h || reaches_x(full_w - (need_v ? bar_w : 0));
        need_v = need_v || reaches_y(full_h - (need_h ? bar_h : 0));
    }
    const int w = full_w - (need_v ? bar_w : 0), h = full_h - (need_h ? bar_h : 0);
    const int min_x = any ? std::min(u.left, 0) : 0, max_x = any ? std::max(u.right - w, 0) : 0;
    const int min_y = any ? std::min(u.top, 0) : 0, max_y = any ? std::max(u.bottom - h, 0) : 0;
    const HWND client = c.handle;
    // An empty range, 0 to 0, hides the bar; this is the case when the documents fit or one is
    // maximised.
    SetScrollRange(client, SB_HORZ, min_x, max_x, FALSE);
    SetScrollPos(client, SB_HORZ, 0, TRUE);
    SetScrollRange(client, SB_VERT, min_y, max_y, FALSE);
    SetScrollPos(client, SB_VERT, 0, TRUE);
}

void scroll_client(MdiClient& c, int bar, WPARAM code, int thumb)
{
    int16_t lo = 0, hi = 0;
    GetScrollRange(c.handle, bar, &lo, &hi);
    const int page = bar == SB_HORZ ? client_width(c) : client_height(c);
    const int line = GetSystemMetrics(SM_CYCAPTION);
    // An offset from the present view, not an absolute position: the thumb is put back to 0 after
    // each recalculation, so a thumb value is already the distance to travel.
    int to = 0;
    switch (code) {
    case SB_LINEUP: to = -line; break;
    case SB_LINEDOWN: to = line; break;
    case SB_PAGEUP: to = -page; break;
    case SB_PAGEDOWN: to = page; break;
    case SB_THUMBPOSITION: to = thumb; break;
    case SB_TOP: to = lo; break;
    case SB_BOTTOM: to = hi; break;
    default: return;  // the thumb moves the documents only when it is let go
    }
    // Stops at the farthest document: with a range of 0 to 26, a page down of 284 moves by 26.
    to = std::clamp(to, static_cast<int>(lo), static_cast<int>(hi));
    if (to == 0) return;
    const HWND client = c.handle;
    for (HWND h : c.children) {
        const user::Window* w = window(h);
        if (!w) continue;
        // Documents move against the scroll direction: going down by 26 lowers their top by 26.
        // Hidden ones and icons move too, which keeps the layout together.
        const int x = w->window_rect.left - (bar == SB_HORZ ? to : 0);
        const int y = w->window_rect.top - (bar == SB_VERT ? to : 0);
        SetWindowPos(h, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (MdiClient* again = find_client(client)) recalc_scroll(*again);
}

}  // namespace platform::user
