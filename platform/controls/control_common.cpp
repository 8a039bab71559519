// Parent notifications, colours and the 3-D strokes shared by the standard controls.
#include "controls/control_common.h"

#include <vector>

#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/user.h"

namespace platform::controls {

// Handles the exchange between a control and its parent and the drawing steps that controls share.
// Messages to the parent are sent, not posted, so its handler has finished when the call returns.
// Colours come from the parent first and from the system defaults otherwise; callers do not own
// the brushes and must not delete them. Repainting walks up the window tree to decide whether a
// control may draw now or has to wait. The rest reads a window's text or class and sets up control
// classes.
void notify_parent(HWND control, int code)
{
    HWND parent = GetParent(control);
    if (!parent) return;
    SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)),
                MAKELPARAM(control, static_cast<WORD>(code)));
}

HBRUSH default_control_colours(HDC dc, int kind)
{
    const bool window_like = kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX;
    const int back = window_like ? COLOR_WINDOW : COLOR_BTNFACE;
    SetBkColor(dc, GetSysColor(back));
    SetTextColor(dc, GetSysColor(window_like ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
    if (kind == CTLCOLOR_SCROLLBAR) return GetSysColorBrush(COLOR_SCROLLBAR);
    return GetSysColorBrush(back);
}

HBRUSH control_colours(HWND control, HDC dc, int kind)
{
    HWND parent = GetParent(control);
    if (parent) {
        const LRESULT answer =
            SendMessage(parent, WM_CTLCOLOR, static_cast<WPARAM>(dc), MAKELPARAM(control, static_cast<WORD>(kind)));
        // A parent that answers a brush is expected to have set the DC's text and background
        // colours itself, so the defaults must not run over them.
        if (answer) return static_cast<HBRUSH>(answer);
    }
    return default_control_colours(dc, kind);
}

namespace {

// Whether `painter` waits for a WM_PAINT whose area reaches over `hwnd` on the screen.
bool pending_paint_reaches(HWND painter, HWND hwnd)
{
    RECT update;
    if (!GetUpdateRect(painter, &update, FALSE)) return false;
    POINT origin{0, 0};
    ClientToScreen(painter, &origin);
    // The update rectangle is in the painter's client coordinates and GetWindowRect gives screen
    // ones, so it is moved to the screen before the two are compared.
    OffsetRect(&update, origin.x, origin.y);
    RECT target, both;
    GetWindowRect(hwnd, &target);
    return IntersectRect(&both, &update, &target) != 0;
}

// Whether something that paints before `hwnd` and may cover it has paint pending.
bool covered_by_pending_paint(HWND hwnd)
{
    // Each round tests the parent of w and the siblings above w, but against hwnd itself. For a
    // field in a combo box in a dialog, the first round looks at the combo box, the second at the
    // dialog and the combo box's higher siblings.
    for (HWND w = hwnd; w && (GetWindowLong(w, GWL_STYLE) & WS_CHILD); w = GetParent(w)) {
        HWND parent = GetParent(w);
        if (!parent) break;
        // A parent that clips its children cannot paint over them.
        if (!(GetWindowLong(parent, GWL_STYLE) & WS_CLIPCHILDREN) && pending_paint_reaches(parent, hwnd)) return true;
        for (HWND s = GetWindow(w, GW_HWNDFIRST); s && s != w; s = GetWindow(s, GW_HWNDNEXT))
            if (IsWindowVisible(s) && pending_paint_reaches(s, hwnd)) return true;
    }
    return false;
}

}  // namespace

void repaint_in_order(HWND control)
{
    // Invalidating comes first because UpdateWindow sends WM_PAINT only to a window that has an
    // update area.
    InvalidateRect(control, nullptr, FALSE);
    if (!covered_by_pending_paint(control)) UpdateWindow(control);
}

void repaint_later(HWND control) { InvalidateRect(control, nullptr, FALSE); }

HFONT font_or_system(HFONT font) { return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)); }

void fill_with_colour(HDC dc, const RECT& r, int sys_colour) { FillRect(dc, &r, GetSysColorBrush(sys_colour)); }

