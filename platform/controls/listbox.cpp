// The "listbox" class (single selection) and the combo box's drop-down list
// ("ComboLBox"), which shares its storage, drawing and scrolling.
//
// A list box scrolls with its own vertical window scroll bar (WS_VSCROLL); the bar
// is hidden while every entry fits. LBN_SELCHANGE and LBN_DBLCLK go to the parent
// only with LBS_NOTIFY and only for the user's changes, never for LB_SETCURSEL.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "controls/control_common.h"
#include "controls/list_items.h"
#include "controls/listbox_internal.h"
#include "controls/system_classes.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/scrollbars.h"
#include "platform/user.h"

namespace platform::controls {

namespace {

// Runs the window procedure behind both list classes, turning messages into changes of a
// per-window record and its ListItems. The record is attached at WM_NCCREATE and freed at
// WM_NCDESTROY. Program messages go through list_message and change entries without notifying the
// parent, while keys and clicks end in user_select, which does notify. Scrolling by either route
// passes through set_top, which keeps the scroll bar and the first shown entry together. A
// drop-down list hands its mouse input to its combo box instead.
constexpr int text_margin = 2;

// State of one list window, owned by that window. The selection and first shown entry live in
// items, not here.
struct List {
    ListItems items;
    HFONT font = 0;
    int item_height = 0;  // 0: from the font
    bool focused = false;
    // True from a button press in a plain list box until release or loss of focus; mouse moves
    // change the selection only while it is set.
    bool tracking = false;
    // Set while update_bar works, so that a nested call returns at once.
    bool updating_bar = false;
    bool has_bar = false;  // made with WS_VSCROLL: the bar comes and goes with the need
    HWND combo = 0;       // the owning combo box of a drop-down list
};

List* list_of(HWND h) { return record_of<List>(h); }
DWORD style_of(HWND h) { return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)); }

// Measures the font on each call unless a positive height was set. The result is at least 1, which
// lets callers divide by it.
int row_height(HWND h, List& l)
{
    if (l.item_height > 0) return l.item_height;
    HDC dc = GetDC(h);
    HGDIOBJ old = SelectObject(dc, font_or_system(l.font));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    // The earlier font goes back in before the DC is released, so the DC does not keep the list's
    // font selected.
    SelectObject(dc, old);
    ReleaseDC(h, dc);
    return std::max<int>(1, tm.tmHeight);
}

// Counts whole rows only: a client area 100 high with rows of 16 gives 6. A window lower than one
// row still counts as 1, so paging and scrolling have a row to work with.
int rows_shown(HWND h, List& l)
{
    RECT c;
    GetClientRect(h, &c);
    return std::max(1, c.bottom / row_height(h, l));
}

// Call after anything that changes the entry count, the row height or the window size.
void update_bar(HWND h, List& l)
{
    if (!l.has_bar || l.updating_bar) return;
    l.updating_bar = true;
    // The last top position that still fills the window: 10 entries with 6 shown give 4. It is 0
    // when all entries fit, and the range 0..0 is what hides the bar.
    const int max_top = std::max(0, l.items.count() - rows_shown(h, l));
    // After entries go or the window grows, the old top could leave empty rows below the last
    // entry.
    if (l.items.top() > max_top) l.items.set_top(max_top);
    // Showing or hiding the bar changes the client area and can bring a WM_SIZE, whose handler
    // calls back here; updating_bar stops that loop. The bar is redrawn only by the second call,
    // once range and position agree.
    SetScrollRange(h, SB_VERT, 0, max_top, FALSE);
    SetScrollPos(h, SB_VERT, l.items.top(), TRUE);
    l.updating_bar = false;
}

void repaint(HWND h) { repaint_in_order(h); }

// Accepts a position out of range and clamps it, so the key, wheel and scroll bar code can pass
// top - 1 or the entry count without checks. An unchanged position causes no repaint.
void set_top(HWND h, List& l, int top)
{
    const int max_top = std::max(0, l.items.count() - rows_shown(h, l));
    top = std::clamp(top, 0, max_top);
    if (top == l.items.top()) return;
    l.items.set_top(top);
    update_bar(h, l);
    repaint(h);
}

