// The "edit" class: a single-line text field with caret, selection by mouse and
// keys, the program's clipboard, a length limit and the EN_ notifications.
//
// The text lives in the field's own record (EditText) and is mirrored into the
// window text, so that both WM_GETTEXT and the window record agree. A user change
// sends EN_UPDATE before the field shows it and EN_CHANGE after; so does a change by
// WM_SETTEXT or EM_REPLACESEL. Inside a combo box the field hands the list keys to
// the combo box and adds the combo box's wishes to its WM_GETDLGCODE answer.
#include <algorithm>
#include <memory>
#include <string>

#include "controls/control_common.h"
#include "controls/edit_clipboard.h"
#include "controls/edit_internal.h"
#include "controls/edit_text.h"
#include "controls/system_classes.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/user.h"

namespace platform::controls {

namespace {

// Runs each text field through edit_proc, which finds the window's Edit record and passes the
// message to a small handler. Handlers change the EditText first; text changes then end in
// text_changed, and mere caret or selection moves in selection_moved. Both bring the caret into
// view and repaint, and paint draws text, selection and caret from the record. Positions are
// character indexes that hold for the real and the masked text alike. Notifications reach the
// parent inside the call, so its code can run, and even destroy the field, before a handler goes
// on.
constexpr int margin = 2;

struct Edit {
    EditText text;
    size_t scroll = 0;  // first character shown
    HFONT font = 0;
    bool focused = false;
    bool selecting = false;  // mouse held after a press
    bool modified = false;
    bool read_only = false;
    // Zero shows the text itself; any other value is drawn in place of every character and keeps
    // copy from filling the clipboard.
    char password = 0;
    bool in_combo = false;
    HWND focus_goes_to = 0;  // during EN_KILLFOCUS
};

Edit* edit_of(HWND h) { return record_of<Edit>(h); }
DWORD style_of(HWND h) { return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)); }

// The mask has exactly as many characters as the text, so caret, scroll and selection indexes fit
// both, and widths are measured on what is really drawn.
std::string shown_text(const Edit& e)
{
    if (e.password) return std::string(e.text.size(), e.password);
    return e.text.text();
}

// A DC with the field's font, for measuring.
class MeasureDC {
public:
    MeasureDC(HWND h, const Edit& e) : hwnd_(h), dc_(GetDC(h))
    {
        old_ = SelectObject(dc_, font_or_system(e.font));
    }
    ~MeasureDC()
    {
        SelectObject(dc_, old_);
        ReleaseDC(hwnd_, dc_);
    }
    MeasureDC(const MeasureDC&) = delete;
    MeasureDC& operator=(const MeasureDC&) = delete;
    int width(const std::string& s, size_t from, size_t to) const
    {
        if (to <= from) return 0;
        SIZE size{};
        GetTextExtentPoint(dc_, s.c_str() + from, static_cast<int>(to - from), &size);
        return size.cx;
    }
    int height() const
    {
        TEXTMETRIC tm{};
        GetTextMetrics(dc_, &tm);
        return tm.tmHeight;
    }

private:
    HWND hwnd_;
    HDC dc_;
    HGDIOBJ old_;
};

// A 100-pixel client area leaves 96 for text; a field narrower than both margins gives 0 rather
// than a negative width.
int visible_width(HWND h)
{
    RECT c;
    GetClientRect(h, &c);
    return std::max(0, c.right - 2 * margin);
}

// Scrolls so that the caret shows.
void keep_caret_visible(HWND h, Edit& e)
{
    const size_t caret = e.text.caret();
    if (caret < e.scroll) {
        e.scroll = caret;
        return;
    }
    if (!(style_of(h) & ES_AUTOHSCROLL)) {
        e.scroll = 0;
        return;
    }
    MeasureDC m(h, e);
    const std::string s = shown_text(e);
    // Characters drop off the left one at a time until the part before the caret fits. With
    // 8-pixel characters, 96 pixels of room and the caret at 20, scroll goes from 0 to 8, which
    // leaves 12 characters or exactly 96 pixels.
    const int room = visible_width(h);
    while (e.scroll < caret && m.width(s, e.scroll, caret) > room) ++e.scroll;
}