void draw_edges(HDC dc, const RECT& r, int top_left, int bottom_right)
{
    if (r.right <= r.left || r.bottom <= r.top) return;
    HBRUSH tl = GetSysColorBrush(top_left);
    HBRUSH br = GetSysColorBrush(bottom_right);
    RECT e;
    // The top line stops one pixel short of the right edge and the left line one short of the
    // bottom, so both shared corners take the bottom_right colour. In a 10 by 5 rectangle at 0,0
    // the top line covers x 0 to 8 and the right line x 9.
    SetRect(&e, r.left, r.top, r.right - 1, r.top + 1);
    FillRect(dc, &e, tl);
    SetRect(&e, r.left, r.top, r.left + 1, r.bottom - 1);
    FillRect(dc, &e, tl);
    SetRect(&e, r.left, r.bottom - 1, r.right, r.bottom);
    FillRect(dc, &e, br);
    SetRect(&e, r.right - 1, r.top, r.right, r.bottom);
    FillRect(dc, &e, br);
}

void draw_sunken_well(HDC dc, const RECT& r)
{
    draw_edges(dc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    RECT inner = r;
    InflateRect(&inner, -1, -1);
    draw_edges(dc, inner, COLOR_WINDOWFRAME, COLOR_BTNFACE);
}

void draw_raised_face(HDC dc, const RECT& r, bool pushed)
{
    RECT inner = r;
    if (pushed) {
        draw_edges(dc, inner, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
        InflateRect(&inner, -1, -1);
        fill_with_colour(dc, inner, COLOR_BTNFACE);
        return;
    }
    draw_edges(dc, inner, COLOR_BTNFACE, COLOR_WINDOWFRAME);
    InflateRect(&inner, -1, -1);
    draw_edges(dc, inner, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    InflateRect(&inner, -1, -1);
    fill_with_colour(dc, inner, COLOR_BTNFACE);
}

void draw_arrow(HDC dc, const RECT& r, Arrow direction, int sys_colour)
{
    const int w = r.right - r.left, h = r.bottom - r.top;
    const bool vertical = direction == Arrow::up || direction == Arrow::down;
    // Half the smaller side, at most 4 rows: the classic small solid arrow.
    int rows = ((vertical ? w : h) - 4) / 2;
    // The side across the arrow counts, less 4 pixels: 10 gives 3 rows, 16 gives 6 and is cut to
    // 4, and 4 gives 0, which the next line raises to 1.
    if (rows > 4) rows = 4;
    if (rows < 1) rows = 1;
    const int cx = r.left + w / 2, cy = r.top + h / 2;
    HBRUSH brush = GetSysColorBrush(sys_colour);
    for (int i = 0; i < rows; ++i) {
        RECT line;
        // Row i of the triangle, counted from its tip: 2i+1 pixels wide.
        switch (direction) {
        case Arrow::up: SetRect(&line, cx - i, cy - rows / 2 + i, cx + i + 1, cy - rows / 2 + i + 1); break;
        // With 4 rows both the up and the down arrow fill cy - 2 to cy + 1; only the end that
        // holds the tip differs.
        case Arrow::down: SetRect(&line, cx - i, cy + (rows + 1) / 2 - 1 - i, cx + i + 1, cy + (rows + 1) / 2 - i); break;
        case Arrow::left: SetRect(&line, cx - rows / 2 + i, cy - i, cx - rows / 2 + i + 1, cy + i + 1); break;
        case Arrow::right: SetRect(&line, cx + (rows + 1) / 2 - 1 - i, cy - i, cx + (rows + 1) / 2 - i, cy + i + 1); break;
        }
        FillRect(dc, &line, brush);
    }
}

std::string window_text(HWND hwnd)
{
    const int length = static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
    if (length <= 0) return {};
    // The reported length leaves out the terminating zero, hence the extra byte.
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    const int copied = static_cast<int>(
        SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(buffer.size()), reinterpret_cast<LPARAM>(buffer.data())));
    return std::string(buffer.data(), static_cast<size_t>(copied > 0 ? copied : 0));
}

bool class_is(HWND hwnd, const char* name)
{
    char buffer[64] = {};
    if (!hwnd || GetClassName(hwnd, buffer, sizeof buffer) <= 0) return false;
    const char* a = buffer;
    const char* b = name;
    for (; *a && *b; ++a, ++b) {
        const char ca = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a - 'A' + 'a') : *a;
        const char cb = (*b >= 'A' && *b <= 'Z') ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (ca != cb) return false;
    }
    // Both names must end together, or "edit" would match "editor".
    return *a == 0 && *b == 0;
}

// The class must have reserved window extra bytes for a pointer at offset 0. Passing null marks
// the window as having no record.
void set_record(HWND hwnd, void* record) { SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(record)); }

void register_control_class(const char* name, UINT class_style, WNDPROC proc, int extra_bytes, LPCSTR cursor)
{
    WNDCLASS wc{};
    wc.style = class_style;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = extra_bytes;
    wc.hCursor = LoadCursor(0, cursor);
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

}  // namespace platform::controls