// Scrolls only as far as needed: an entry above the window becomes the first row, one below
// becomes the last whole row. With top 0 and 6 rows shown, index 8 gives top 3. A bad index is
// ignored.
void show_entry(HWND h, List& l, int index)
{
    if (!l.items.valid(index)) return;
    const int shown = rows_shown(h, l);
    if (index < l.items.top()) set_top(h, l, index);
    else if (index >= l.items.top() + shown) set_top(h, l, index - shown + 1);
}

void notify(HWND h, List& l, int code)
{
    if (l.combo) return;  // the combo box watches its list itself
    if (style_of(h) & LBS_NOTIFY) notify_parent(h, code);
}

// The user's choice of an entry: selects it, shows it and tells the parent.
void user_select(HWND h, List& l, int index)
{
    if (!l.items.valid(index)) return;
    // Comes before the test for an unchanged selection, so choosing the selected entry again still
    // brings it back into view.
    show_entry(h, l, index);
    if (index == l.items.selection()) return;
    // The selection is stored before the parent is told, so a parent that asks with LB_GETCURSEL
    // during LBN_SELCHANGE gets the new index.
    l.items.select(index);
    repaint(h);
    notify(h, l, LBN_SELCHANGE);
}

// Turns a client y into an entry index. Without clamp, a point outside the whole rows or below the
// last entry gives -1; with clamp it gives the nearest shown entry, and -1 only for an empty list.
int entry_at(HWND h, List& l, int y, bool clamp)
{
    const int rh = row_height(h, l);
    const int shown = rows_shown(h, l);
    // Negative y is handled apart because division rounds toward zero: -5 / 16 would be row 0.
    int row = y >= 0 ? y / rh : -1;
    if (clamp) row = std::clamp(row, 0, shown - 1);
    else if (row < 0 || row >= shown) return -1;
    const int index = l.items.top() + row;
    // With 3 entries in a window of 6 rows, a clamped row 5 lands past the end and becomes index
    // 2.
    if (!l.items.valid(index)) return clamp && l.items.count() > 0 ? l.items.count() - 1 : -1;
    return index;
}

void paint(HWND h, HDC dc, List& l)
{
    RECT client;
    GetClientRect(h, &client);
    HGDIOBJ old_font = SelectObject(dc, font_or_system(l.font));
    HBRUSH background = control_colours(l.combo ? l.combo : h, dc, CTLCOLOR_LISTBOX);
    FillRect(dc, &client, background);
    const bool enabled = IsWindowEnabled(h) != 0;
    if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    // Read after the disabled case is settled, so the rows after the highlighted one return to the
    // right colour, grey or normal.
    const COLORREF text_colour = GetTextColor(dc);
    const int rh = row_height(h, l);
    SetBkMode(dc, TRANSPARENT);
    // Goes on until y passes the client bottom, so a partly visible last row is drawn although
    // rows_shown does not count it.
    for (int i = l.items.top(), y = 0; i < l.items.count() && y < client.bottom; ++i, y += rh) {
        RECT row;
        SetRect(&row, 0, y, client.right, y + rh);
        const bool selected = i == l.items.selection();
        if (selected) {
            fill_with_colour(dc, row, COLOR_HIGHLIGHT);
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        }
        const std::string& text = l.items.at(i).text;
        TextOut(dc, text_margin, y, text.c_str(), static_cast<int>(text.size()));
        if (selected) SetTextColor(dc, text_colour);
        if (selected && l.focused && !l.combo) DrawFocusRect(dc, &row);
    }
    // With nothing selected, the first row carries the focus frame so that the user can still see
    // where the focus is.
    if (l.focused && !l.combo && l.items.selection() < 0) {
        RECT row;
        SetRect(&row, 0, 0, client.right, rh);
        DrawFocusRect(dc, &row);
    }
    SelectObject(dc, old_font);
}

// Answers the length without the terminator. The caller's buffer must hold one byte more: "abc"
// writes 4 bytes and answers 3. Without a buffer only the length is answered.
LRESULT copy_text(const List& l, int index, LPARAM buffer)
{
    if (!l.items.valid(index)) return LB_ERR;
    const std::string& t = l.items.at(index).text;
    if (buffer) {
        char* out = reinterpret_cast<char*>(buffer);
        std::memcpy(out, t.c_str(), t.size() + 1);
    }
    return static_cast<LRESULT>(t.size());
}