size_t position_at(HWND h, const Edit& e, int x)
{
    MeasureDC m(h, e);
    const std::string s = shown_text(e);
    const int target = x - margin;
    if (target <= 0) return e.scroll;
    // With 8-pixel characters and scroll 0, x = 15 gives target 13, inside the second character (8
    // to 16); twice 5 is at least 8, so the result is 2. For x = 13 the target is 11, twice 3 is
    // less than 8, and the result is 1.
    for (size_t p = e.scroll + 1; p <= s.size(); ++p) {
        const int w = m.width(s, e.scroll, p);
        if (w > target) {
            // Past the middle of character p - 1 the caret goes after it.
            const int before = m.width(s, e.scroll, p - 1);
            return (target - before) * 2 >= (w - before) ? p : p - 1;
        }
    }
    return s.size();
}

void repaint(HWND h) { repaint_in_order(h); }

void mirror_window_text(HWND h, const Edit& e)
{
    // Goes straight to DefWindowProc: SetWindowText would send WM_SETTEXT back to edit_proc, and
    // from there into text_changed and here again without end.
    DefWindowProc(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(e.text.text().c_str()));
}

// The text must already be changed in e. Mirroring and scrolling come before EN_UPDATE so that the
// parent meets a finished state, and this method does not touch e after that first notification.
void text_changed(HWND h, Edit& e, bool by_user)
{
    if (by_user) e.modified = true;
    mirror_window_text(h, e);
    keep_caret_visible(h, e);
    notify_parent(h, EN_UPDATE);
    repaint(h);
    notify_parent(h, EN_CHANGE);
}

void selection_moved(HWND h, Edit& e)
{
    keep_caret_visible(h, e);
    repaint(h);
}

// Whether the whole text fits the field when it may not scroll.
bool fits(HWND h, const Edit& e)
{
    if (style_of(h) & ES_AUTOHSCROLL) return true;
    MeasureDC m(h, e);
    const std::string s = shown_text(e);
    return m.width(s, 0, s.size()) <= visible_width(h);
}

// Replaces the selection as the user does: refused past the limit or the edge.
void user_replace(HWND h, Edit& e, const std::string& insert)
{
    if (e.read_only) return;
    // The copy keeps caret and selection too, so an insert refused at the edge leaves the field
    // just as it was, with EN_MAXTEXT as the only notification.
    const EditText before = e.text;
    const EditText::Replaced r = e.text.replace_selection(insert);
    // Only growth is held back: text a program put in may already be wider.
    if (e.text.size() > before.size() && !fits(h, e)) {
        e.text = before;
        notify_parent(h, EN_MAXTEXT);
        return;
    }
    // An insert can be cut short by the limit and still partly go in; then EN_MAXTEXT comes before
    // EN_UPDATE and EN_CHANGE.
    if (r.truncated) notify_parent(h, EN_MAXTEXT);
    if (r.changed) text_changed(h, e, true);
}

