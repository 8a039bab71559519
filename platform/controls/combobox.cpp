// The "combobox" class: an edit field (CBS_DROPDOWN, CBS_SIMPLE) or a selection field
// (CBS_DROPDOWNLIST) with a list of entries; the list of the drop-down kinds floats
// over the other windows as a pop-up ("ComboLBox") while it is open.
//
// The combo box window is as high as its field; the height it was made with, less
// the field, is the height of the open list. While the list is open it holds the
// mouse capture: a click outside closes it unchanged, a click on an entry chooses it.
// A choice sends CBN_SELCHANGE before the field shows the chosen text, so that the
// parent still reads the old field text in its handler. Text the combo box writes
// into its own field raises no CBN_EDITCHANGE / CBN_EDITUPDATE; only the user's
// typing does.
#include <algorithm>
#include <string>

#include "controls/control_common.h"
#include "controls/edit_internal.h"
#include "controls/listbox_internal.h"
#include "controls/system_classes.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/user.h"

namespace platform::controls {

namespace {

// Runs the combo box as a coordinator of up to three windows: itself, an edit field and a list.
// combo_proc finds the window's Combo record and passes each message to a helper. The current
// selection is kept in the list and typed text in the edit field; the record holds the open, focus
// and mouse state and what is needed to undo an opening. A drop-down goes through open_list, then
// keys or combo_list_mouse move the selection, and close_list either commits or restores it.
// Parent handlers run inside notify_parent and may destroy the window, so several helpers look the
// record up again afterwards.
constexpr WORD edit_id = 1001;
constexpr WORD simple_list_id = 1000;
constexpr int well = 2;  // the sunken frame around the field

struct Combo {
    // The low two style bits; on_create turns 0 into CBS_DROPDOWN.
    int kind = CBS_DROPDOWN;
    // Stays 0 for CBS_DROPDOWNLIST, so testing this handle is how the code asks whether there is a
    // typed field.
    HWND edit = 0;
    HWND list = 0;
    HFONT font = 0;
    int list_height = 0;     // height of the open list (from the creation height)
    bool dropped = false;
    // Covers the combo box and its field together, so that CBN_SETFOCUS and CBN_KILLFOCUS are sent
    // in pairs.
    bool focused = false;
    bool quiet = false;      // the combo box itself is writing its edit field
    bool dragging = false;   // the button that opened the list is still held
    // Set by a press on the list's client area; together with `dragging` it decides whether a
    // release chooses an entry.
    bool pressed_in_list = false;
    bool extended_ui = false;
    int selection_when_opened = -1;  // put back when the list closes unchosen
    std::string field_when_opened;   // likewise the field's text, typed or not
};

// Null before WM_NCCREATE and again once WM_NCDESTROY has cleared the record, which makes it the
// test for whether the combo box survived a notification.
Combo* combo_of(HWND h) { return record_of<Combo>(h); }

int font_height(HWND h, HFONT font)
{
    HDC dc = GetDC(h);
    HGDIOBJ old = SelectObject(dc, font_or_system(font));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(h, dc);
    return tm.tmHeight;
}

// Text height plus the frame above and below plus four spare pixels: a 16-pixel font gives 16 + 4
// + 4 = 24.
int field_height(HWND h, const Combo& c) { return font_height(h, c.font) + 2 * well + 4; }

// Uses the full client height, which fits the drop-down kinds only, where layout keeps the window
// as high as its field. A client of 100 by 24 and a scroll bar width of 16 give 82, 2, 98, 22.
RECT button_rect(HWND h)
{
    RECT client;
    GetClientRect(h, &client);
    RECT r;
    const int field_bottom = client.bottom;
    const int w = GetSystemMetrics(SM_CXVSCROLL);
    SetRect(&r, client.right - well - w, well, client.right - well, field_bottom - well);
    return r;
}

RECT field_rect(HWND h, const Combo& c)
{
    RECT client;
    GetClientRect(h, &client);
    RECT r;
    // The client area of CBS_SIMPLE also contains the list, so its field height has to come from
    // the font.
    const int fh = c.kind == CBS_SIMPLE ? field_height(h, c) : client.bottom;
    SetRect(&r, well, well, c.kind == CBS_SIMPLE ? client.right - well : button_rect(h).left, fh - well);
    return r;
}

void layout(HWND h, Combo& c)
{
    RECT client;
    GetClientRect(h, &client);
    const int fh = field_height(h, c);
    // A WM_SIZE caused by this call enters layout again, but the height then equals fh and the
    // resizing ends. Client sizes can be passed as window sizes because WM_NCCALCSIZE leaves no
    // frame.
    if (c.kind != CBS_SIMPLE && client.bottom != fh) {
        SetWindowPos(h, 0, 0, 0, client.right, fh, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const RECT f = field_rect(h, c);
    if (c.edit) MoveWindow(c.edit, f.left + 1, f.top + 1, f.right - f.left - 2, f.bottom - f.top - 2, TRUE);
    if (c.kind == CBS_SIMPLE && c.list) {
        GetClientRect(h, &client);
        // A window lower than its field would give a negative height; the list then gets 0.
        MoveWindow(c.list, 0, fh, client.right, std::max(0, client.bottom - fh), TRUE);
    }
}

void repaint(HWND h) { repaint_in_order(h); }

int selection(const Combo& c) { return static_cast<int>(SendMessage(c.list, LB_GETCURSEL, 0, 0)); }

std::string entry_text(const Combo& c, int index)
{
    // A negative length means there is no such entry, for example index -1, and gives an empty
    // string. Otherwise the buffer has one more character for the terminating NUL, which the final
    // resize drops.
    const LRESULT n = SendMessage(c.list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (n < 0) return {};
    std::string s(static_cast<size_t>(n) + 1, '\0');
    SendMessage(c.list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(s.data()));
    s.resize(static_cast<size_t>(n));
    return s;
}

// Writes the text of the current entry into the field, without edit notifications.
void show_selection_in_field(HWND h, Combo& c)
{
    if (c.edit) {
        const int sel = selection(c);
        // The edit field reports its changes while SetWindowText is still running, so the flag has
        // to be up before the call and down after it.
        c.quiet = true;
        SetWindowText(c.edit, sel >= 0 ? entry_text(c, sel).c_str() : "");
        SendMessage(c.edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
        c.quiet = false;
    }
    // A drop-down list has no edit field; its text is painted from the list's selection, so this
    // repaint is what updates it.
    repaint(h);
}

std::string field_text(const Combo& c)
{
    const LRESULT n = SendMessage(c.edit, WM_GETTEXTLENGTH, 0, 0);
    std::string s(static_cast<size_t>(std::max<LRESULT>(n, 0)) + 1, '\0');
    const LRESULT got = SendMessage(c.edit, WM_GETTEXT, static_cast<WPARAM>(s.size()), reinterpret_cast<LPARAM>(s.data()));
    s.resize(static_cast<size_t>(std::clamp<LRESULT>(got, 0, n)));
    return s;
}

void set_field_quietly(Combo& c, const std::string& text)
{
    c.quiet = true;
    SetWindowText(c.edit, text.c_str());
    SendMessage(c.edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    c.quiet = false;
}

// The entry whose text the field holds (the user may have typed it): the selection
// when it still reads so, else the first entry that reads so, else -1. Without a
// field, the selection.
int entry_in_field(const Combo& c)
{
    const int sel = selection(c);
    if (!c.edit) return sel;
    const std::string text = field_text(c);
    if (text.empty()) return -1;
    const auto find_after = [&](int after) {
        return static_cast<int>(SendMessage(c.list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(after),
                                            reinterpret_cast<LPARAM>(text.c_str())));
    };
    // The search starts with the entry after the given index, so sel - 1 tests the selection
    // first. If entries 1 and 3 both read "red" and 3 is selected, the answer stays 3 instead of
    // jumping to 1.
    if (sel >= 0 && find_after(sel - 1) == sel) return sel;
    const int exact = find_after(-1);
    return exact >= 0 ? exact : -1;
}

// The list is changed first so that a parent asking for CB_GETCURSEL in its CBN_SELCHANGE handler
// gets the new index. The handler may also destroy the combo box, hence the second lookup before
// the field is written.
void commit(HWND h, Combo& c, int index)
{
    SendMessage(c.list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    notify_parent(h, CBN_SELCHANGE);
    if (Combo* again = combo_of(h)) show_selection_in_field(h, *again);
}

void open_list(HWND h, Combo& c)
{
    if (c.dropped || c.kind == CBS_SIMPLE || !c.list) return;
    notify_parent(h, CBN_DROPDOWN);
    Combo* again = combo_of(h);
    // The CBN_DROPDOWN handler may have destroyed the combo box or opened the list itself; in both
    // cases nothing is left to do. Entries it adds are counted below, since the list is measured
    // only after this point.
    if (!again || again->dropped) return;
    if (c.edit) {
        // The list opens at what the field holds: its entry, or the first that
        // begins with the typed text.
        c.field_when_opened = field_text(c);
        int at = entry_in_field(c);
        if (at < 0 && !c.field_when_opened.empty())
            at = static_cast<int>(SendMessage(c.list, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>(c.field_when_opened.c_str())));
        // If neither search finds anything, `at` is -1 and the list opens with no selection.
        SendMessage(c.list, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
    }
    RECT r;
    GetWindowRect(h, &r);
    const int count = static_cast<int>(SendMessage(c.list, LB_GETCOUNT, 0, 0));
    // At least 1, because the row count below divides by it.
    const int item = std::max(1, static_cast<int>(SendMessage(c.list, LB_GETITEMHEIGHT, 0, 0)));
    const int border = 2 * GetSystemMetrics(SM_CYBORDER);
    // Whole entries only: the height the combo box was made with, rounded down to
    // a number of entries (at least one, at most all of them).
    const int rows = std::clamp((c.list_height - border) / item, 1, std::max(1, count));
    // With a list height of 100, a border of 2 and entries 16 high, 98 / 16 gives 6 rows and a
    // height of 98. Three entries shrink it to 50, and an empty list still shows one row, 18 high.
    const int height = rows * item + border;
    int y = r.bottom;
    // Opens upwards only if the list would pass the bottom of the screen and fits above. On a
    // screen 480 high, a combo box from 436 to 460 with a list of 98 would reach 558, so the list
    // starts at 338.
    if (y + height > GetSystemMetrics(SM_CYSCREEN) && r.top - height >= 0) y = r.top - height;
    SetWindowPos(c.list, HWND_TOP, r.left, y, r.right - r.left, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    list_show_entry(c.list, selection(c));
    c.dropped = true;
    c.pressed_in_list = false;
    // The capture brings presses outside the list to the list window too, which is how
    // combo_list_mouse learns of a click elsewhere.
    SetCapture(c.list);
    repaint(h);
}

// Closes the list; with `choose` >= 0 that entry becomes the selection, otherwise
// `restore` does, and the field gets back the text it had when the list opened.
void close_list(HWND h, Combo& c, int choose, int restore, bool restore_field = true)
{
    if (!c.dropped) return;
    // Cleared before anything that can call back, so a nested close from the steps below or from
    // the CBN_CLOSEUP handler returns at the test above.
    c.dropped = false;
    c.dragging = false;
    if (GetCapture() == c.list) ReleaseCapture();
    ShowWindow(c.list, SW_HIDE);
    repaint(h);
    notify_parent(h, CBN_CLOSEUP);
    Combo* again = combo_of(h);
    if (!again) return;
    if (choose >= 0) {
        // The parent therefore gets CBN_CLOSEUP before CBN_SELCHANGE, with the list already
        // hidden.
        commit(h, *again, choose);
    } else {
        SendMessage(again->list, LB_SETCURSEL, static_cast<WPARAM>(restore), 0);
        if (again->edit && restore_field) set_field_quietly(*again, again->field_when_opened);
    }
}

void toggle(HWND h, Combo& c)
{
    if (c.dropped) close_list(h, c, -1, c.selection_when_opened);
    else {
        // Must be read before open_list, which moves the selection to the entry matching the
        // field; cancelling has to return to the earlier one.
        c.selection_when_opened = selection(c);
        open_list(h, c);
    }
}

void paint(HWND h, HDC dc, Combo& c)
{
    RECT client;
    GetClientRect(h, &client);
    HGDIOBJ old_font = SelectObject(dc, font_or_system(c.font));
    HBRUSH back = control_colours(h, dc, CTLCOLOR_EDIT);
    RECT outer = client;
    // For CBS_SIMPLE only the strip of the field is painted here; the list below is a child window
    // and paints itself.
    if (c.kind == CBS_SIMPLE) outer.bottom = field_height(h, c);
    FillRect(dc, &outer, back);
    draw_sunken_well(dc, outer);
    if (c.kind != CBS_SIMPLE) {
        const RECT b = button_rect(h);
        draw_raised_face(dc, b, c.dropped);
        RECT arrow = b;
        if (c.dropped) OffsetRect(&arrow, 1, 1);
        draw_arrow(dc, arrow, Arrow::down, IsWindowEnabled(h) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    }
    // The other kinds show their text in the edit child; only a drop-down list draws the entry
    // itself.
    if (c.kind == CBS_DROPDOWNLIST) {
        RECT f = field_rect(h, c);
        InflateRect(&f, -1, -1);
        const int sel = selection(c);
        const bool highlight = c.focused && !c.dropped;
        if (highlight) fill_with_colour(dc, f, COLOR_HIGHLIGHT);
        SetBkMode(dc, TRANSPARENT);
        // The disabled colour is tested first and so wins over the highlight colour.
        if (!IsWindowEnabled(h)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        else if (highlight) SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        if (sel >= 0) {
            const std::string text = entry_text(c, sel);
            RECT t = f;
            t.left += 2;
            // DT_NOPREFIX shows an ampersand in an entry as it is instead of underlining the next
            // character.
            DrawText(dc, text.c_str(), -1, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        if (highlight) DrawFocusRect(dc, &f);
    }
    SelectObject(dc, old_font);
}

void move_selection(HWND h, Combo& c, WPARAM key)
{
    const int count = static_cast<int>(SendMessage(c.list, LB_GETCOUNT, 0, 0));
    if (count == 0) return;
    // While the list is closed, the arrows start from the entry the field holds, which the user
    // may have typed without selecting it.
    const int cur = c.dropped ? selection(c) : entry_in_field(c);
    int next = cur;
    switch (key) {
    case VK_UP: next = cur < 0 ? 0 : cur - 1; break;
    case VK_DOWN: next = cur < 0 ? 0 : cur + 1; break;
    case VK_PRIOR: next = cur < 0 ? 0 : cur - 8; break;
    case VK_NEXT: next = cur < 0 ? 0 : cur + 8; break;
    case VK_HOME: next = 0; break;
    case VK_END: next = count - 1; break;
    default: return;
    }
    // Keeps the steps within the list: with 5 entries, a page down from 3 gives 11 and ends at 4,
    // and an up arrow at 0 stays at 0.
    next = std::clamp(next, 0, count - 1);
    // While the list is open, the selection and the field move without CBN_SELCHANGE, because
    // closing may still undo them. With the list closed there is nothing to undo, so a changed
    // entry is committed at once.
    if (c.dropped) {
        SendMessage(c.list, LB_SETCURSEL, static_cast<WPARAM>(next), 0);
        if (c.edit) set_field_quietly(c, entry_text(c, next));
        return;
    }
    if (next != cur) commit(h, c, next);
}

// True means the key is used up and combo_proc does not pass it to DefWindowProc. Enter and Escape
// count as used even while the list is closed.
bool on_key(HWND h, Combo& c, UINT message, WPARAM key)
{
    if (message == WM_SYSKEYDOWN) {
        if (key == VK_DOWN || key == VK_UP) {
            if (c.dropped) close_list(h, c, selection(c), -1);
            else toggle(h, c);
            return true;
        }
        return false;
    }
    switch (key) {
    case VK_F4:
        // Closing by this key accepts the current entry. With no entry selected, `choose` is -1,
        // so close_list leaves the list unselected and puts back the field text from the opening.
        if (c.dropped) close_list(h, c, selection(c), -1);
        else toggle(h, c);
        return true;
    case VK_RETURN:
        if (c.dropped) close_list(h, c, selection(c), -1);
        return true;
    case VK_ESCAPE:
        if (c.dropped) close_list(h, c, -1, c.selection_when_opened);
        return true;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: move_selection(h, c, key); return true;
    case VK_HOME:
    case VK_END:
        // A closed combo box with an edit field refuses Home and End, so they do not change its
        // selection.
        if (c.kind == CBS_DROPDOWNLIST || c.dropped) {
            move_selection(h, c, key);
            return true;
        }
        return false;
    default: return false;
    }
}

void focus_gained(HWND h, Combo& c)
{
    if (c.focused) return;
    c.focused = true;
    repaint_later(h);
    notify_parent(h, CBN_SETFOCUS);
}

void focus_lost(HWND h, Combo& c, HWND to)
{
    // Focus moving between the combo box, its children and its pop-up list stays inside the
    // control and is not reported.
    if (to == h || (to && IsChild(h, to)) || (to && to == c.list)) return;
    if (c.dropped) close_list(h, c, -1, c.selection_when_opened);
    Combo* again = combo_of(h);
    // Closing notifies the parent, whose handler may destroy the window or cause another focus
    // loss; `focused` is then already false and CBN_KILLFOCUS is not sent twice.
    if (!again || !again->focused) return;
    again->focused = false;
    repaint_later(h);
    notify_parent(h, CBN_KILLFOCUS);
}

void on_child_command(HWND h, Combo& c, WORD id, WORD code)
{
    if (id == edit_id && c.edit) {
        switch (code) {
        case EN_UPDATE:
            if (!c.quiet) notify_parent(h, CBN_EDITUPDATE);
            break;
        case EN_CHANGE:
            if (!c.quiet) notify_parent(h, CBN_EDITCHANGE);
            break;
        case EN_SETFOCUS: focus_gained(h, c); break;
        case EN_KILLFOCUS: focus_lost(h, c, edit_focus_goes_to(c.edit)); break;
        default: break;
        }
    } else if (id == simple_list_id && c.kind == CBS_SIMPLE) {
        // The list has already changed its own selection, so only the second half of commit is
        // needed: tell the parent, then update the field.
        if (code == LBN_SELCHANGE) {
            notify_parent(h, CBN_SELCHANGE);
            if (Combo* again = combo_of(h)) show_selection_in_field(h, *again);
        } else if (code == LBN_DBLCLK) {
            notify_parent(h, CBN_DBLCLK);
        }
    }
}

LRESULT forward_to_list(const Combo& c, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT r = SendMessage(c.list, message, wParam, lParam);
    return r;
}

LRESULT combo_message(HWND h, Combo& c, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case CB_ADDSTRING: return forward_to_list(c, LB_ADDSTRING, wParam, lParam);
    case CB_INSERTSTRING: return forward_to_list(c, LB_INSERTSTRING, wParam, lParam);
    case CB_DELETESTRING: {
        const LRESULT r = forward_to_list(c, LB_DELETESTRING, wParam, lParam);
        // A drop-down list paints the selected entry's text, which the deletion may have changed.
        repaint(h);
        return r;
    }
    case CB_RESETCONTENT:
        forward_to_list(c, LB_RESETCONTENT, 0, 0);
        if (c.edit) {
            c.quiet = true;
            SetWindowText(c.edit, "");
            c.quiet = false;
        }
        repaint(h);
        return CB_OKAY;
    case CB_GETCOUNT: return forward_to_list(c, LB_GETCOUNT, 0, 0);
    case CB_GETLBTEXT: return forward_to_list(c, LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN: return forward_to_list(c, LB_GETTEXTLEN, wParam, lParam);
    case CB_FINDSTRING: return forward_to_list(c, LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT: return forward_to_list(c, LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_GETITEMDATA: return forward_to_list(c, LB_GETITEMDATA, wParam, lParam);
    case CB_SETITEMDATA: return forward_to_list(c, LB_SETITEMDATA, wParam, lParam);
    case CB_GETITEMHEIGHT: return forward_to_list(c, LB_GETITEMHEIGHT, wParam, lParam);
    case CB_SETITEMHEIGHT: return forward_to_list(c, LB_SETITEMHEIGHT, wParam, lParam);
    case CB_GETCURSEL: return selection(c);
    case CB_SETCURSEL: {
        const LRESULT r = forward_to_list(c, LB_SETCURSEL, wParam, 0);
        // Runs whatever the result, so setting index -1 also empties the field. A selection set by
        // message sends no CBN_SELCHANGE.
        show_selection_in_field(h, c);
        return r;
    }
    case CB_SELECTSTRING: {
        const LRESULT r = forward_to_list(c, LB_SELECTSTRING, wParam, lParam);
        if (r >= 0) show_selection_in_field(h, c);
        return r;
    }
    case CB_SHOWDROPDOWN:
        if (wParam && !c.dropped) {
            c.selection_when_opened = selection(c);
            open_list(h, c);
        } else if (!wParam && c.dropped) {
            // Closing by message keeps the present selection and field text: passing the selection
            // as `restore` and false for the field undoes nothing and sends only CBN_CLOSEUP.
            close_list(h, c, -1, selection(c), false);
        }
        return TRUE;
    case CB_GETDROPPEDSTATE: return c.dropped;
    case CB_GETDROPPEDCONTROLRECT:
        if (lParam) {
            RECT r;
            GetWindowRect(h, &r);
            auto* out = reinterpret_cast<RECT*>(lParam);
            // Reports the full creation height below the field, not the whole rows or the upward
            // placement that open_list may choose.
            SetRect(out, r.left, r.top, r.right, r.bottom + c.list_height);
        }
        return CB_OKAY;
    case CB_LIMITTEXT:
        if (!c.edit) return CB_ERR;
        SendMessage(c.edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_GETEDITSEL: return c.edit ? SendMessage(c.edit, EM_GETSEL, 0, 0) : CB_ERR;
    case CB_SETEDITSEL:
        if (!c.edit) return CB_ERR;
        SendMessage(c.edit, EM_SETSEL, 0, lParam);
        return TRUE;
    case CB_SETEXTENDEDUI: c.extended_ui = wParam != 0; return CB_OKAY;
    case CB_GETEXTENDEDUI: return c.extended_ui;
    default: return CB_ERR;
    }
}

// -1 when a part could not be made: the creation fails.
LRESULT on_create(HWND h, Combo& c, const CREATESTRUCT* cs)
{
    const DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    c.kind = static_cast<int>(style & 3);
    if (c.kind == 0) c.kind = CBS_DROPDOWN;
    const HINSTANCE instance = static_cast<HINSTANCE>(GetWindowWord(h, GWW_HINSTANCE));
    RECT client;
    GetClientRect(h, &client);
    if (c.kind != CBS_DROPDOWNLIST) {
        // The field always scrolls: a combo box's entries are often longer than it is wide.
        c.edit = CreateWindow("edit", cs && cs->lpszName ? cs->lpszName : "",
                              WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | (style & CBS_OEMCONVERT ? ES_OEMCONVERT : 0),
                              0, 0, 10, 10, h, static_cast<HMENU>(edit_id), instance, nullptr);
        if (!c.edit) return -1;
    }
    // LBS_NOTIFY makes the list send the LBN_ codes that on_child_command relies on for
    // CBS_SIMPLE.
    const DWORD list_style = WS_VSCROLL | LBS_NOTIFY | (style & CBS_SORT ? LBS_SORT : 0) | LBS_HASSTRINGS;
    if (c.kind == CBS_SIMPLE) {
        c.list = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | list_style, 0, 0, 10, 10, h,
                              static_cast<HMENU>(simple_list_id), instance, nullptr);
    } else {
        // Must be read before layout shrinks the window to its field. Made 120 high with a field
        // of 24, the list gets 96; a window no higher than its field gives 0, and open_list then
        // shows one row.
        c.list_height = std::max(0, client.bottom - field_height(h, c));
        c.list = CreateWindowEx(0, drop_list_class_name, "", WS_POPUP | WS_BORDER | list_style, 0, 0,
                                std::max<int>(1, client.right), std::max(1, c.list_height), h, 0, instance,
                                reinterpret_cast<LPVOID>(static_cast<uintptr_t>(h)));
    }
    if (!c.list) return -1;
    // Needs both parts to exist; it replaces the 10 by 10 sizes the child windows were created
    // with.
    layout(h, c);
    return 0;
}

void on_destroy(Combo& c)
{
    // The list of CBS_SIMPLE is a child and goes with its parent. The pop-up is not a child, so it
    // is destroyed here, after giving up the mouse capture.
    if (!c.list || c.kind == CBS_SIMPLE) return;
    if (GetCapture() == c.list) ReleaseCapture();
    DestroyWindow(c.list);
    c.list = 0;
}

LRESULT dialog_code(const Combo& c, const MSG* msg)
{
    // While the list is open, Enter and Escape close it instead of reaching the
    // dialog; Tab still moves on (and closes it by taking the focus away).
    LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (c.dropped && msg && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) &&
        (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE || msg->wParam == '\r' || msg->wParam == 0x1B))
        code |= DLGC_WANTALLKEYS;
    return code;
}

void on_paint(HWND h, Combo& c)
{
    answer_paint(h, [&](HDC dc) { paint(h, dc, c); });
}

// Passes the colour request of a child on to the combo box's own parent, so the parent can colour
// the field and list as if they were its own controls. An answer of 0 falls back to the defaults
// for the control type in the high word.
LRESULT control_colours(HWND h, WPARAM dc, LPARAM lParam)
{
    HWND parent = GetParent(h);
    const LRESULT answer = parent ? SendMessage(parent, WM_CTLCOLOR, dc, lParam) : 0;
    if (answer) return answer;
    return default_control_colours(static_cast<HDC>(dc), HIWORD(lParam));
}

void set_font(HWND h, Combo& c, WPARAM font, LPARAM redraw)
{
    c.font = static_cast<HFONT>(font);
    if (c.edit) SendMessage(c.edit, WM_SETFONT, font, redraw);
    if (c.list) SendMessage(c.list, WM_SETFONT, font, redraw);
    // The field height depends on the font, so the layout follows the change, even when no redraw
    // is asked for.
    layout(h, c);
    if (LOWORD(redraw)) repaint(h);
}

void on_enable(HWND h, Combo& c, bool enabled)
{
    if (c.edit) EnableWindow(c.edit, enabled ? TRUE : FALSE);
    // A disabled combo box must not keep its list open and the mouse captured. The current
    // selection and field text stay, and on a closed list the call does nothing.
    if (!enabled) close_list(h, c, -1, selection(c), false);
    repaint(h);
}

// The window's own text is set by the caller; this puts it in the field, or
// selects the entry of that text in a drop-down list.
LRESULT set_text(HWND h, Combo& c, LPARAM text)
{
    if (c.edit) {
        c.quiet = true;
        SetWindowText(c.edit, text ? reinterpret_cast<LPCSTR>(text) : "");
        c.quiet = false;
        return TRUE;
    }
    const LRESULT found = SendMessage(c.list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), text);
    // Without a matching entry the selection stays as it was and the caller gets an error.
    if (found < 0) return CB_ERR;
    SendMessage(c.list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
    repaint(h);
    return TRUE;
}

LRESULT get_text(const Combo& c, WPARAM size, LPARAM buffer)
{
    if (c.edit) return SendMessage(c.edit, WM_GETTEXT, size, buffer);
    if (size == 0 || !buffer) return 0;
    const int sel = selection(c);
    const std::string text = sel >= 0 ? entry_text(c, sel) : std::string();
    // Leaves room for the NUL: a size of 4 and the entry "green" copy "gre" and return 3.
    const size_t n = std::min<size_t>(size - 1, text.size());
    char* out = reinterpret_cast<char*>(buffer);
    text.copy(out, n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT text_length(const Combo& c)
{
    if (c.edit) return SendMessage(c.edit, WM_GETTEXTLENGTH, 0, 0);
    return selection(c) >= 0 ? static_cast<LRESULT>(entry_text(c, selection(c)).size()) : 0;
}

void on_set_focus(HWND h, Combo& c)
{
    // With an edit field, focus_gained is not called here; the field's EN_SETFOCUS leads to it.
    if (c.edit) SetFocus(c.edit);
    else focus_gained(h, c);
}

void on_button_down(HWND h, Combo& c, LPARAM at)
{
    const POINT p = MAKEPOINT(at);
    if (GetFocus() != h && !(c.edit && GetFocus() == c.edit)) SetFocus(c.edit ? c.edit : h);
    if (c.kind == CBS_SIMPLE) return;
    const RECT b = button_rect(h);
    // A drop-down list opens from a press anywhere on it; with an edit field only the arrow button
    // does, as the rest belongs to typing.
    if (c.kind == CBS_DROPDOWNLIST || PtInRect(&b, p)) {
        const bool was_dropped = c.dropped;
        toggle(h, c);
        // Lets one movement choose: press, drag onto an entry, release. The state is tested again
        // because open_list can return without opening.
        if (!was_dropped && c.dropped) c.dragging = true;
    }
}

// A drop-down list selects the next entry that starts with a typed character.
// False for a character the combo box does not take.
bool on_char(HWND h, Combo& c, WPARAM ch)
{
    // The cast to unsigned keeps characters from 0x80 up from comparing as negative and being
    // refused as control characters.
    if (c.kind != CBS_DROPDOWNLIST || static_cast<unsigned char>(ch) <= ' ') return false;
    const char text[2] = {static_cast<char>(ch), 0};
    // Searching after the current entry makes a repeated letter cycle, since the search wraps
    // round. With "Apple", "Avocado" and "Banana" and the first selected, "a" goes to "Avocado"
    // and another "a" back to "Apple".
    const int found = static_cast<int>(
        SendMessage(c.list, LB_FINDSTRING, static_cast<WPARAM>(selection(c)), reinterpret_cast<LPARAM>(text)));
    if (found >= 0 && found != selection(c)) {
        if (c.dropped) SendMessage(c.list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
        else commit(h, c, found);
    }
    return true;
}

LRESULT combo_proc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    Combo* c = combo_of(h);
    if (!c) {
        if (message == WM_NCCREATE) {
            // The scroll bar and border styles are the list's; the combo box itself has
            // no frame and no window scroll bars.
            const DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
            SetWindowLong(h, GWL_STYLE, static_cast<LONG>(style & ~(WS_VSCROLL | WS_HSCROLL | WS_BORDER)));
            // The window owns this record until WM_NCDESTROY; messages that arrive before it
            // exists go to DefWindowProc.
            set_record(h, new Combo());
        }
        return DefWindowProc(h, message, wParam, lParam);
    }
    switch (message) {
    case WM_CREATE: return on_create(h, *c, reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_DESTROY: on_destroy(*c); return 0;
    case WM_NCDESTROY:
        // The record is detached before it is deleted, so a later lookup finds null instead of
        // freed memory.
        set_record(h, nullptr);
        delete c;
        return DefWindowProc(h, message, wParam, lParam);
    case WM_SIZE: layout(h, *c); return 0;
    case WM_NCCALCSIZE: return 0;  // the whole window is client area
    case WM_NCHITTEST: return HTCLIENT;
    case WM_NCPAINT: return 0;
    case WM_GETDLGCODE: return dialog_code(*c, reinterpret_cast<const MSG*>(lParam));
    case WM_PAINT: on_paint(h, *c); return 0;
    // Claims the background as erased, since paint fills the field area itself; erasing first
    // would only make it flicker.
    case WM_ERASEBKGND: return 1;
    case WM_CTLCOLOR: return control_colours(h, wParam, lParam);
    case WM_SETFONT: set_font(h, *c, wParam, lParam); return 0;
    case WM_GETFONT: return c->font;
    case WM_ENABLE: on_enable(h, *c, wParam != 0); return 0;
    case WM_SETTEXT:
        // Stores the window's own text before set_text passes it on to the field or the list.
        DefWindowProc(h, message, wParam, lParam);
        return set_text(h, *c, lParam);
    case WM_GETTEXT: return get_text(*c, wParam, lParam);
    case WM_GETTEXTLENGTH: return text_length(*c);
    case WM_SETFOCUS: on_set_focus(h, *c); return 0;
    case WM_KILLFOCUS:
        // With an edit field, the loss arrives as EN_KILLFOCUS instead. The combo box also loses
        // the focus when it hands it to its own field, which is no loss for the control.
        if (!c->edit) focus_lost(h, *c, static_cast<HWND>(wParam));
        return 0;
    // The 16-bit packing: the control id is in wParam and the notification code in the high word
    // of lParam.
    case WM_COMMAND: on_child_command(h, *c, wParam, HIWORD(lParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: on_button_down(h, *c, lParam); return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (on_key(h, *c, message, wParam)) return 0;
        break;
    case WM_CHAR:
        if (on_char(h, *c, wParam)) return 0;
        break;
    default:
        // Relies on the CB_ messages having consecutive numbers between these two.
        if (message >= CB_GETEDITSEL && message <= CB_FINDSTRINGEXACT) return combo_message(h, *c, message, wParam, lParam);
        break;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

// The scroll bar lies outside the list's client area, so the list is asked by a hit test, which
// takes screen coordinates.
bool on_scroll_bar(HWND list, POINT client_point)
{
    POINT s = client_point;
    ClientToScreen(list, &s);
    return SendMessage(list, WM_NCHITTEST, 0, MAKELPARAM(s.x, s.y)) == HTVSCROLL;
}

// A press on the open list's scroll bar: the bar tracks the mouse as a list box's
// does (arrows, page areas, thumb), then the list takes the capture back, open.
void scroll_open_list(HWND combo, HWND list, POINT client_point)
{
    // Clears both flags so that a release after scrolling does not choose an entry.
    if (Combo* c = combo_of(combo)) c->dragging = c->pressed_in_list = false;
    POINT s = client_point;
    ClientToScreen(list, &s);
    SendMessage(list, WM_SYSCOMMAND, SC_VSCROLL, MAKELPARAM(s.x, s.y));
    if (Combo* again = combo_of(combo); again && again->dropped && IsWindow(list)) SetCapture(list);
}

}  // namespace

// Takes the mouse messages of the open list. The position is relative to the list's client area
// and, because of the capture, may lie far outside it.
void combo_list_mouse(HWND combo, HWND list, UINT message, WPARAM, LPARAM lParam)
{
    Combo* c = combo_of(combo);
    if (!c || !c->dropped) return;
    const POINT p = MAKEPOINT(lParam);
    RECT client;
    GetClientRect(list, &client);
    const bool inside = PtInRect(&client, p) != 0;
    switch (message) {
    case WM_MOUSEMOVE:
        if (inside || c->dragging || c->pressed_in_list) {
            const int entry = list_entry_at(list, p.y, !inside);
            // A press that began in the list keeps selecting while the mouse is outside; a drag
            // from the field or button selects only once it is over the entries.
            if (entry >= 0 && (inside || c->pressed_in_list)) {
                SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(entry), 0);
            }
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Has to be tested before the plain outside case, because the scroll bar is outside the
        // client area too and would otherwise close the list.
        if (!inside && on_scroll_bar(list, p)) {
            scroll_open_list(combo, list, p);
            return;
        }
        if (!inside) {
            close_list(combo, *c, -1, c->selection_when_opened);
            return;
        }
        // A press only moves the selection; the choice is made on release, so the user can still
        // slide to another entry.
        c->pressed_in_list = true;
        if (const int entry = list_entry_at(list, p.y, false); entry >= 0)
            SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(entry), 0);
        break;
    case WM_LBUTTONUP: {
        const int entry = inside ? list_entry_at(list, p.y, false) : -1;
        // A release counts only after a press in the list or a drag from the field or button.
        // Releasing off the entries, as after a plain click on the button, clears both flags and
        // leaves the list open.
        if (entry >= 0 && (c->pressed_in_list || c->dragging)) {
            close_list(combo, *c, entry, -1);
            return;
        }
        c->dragging = false;
        c->pressed_in_list = false;
        break;
    }
    default: break;
    }
}

void register_combobox_class()
{
    // CS_DBLCLKS turns a quick second press into WM_LBUTTONDBLCLK, which combo_proc handles like a
    // first press, so fast clicks still toggle the list.
    register_control_class("combobox", CS_GLOBALCLASS | CS_DBLCLKS, combo_proc, record_extra_bytes);
}

}  // namespace platform::controls