void on_key(HWND h, List& l, WPARAM key)
{
    const int count = l.items.count();
    if (count == 0) return;
    const int cur = l.items.selection();
    // A page is one row less than the window shows, so one entry stays in view as a landmark: 6
    // rows shown move by 5.
    const int page = std::max(1, rows_shown(h, l) - 1);
    int next = cur;
    switch (key) {
    case VK_UP:
    // With no selection the arrow and page keys start at the first entry instead of counting from
    // -1.
    case VK_LEFT: next = cur < 0 ? 0 : cur - 1; break;
    case VK_DOWN:
    case VK_RIGHT: next = cur < 0 ? 0 : cur + 1; break;
    case VK_HOME: next = 0; break;
    case VK_END: next = count - 1; break;
    case VK_PRIOR: next = cur < 0 ? 0 : cur - page; break;
    case VK_NEXT: next = cur < 0 ? 0 : cur + page; break;
    default: return;
    }
    // Clamping makes the keys stop at the ends. Up on the first entry yields the same index, so
    // user_select sends no notification.
    user_select(h, l, std::clamp(next, 0, count - 1));
}

void on_char(HWND h, List& l, char c)
{
    if (static_cast<unsigned char>(c) <= ' ') return;
    const char text[2] = {c, 0};
    // The search starts after the selection, so repeating a letter steps through the entries that
    // begin with it and wraps round to the first.
    const int found = l.items.find_prefix(l.items.selection(), text);
    if (found >= 0) user_select(h, l, found);
}

void on_scroll(HWND h, List& l, WPARAM code, LPARAM lParam)
{
    const int top = l.items.top();
    const int page = std::max(1, rows_shown(h, l) - 1);
    switch (code) {
    case SB_LINEUP: set_top(h, l, top - 1); break;
    case SB_LINEDOWN: set_top(h, l, top + 1); break;
    case SB_PAGEUP: set_top(h, l, top - page); break;
    case SB_PAGEDOWN: set_top(h, l, top + page); break;
    case SB_THUMBTRACK:
    // The thumb position is in the low word of lParam, and wParam holds the scroll code alone.
    case SB_THUMBPOSITION: set_top(h, l, static_cast<int16_t>(LOWORD(lParam))); break;
    case SB_TOP: set_top(h, l, 0); break;
    case SB_BOTTOM: set_top(h, l, l.items.count()); break;
    default: break;
    }
}