std::string filter_typed(HWND h, char c)
{
    const DWORD style = style_of(h);
    if ((style & ES_NUMBER) && (c < '0' || c > '9')) return {};
    if ((style & ES_UPPERCASE) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if ((style & ES_LOWERCASE) && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return std::string(1, c);
}

void copy(const Edit& e)
{
    if (e.text.has_selection() && !e.password) clipboard_text() = e.text.selected_text();
}

void cut(HWND h, Edit& e)
{
    if (!e.text.has_selection() || e.read_only) return;
    copy(e);
    user_replace(h, e, {});
}

void paste(HWND h, Edit& e)
{
    std::string s = clipboard_text();
    // One line only: the paste stops at the first line break.
    const size_t cut_at = s.find_first_of("\r\n");
    if (cut_at != std::string::npos) s.resize(cut_at);
    if (style_of(h) & ES_NUMBER) {
        // Digits are all or nothing: "12a" beeps and inserts nothing. The check follows the cut at
        // the line break, so letters on a second line do not matter.
        if (s.find_first_not_of("0123456789") != std::string::npos) {
            MessageBeep(0);
            return;
        }
    }
    user_replace(h, e, s);
}

void paint(HWND h, HDC dc, Edit& e)
{
    RECT client;
    GetClientRect(h, &client);
    HGDIOBJ old_font = SelectObject(dc, font_or_system(e.font));
    HBRUSH background = control_colours(h, dc, CTLCOLOR_EDIT);
    FillRect(dc, &client, background);
    const bool enabled = IsWindowEnabled(h) != 0;
    // Must follow control_colours, which sets the DC's text colour and would overwrite the grey.
    if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const int y = std::max(0, (client.bottom - tm.tmHeight) / 2);
    const std::string s = shown_text(e);
    const size_t from = std::min(e.scroll, s.size());
    const bool show_selection = e.text.has_selection() && (e.focused || (style_of(h) & ES_NOHIDESEL));
    // Clamped to the first visible character: with scroll 5 a selection of 2 to 8 is drawn as 5 to
    // 8, and one of 1 to 3 becomes an empty run that draws nothing.
    const size_t sel_a = std::max(from, e.text.selection_start());
    const size_t sel_b = std::max(from, e.text.selection_end());
    int x = margin;
    // Draws the characters from a up to b at x, then moves x on by their width, so the runs have
    // to be called from left to right.
    auto run = [&](size_t a, size_t b, bool selected) {
        if (b <= a) return;
        SIZE size{};
        GetTextExtentPoint(dc, s.c_str() + a, static_cast<int>(b - a), &size);
        if (selected) {
            const COLORREF old_bk = SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
            const COLORREF old_fg = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            RECT box;
            SetRect(&box, x, y, x + size.cx, y + tm.tmHeight);
            ExtTextOut(dc, x, y, ETO_OPAQUE, &box, s.c_str() + a, static_cast<UINT>(b - a), nullptr);
            SetBkColor(dc, old_bk);
            SetTextColor(dc, old_fg);
        } else {
            SetBkMode(dc, TRANSPARENT);
            TextOut(dc, x, y, s.c_str() + a, static_cast<int>(b - a));
        }
        x += size.cx;
    };
    if (show_selection) {
        run(from, sel_a, false);
        run(sel_a, sel_b, true);
        run(sel_b, s.size(), false);
    } else {
        run(from, s.size(), false);
    }
    // The caret is a one-pixel bar painted with the text, not a system caret, so a move of it
    // shows only after a repaint.
    if (e.focused && e.text.caret() >= from) {
        SIZE size{};
        GetTextExtentPoint(dc, s.c_str() + from, static_cast<int>(e.text.caret() - from), &size);
        RECT caret;
        SetRect(&caret, margin + size.cx, y, margin + size.cx + 1, y + tm.tmHeight);
        // A caret beyond the right edge gets an empty rectangle, so the fill below draws nothing.
        if (caret.left >= client.right) caret.left = caret.right = 0;
        FillRect(dc, &caret, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
    SelectObject(dc, old_font);
}

// True means the key is used up; false lets edit_proc hand it to DefWindowProc. Shift extends the
// selection for the caret keys, but turns Delete into cut and Insert into paste.
bool on_key(HWND h, Edit& e, WPARAM key)
{
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    EditText& t = e.text;
    switch (key) {
    case VK_LEFT: {
        const size_t p = ctrl ? t.word_left(t.caret()) : (t.caret() > 0 ? t.caret() - 1 : 0);
        t.move_caret(p, shift);
        selection_moved(h, e);
        return true;
    }
    case VK_RIGHT: {
        const size_t p = ctrl ? t.word_right(t.caret()) : t.caret() + 1;
        t.move_caret(p, shift);
        selection_moved(h, e);
        return true;
    }
    case VK_HOME:
        t.move_caret(0, shift);
        selection_moved(h, e);
        return true;
    case VK_END:
        t.move_caret(t.size(), shift);
        selection_moved(h, e);
        return true;
    case VK_DELETE:
        if (shift) cut(h, e);
        else if (!e.read_only && t.erase_forward()) text_changed(h, e, true);
        return true;
    case VK_INSERT:
        if (shift) paste(h, e);
        else if (ctrl) copy(e);
        return true;
    default: return false;
    }
}

void on_char(HWND h, Edit& e, char c)
{
    switch (c) {
    case 0x08:  // Backspace
        if (!e.read_only && e.text.erase_backward()) text_changed(h, e, true);
        return;
    case 0x03: copy(e); return;         // Ctrl+C
    case 0x18: cut(h, e); return;       // Ctrl+X
    case 0x16: paste(h, e); return;     // Ctrl+V
    case 0x01:                          // Ctrl+A
        e.text.select_all();
        selection_moved(h, e);
        return;
    default: break;
    }
    // The unsigned cast matters where char is signed: 0xE9 would be negative and be dropped as a
    // control character. Tab, Enter and Escape end here without a beep.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return;
    const std::string typed = filter_typed(h, c);
    if (typed.empty()) {
        MessageBeep(0);
        return;
    }
    user_replace(h, e, typed);
}

bool is_combo_key(UINT message, WPARAM key)
{
    // With Alt held only the arrows go to the combo box, so Alt+F4 still reaches DefWindowProc.
    if (message == WM_SYSKEYDOWN) return key == VK_DOWN || key == VK_UP;
    return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT || key == VK_F4 ||
           key == VK_RETURN || key == VK_ESCAPE;
}

void on_create(HWND h, Edit& e, const CREATESTRUCT* cs)
{
    if (cs && cs->lpszName) e.text.set_text(cs->lpszName);
    e.read_only = (style_of(h) & ES_READONLY) != 0;
    if (style_of(h) & ES_PASSWORD) e.password = '*';
    e.in_combo = class_is(GetParent(h), "combobox");
    // Only the mirror is updated: the initial text sends the parent no EN_UPDATE or EN_CHANGE.
    mirror_window_text(h, e);
}

LRESULT dialog_code(HWND h, const Edit& e, WPARAM wParam, LPARAM lParam)
{
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (e.in_combo) code |= SendMessage(GetParent(h), WM_GETDLGCODE, wParam, lParam);
    return code;
}

void on_paint(HWND h, Edit& e)
{
    answer_paint(h, [&](HDC dc) { paint(h, dc, e); });
}

void set_font(HWND h, Edit& e, HFONT font, LPARAM redraw)
{
    e.font = font;
    if (LOWORD(redraw)) repaint(h);
}

void set_window_text(HWND h, Edit& e, const char* text)
{
    e.text.set_text(text ? text : "");
    e.scroll = 0;
    e.modified = false;
    text_changed(h, e, false);
}

LRESULT get_window_text(const Edit& e, WPARAM size, LPARAM buffer)
{
    // The size counts the terminating zero, so 0 is refused before size - 1 can wrap. Size 5 with
    // "abcdef" stores "abcd" and a zero and returns 4.
    if (size == 0 || !buffer) return 0;
    char* out = reinterpret_cast<char*>(buffer);
    const size_t n = std::min<size_t>(size - 1, e.text.size());
    e.text.text().copy(out, n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

void on_set_focus(HWND h, Edit& e)
{
    e.focused = true;
    repaint_later(h);
    notify_parent(h, EN_SETFOCUS);
}

void on_kill_focus(HWND h, Edit& e, HWND gaining)
{
    e.focused = false;
    if (e.selecting && GetCapture() == h) ReleaseCapture();
    e.selecting = false;
    repaint_later(h);
    // Set just before the notification, so that the parent's handler can ask edit_focus_goes_to
    // which window gains the focus.
    e.focus_goes_to = gaining;
    notify_parent(h, EN_KILLFOCUS);
    if (edit_of(h)) e.focus_goes_to = 0;  // the parent may have destroyed the field
}

void on_button_down(HWND h, Edit& e, WPARAM keys, LPARAM at)
{
    if (GetFocus() != h) SetFocus(h);
    const bool shift = (keys & MK_SHIFT) != 0;
    e.text.move_caret(position_at(h, e, MAKEPOINT(at).x), shift);
    e.selecting = true;
    SetCapture(h);
    selection_moved(h, e);
}

// The second press arrives here instead of in on_button_down, so selecting stays false and
// dragging on does not alter the chosen word.
void on_double_click(HWND h, Edit& e, LPARAM at)
{
    const auto [a, b] = e.text.word_at(position_at(h, e, MAKEPOINT(at).x));
    e.text.select(a, b);
    selection_moved(h, e);
}

void on_mouse_move(HWND h, Edit& e, LPARAM at)
{
    if (!e.selecting) return;
    const int x = MAKEPOINT(at).x;
    size_t p;
    // Left of the field the caret goes one character before the first one shown, so each further
    // move scrolls back by one.
    if (x < 0) p = e.scroll > 0 ? e.scroll - 1 : 0;
    else p = position_at(h, e, x);
    if (x >= visible_width(h) + margin) p = std::min(e.text.size(), p + 1);
    e.text.move_caret(p, true);
    selection_moved(h, e);
}

void on_button_up(HWND h, Edit& e)
{
    if (!e.selecting) return;
    e.selecting = false;
    if (GetCapture() == h) ReleaseCapture();
}

void clear_selection(HWND h, Edit& e)
{
    if (e.text.has_selection()) user_replace(h, e, {});
}

LRESULT get_selection(const Edit& e)
{
    // The start is in the low word and the end in the high one: 2 to 5 gives 0x00050002. The DWORD
    // step keeps an end of 0x8000 or more from being sign-extended where LRESULT is wider.
    return static_cast<LRESULT>(static_cast<DWORD>(
        MAKELONG(static_cast<WORD>(e.text.selection_start()), static_cast<WORD>(e.text.selection_end()))));
}

void set_selection(HWND h, Edit& e, LPARAM range)
{
    const WORD start = LOWORD(range), end = HIWORD(range);
    if (start == 0xFFFF) e.text.move_caret(e.text.caret(), false);
    else e.text.select(start, end);
    selection_moved(h, e);
}

void replace_selection(HWND h, Edit& e, const char* text)
{
    // A replacement by the program skips the read-only and width checks of user_replace and does
    // not mark the field as modified.
    const EditText::Replaced r = e.text.replace_selection(text ? text : "");
    if (r.truncated) notify_parent(h, EN_MAXTEXT);
    if (r.changed) text_changed(h, e, false);
}

void set_read_only(HWND h, Edit& e, bool read_only)
{
    e.read_only = read_only;
    SetWindowLong(h, GWL_STYLE, static_cast<LONG>(e.read_only ? (style_of(h) | ES_READONLY) : (style_of(h) & ~ES_READONLY)));
}

void set_password_char(HWND h, Edit& e, char c)
{
    e.password = c;
    repaint(h);
}

LRESULT get_line(const Edit& e, LPARAM buffer)
{
    if (!buffer) return 0;
    char* out = reinterpret_cast<char*>(buffer);
    WORD size = 0;
    // The buffer's first word holds its size and must be read before the text overwrites it.
    // Copying it bytewise also works for an unaligned buffer.
    std::copy_n(out, sizeof size, reinterpret_cast<char*>(&size));
    const size_t n = std::min<size_t>(size, e.text.size());
    e.text.text().copy(out, n);
    return static_cast<LRESULT>(n);  // not terminated, as the message has it
}

LRESULT edit_proc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    Edit* e = edit_of(h);
    if (!e) {
        if (message == WM_NCCREATE) {
            auto record = std::make_unique<Edit>();
            set_record(h, record.release());
        }
        return DefWindowProc(h, message, wParam, lParam);
    }
    switch (message) {
    case WM_CREATE: on_create(h, *e, reinterpret_cast<const CREATESTRUCT*>(lParam)); return 0;
    case WM_NCDESTROY:
        // Cleared before the delete, so a later message finds no record and goes to DefWindowProc.
        set_record(h, nullptr);
        delete e;
        return DefWindowProc(h, message, wParam, lParam);
    case WM_GETDLGCODE: return dialog_code(h, *e, wParam, lParam);
    case WM_PAINT: on_paint(h, *e); return 0;
    // Reports the background as erased, because paint fills the whole client area itself.
    case WM_ERASEBKGND: return 1;
    case WM_SETFONT: set_font(h, *e, static_cast<HFONT>(wParam), lParam); return 0;
    case WM_GETFONT: return e->font;
    case WM_ENABLE: repaint(h); return 0;

    case WM_SETTEXT: set_window_text(h, *e, reinterpret_cast<const char*>(lParam)); return TRUE;
    case WM_GETTEXT: return get_window_text(*e, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(e->text.size());

    case WM_SETFOCUS: on_set_focus(h, *e); return 0;
    case WM_KILLFOCUS: on_kill_focus(h, *e, static_cast<HWND>(wParam)); return 0;

    case WM_LBUTTONDOWN: on_button_down(h, *e, wParam, lParam); return 0;
    case WM_LBUTTONDBLCLK: on_double_click(h, *e, lParam); return 0;
    case WM_MOUSEMOVE: on_mouse_move(h, *e, lParam); return 0;
    case WM_LBUTTONUP: on_button_up(h, *e); return 0;

    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (e->in_combo && is_combo_key(message, wParam)) return SendMessage(GetParent(h), message, wParam, lParam);
        // Other Alt keys fall through to DefWindowProc, which needs WM_SYSKEYDOWN for the menu
        // keys.
        if (message == WM_KEYDOWN && on_key(h, *e, wParam)) return 0;
        break;
    case WM_CHAR: on_char(h, *e, static_cast<char>(wParam)); return 0;

    case WM_CUT: cut(h, *e); return 0;
    case WM_COPY: copy(*e); return 0;
    case WM_PASTE: paste(h, *e); return 0;
    case WM_CLEAR: clear_selection(h, *e); return 0;

    case EM_GETSEL: return get_selection(*e);
    case EM_SETSEL: set_selection(h, *e, lParam); return TRUE;
    case EM_REPLACESEL: replace_selection(h, *e, reinterpret_cast<const char*>(lParam)); return 0;
    case EM_LIMITTEXT: e->text.set_limit(wParam); return 0;
    case EM_GETMODIFY: return e->modified;
    case EM_SETMODIFY: e->modified = wParam != 0; return 0;
    case EM_SETREADONLY: set_read_only(h, *e, wParam != 0); return TRUE;
    case EM_SETPASSWORDCHAR: set_password_char(h, *e, static_cast<char>(wParam)); return 0;
    case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(e->password);
    case EM_GETLINECOUNT: return 1;
    case EM_LINEINDEX:
    case EM_LINEFROMCHAR:
    case EM_GETFIRSTVISIBLELINE:
    case EM_CANUNDO:
    case EM_UNDO:
    case EM_EMPTYUNDOBUFFER: return 0;
    case EM_LINELENGTH: return static_cast<LRESULT>(e->text.size());
    case EM_GETLINE: return get_line(*e, lParam);
    default: break;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

}  // namespace

// Gives a window only while EN_KILLFOCUS is being handled, and 0 at other times or without a
// record. The window must be of this class, since the record's type is not checked.
HWND edit_focus_goes_to(HWND edit)
{
    const Edit* e = edit_of(edit);
    return e ? e->focus_goes_to : 0;
}

void register_edit_class()
{
    // CS_DBLCLKS makes the system send WM_LBUTTONDBLCLK, and the extra bytes must have room for
    // the record pointer.
    register_control_class("edit", CS_GLOBALCLASS | CS_DBLCLKS, edit_proc, record_extra_bytes, IDC_IBEAM);
}

}  // namespace platform::controls