LRESULT list_message(HWND h, List& l, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The index is the low 16 bits, sign extended, so 0xFFFF arrives as -1, meaning the end, the
    // top or no entry, depending on the message.
    const int index = static_cast<int16_t>(wParam);
    const auto text = [&] { return lParam ? reinterpret_cast<const char*>(lParam) : ""; };
    switch (message) {
    case LB_ADDSTRING: {
        // LBS_SORT matters only here; LB_INSERTSTRING puts its entry at the given index even in a
        // sorted list.
        const int at = l.items.add(text(), (style_of(h) & LBS_SORT) != 0);
        if (at < 0) return LB_ERRSPACE;
        update_bar(h, l);
        InvalidateRect(h, nullptr, FALSE);
        return at;
    }
    case LB_INSERTSTRING: {
        // Checked before the call because insert answers -1 both for a bad index and for a full
        // list; past this point -1 can only mean full.
        if (index < -1 || index > l.items.count()) return LB_ERR;
        const int at = l.items.insert(index, text());
        if (at < 0) return LB_ERRSPACE;
        update_bar(h, l);
        InvalidateRect(h, nullptr, FALSE);
        return at;
    }
    case LB_DELETESTRING: {
        const int left = l.items.remove(index);
        if (left < 0) return LB_ERR;
        update_bar(h, l);
        InvalidateRect(h, nullptr, FALSE);
        return left;
    }
    case LB_RESETCONTENT:
        l.items.clear();
        update_bar(h, l);
        InvalidateRect(h, nullptr, FALSE);
        return 0;
    case LB_GETCOUNT: return l.items.count();
    case LB_GETTEXT: return copy_text(l, index, lParam);
    case LB_GETTEXTLEN: return l.items.valid(index) ? static_cast<LRESULT>(l.items.at(index).text.size()) : LB_ERR;
    case LB_SETCURSEL: {
        // Index -1 clears the selection and still answers LB_ERR, as does a bad index, which
        // clears it too.
        const bool ok = l.items.select(index) && index >= 0;
        show_entry(h, l, index);
        InvalidateRect(h, nullptr, FALSE);
        return ok ? index : LB_ERR;
    }
    case LB_GETCURSEL: return l.items.selection();
    case LB_GETSEL: return l.items.valid(index) ? (index == l.items.selection() ? 1 : 0) : LB_ERR;
    case LB_FINDSTRING: return l.items.find_prefix(index, text());
    case LB_FINDSTRINGEXACT: return l.items.find_exact(index, text());
    case LB_SELECTSTRING: {
        const int found = l.items.find_prefix(index, text());
        if (found < 0) return LB_ERR;
        l.items.select(found);
        show_entry(h, l, found);
        InvalidateRect(h, nullptr, FALSE);
        return found;
    }
    case LB_SETTOPINDEX:
        // Index 0 is accepted for an empty list, where it is the resting top position.
        if (!l.items.valid(index) && !(index == 0 && l.items.count() == 0)) return LB_ERR;
        set_top(h, l, index);
        return 0;
    case LB_GETTOPINDEX: return l.items.top();
    case LB_GETITEMDATA: return l.items.valid(index) ? l.items.at(index).data : LB_ERR;
    case LB_SETITEMDATA:
        if (!l.items.valid(index)) return LB_ERR;
        l.items.set_data(index, lParam);
        return 0;
    case LB_GETITEMHEIGHT: return row_height(h, l);
    case LB_SETITEMHEIGHT:
        // Zero or a negative height makes row_height go back to measuring the font.
        l.item_height = static_cast<int16_t>(LOWORD(lParam));
        update_bar(h, l);
        InvalidateRect(h, nullptr, FALSE);
        return 0;
    case LB_GETITEMRECT: {
        if (!l.items.valid(index) || !lParam) return LB_ERR;
        RECT c;
        GetClientRect(h, &c);
        const int rh = row_height(h, l);
        auto* r = reinterpret_cast<RECT*>(lParam);
        // Relative to the first shown entry, so entries scrolled off get coordinates outside the
        // window: index 1 with top 3 and rows of 16 spans -32 to -16.
        SetRect(r, 0, (index - l.items.top()) * rh, c.right, (index - l.items.top() + 1) * rh);
        return 0;
    }
    case LB_SETCARETINDEX: show_entry(h, l, index); return 0;
    // There is no caret apart from the selection; without one the answer is 0, matching the row
    // where paint puts the focus frame.
    case LB_GETCARETINDEX: return std::max(0, l.items.selection());
    // These have no meaning for a list with at most one selected entry, or are not supported, and
    // answer LB_ERR.
    case LB_GETSELCOUNT:
    case LB_GETSELITEMS:
    case LB_SETSEL:
    case LB_SELITEMRANGE:
    case LB_DIR: return LB_ERR;
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

// Serves both classes; drop_list marks the combo box's list. Until WM_NCCREATE attaches a record,
// messages get default handling, so the code below can rely on having one.
LRESULT common_proc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, bool drop_list)
{
    List* l = list_of(h);
    if (!l) {
        if (message == WM_NCCREATE) {
            auto* fresh = new List();
            fresh->has_bar = (style_of(h) & WS_VSCROLL) != 0;
            set_record(h, fresh);
        }
        return DefWindowProc(h, message, wParam, lParam);
    }
    switch (message) {
    case WM_CREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // The creator of a drop-down list passes the combo box's handle as the creation parameter.
        // From then on it redirects notifications, colours and mouse input.
        if (drop_list && cs) l->combo = static_cast<HWND>(reinterpret_cast<uintptr_t>(cs->lpCreateParams));
        update_bar(h, *l);
        return 0;
    }
    case WM_NCDESTROY:
        // Detached before it is freed, so a message that still arrives finds no record rather than
        // a freed one.
        set_record(h, nullptr);
        delete l;
        return DefWindowProc(h, message, wParam, lParam);
    case WM_SIZE: update_bar(h, *l); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_PAINT: answer_paint(h, [&](HDC dc) { paint(h, dc, *l); }); return 0;
    // Reports the background as erased, because paint fills the whole client area itself; erasing
    // first would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_SETFONT:
        l->font = static_cast<HFONT>(wParam);
        update_bar(h, *l);
        if (LOWORD(lParam)) repaint(h);
        return 0;
    case WM_GETFONT: return l->font;
    case WM_ENABLE: repaint(h); return 0;
    case WM_SETFOCUS:
        l->focused = true;
        repaint_later(h);
        notify(h, *l, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        l->focused = false;
        // Ends a drag that the focus change interrupts; otherwise later mouse moves would go on
        // selecting.
        if (l->tracking && GetCapture() == h) ReleaseCapture();
        l->tracking = false;
        repaint_later(h);
        notify(h, *l, LBN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (l->combo) {
            combo_list_mouse(l->combo, h, message, wParam, lParam);
            return 0;
        }
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
            if (GetFocus() != h) SetFocus(h);
            l->tracking = true;
            SetCapture(h);
            // A press below the last entry gives -1, which user_select ignores, so the selection
            // stays. On a double click any LBN_SELCHANGE goes out before LBN_DBLCLK.
            user_select(h, *l, entry_at(h, *l, MAKEPOINT(lParam).y, false));
            if (message == WM_LBUTTONDBLCLK && l->items.selection() >= 0) notify(h, *l, LBN_DBLCLK);
        } else if (message == WM_MOUSEMOVE && l->tracking) {
            const int y = MAKEPOINT(lParam).y;
            RECT c;
            GetClientRect(h, &c);
            // Dragging outside the window scrolls one entry per mouse move. The scroll comes
            // first, so the clamped lookup below then selects the entry newly brought to the edge.
            if (y < 0) set_top(h, *l, l->items.top() - 1);
            if (y >= c.bottom) set_top(h, *l, l->items.top() + 1);
            user_select(h, *l, entry_at(h, *l, y, true));
        } else if (message == WM_LBUTTONUP && l->tracking) {
            l->tracking = false;
            if (GetCapture() == h) ReleaseCapture();
        }
        return 0;
    case WM_KEYDOWN: on_key(h, *l, wParam); return 0;
    case WM_CHAR: on_char(h, *l, static_cast<char>(wParam)); return 0;
    case WM_VSCROLL: on_scroll(h, *l, wParam, lParam); return 0;
    case WM_MOUSEWHEEL:  // three entries a notch, also in an open drop-down list
        // The delta is signed and positive away from the user: 120 moves the top up by 3 entries,
        // -120 down by 3.
        set_top(h, *l, l->items.top() - 3 * static_cast<int16_t>(wParam) / WHEEL_DELTA);
        return 0;
    case WM_MOUSEACTIVATE:
        // A click in the open drop-down list must not take activation from the window the user is
        // working in.
        if (drop_list) return MA_NOACTIVATE;
        break;
    default:
        // Relies on the list box messages having consecutive numbers between these two.
        if (message >= LB_ADDSTRING && message <= LB_FINDSTRINGEXACT) return list_message(h, *l, message, wParam, lParam);
        break;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

LRESULT listbox_proc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    return common_proc(h, message, wParam, lParam, false);
}

LRESULT drop_list_proc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    return common_proc(h, message, wParam, lParam, true);
}

}  // namespace

// Lets the combo box use the list's own hit test; a window without a record gives -1, the same as
// no entry.
int list_entry_at(HWND list, int y, bool clamp)
{
    List* l = list_of(list);
    return l ? entry_at(list, *l, y, clamp) : -1;
}

void list_show_entry(HWND list, int index)
{
    if (List* l = list_of(list)) show_entry(list, *l, index);
}

void register_listbox_class()
{
    // CS_DBLCLKS is needed for WM_LBUTTONDBLCLK to arrive at all; without it LBN_DBLCLK would
    // never be sent.
    register_control_class("listbox", CS_GLOBALCLASS | CS_DBLCLKS, listbox_proc, record_extra_bytes);

    // CS_SAVEBITS suits a window that is open briefly: the screen beneath can be restored when it
    // closes, sparing the windows there a repaint.
    register_control_class(drop_list_class_name, CS_GLOBALCLASS | CS_DBLCLKS | CS_SAVEBITS, drop_list_proc,
                           record_extra_bytes);
}

}  // namespace platform::controls
