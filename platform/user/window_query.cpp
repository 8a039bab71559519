// Questions about windows and the simple setters: relations (GetWindow,
// GetParent, SetParent, IsChild), state (IsWindow, IsWindowVisible, EnableWindow,
// IsIconic, IsZoomed), texts, window words and longs, rectangles and coordinate
// conversion, finding and enumerating windows.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "platform/user.h"
#include "user/classes.h"
#include "user/core.h"
#include "user/window.h"

using namespace platform;
using namespace platform::user;

namespace {

// Gives zero when the value does not fit inside the extra bytes. With 4 bytes a WORD at offset 2
// fits, while one at 3 would end at 5 and reads as zero. The copy goes through memcpy because the
// offset need not be aligned.
template <typename T>
T read_extra(const Window& w, int offset)
{
    T v{};
    if (offset >= 0 && static_cast<size_t>(offset) + sizeof(T) <= w.extra.size())
        std::memcpy(&v, w.extra.data() + offset, sizeof(T));
    return v;
}

// Returns the previous value. A write that does not fit is dropped and returns zero.
template <typename T>
T write_extra(Window& w, int offset, T value)
{
    T old = read_extra<T>(w, offset);
    if (offset >= 0 && static_cast<size_t>(offset) + sizeof(T) <= w.extra.size())
        std::memcpy(w.extra.data() + offset, &value, sizeof(T));
    return old;
}

// Serves the negative offsets, which name fields of the window record and not extra bytes. Unknown
// offsets give zero.
LONG_PTR window_field(const Window& w, int offset)
{
    switch (offset) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w.proc);
    case GWW_HINSTANCE: return w.instance;
    case GWW_HWNDPARENT: return w.is_child() ? w.parent : w.owner;
    case GWW_ID: return w.id;
    case GWL_STYLE: return static_cast<LONG_PTR>(w.style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w.ex_style);
    default: return 0;
    }
}

// A new owner must be a live window that the window does not itself own (an
// owner cycle would leave every walk up the owners without end).
bool can_own(HWND owner, HWND owned)
{
    if (owner == 0) return true;
    // Walks up from the proposed owner. If A owns B, asking B to own A meets A on the way and is
    // refused, and so is a window owning itself.
    for (Window* o = find_window(owner); o; o = find_window(o->owner))
        if (o->handle == owned) return false;
    return find_window(owner) != nullptr;
}

LONG_PTR set_window_field(Window& w, int offset, LONG_PTR value)
{
    // Read before the switch, as the caller gets the value from before the change.
    LONG_PTR old = window_field(w, offset);
    switch (offset) {
    case GWL_WNDPROC: w.proc = reinterpret_cast<WNDPROC>(value); break;
    case GWW_HINSTANCE: w.instance = static_cast<HINSTANCE>(value); break;
    case GWW_HWNDPARENT:
        // For a child, or when can_own refuses, the owner stays as it was and the current value is
        // still returned.
        if (!w.is_child() && can_own(static_cast<HWND>(value), w.handle)) w.owner = static_cast<HWND>(value);
        break;
    case GWW_ID: w.id = static_cast<WORD>(value); break;
    // Only the stored bits change here. A frame that depends on them is recomputed by SetWindowPos
    // with SWP_FRAMECHANGED.
    case GWL_STYLE: w.style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: w.ex_style = static_cast<DWORD>(value); break;
    default: return 0;
    }
    return old;
}

gdi::Point origin_of(HWND hwnd)
{
    // No window stands for the screen, whose origin is 0, 0. A dead handle gives the same origin.
    if (!hwnd) return {};
    Window* w = find_window(hwnd);
    return w ? client_origin_on_screen(*w) : gdi::Point{};
}

}  // namespace

HWND GetWindow(HWND hwnd, UINT relation)
{
    Window* w = find_window(hwnd);
    if (!w) return 0;
    // Child and owner are answered from the window itself. The other relations need its place in
    // the parent's list.
    if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
    if (relation == GW_OWNER) return w->owner;
    Window* p = find_window(w->parent);
    if (!p) return 0;
    auto& sib = p->children;
    // The list runs from top to bottom, so the next window is the one below and the previous is
    // the one above. The ends give zero and do not wrap.
    auto it = std::find(sib.begin(), sib.end(), hwnd);
    if (it == sib.end()) return 0;
    switch (relation) {
    case GW_HWNDFIRST: return sib.front();
    case GW_HWNDLAST: return sib.back();
    case GW_HWNDNEXT: return it + 1 == sib.end() ? 0 : *(it + 1);
    case GW_HWNDPREV: return it == sib.begin() ? 0 : *(it - 1);
    default: return 0;
    }
}

HWND GetTopWindow(HWND parent)
{
    Window* w = parent ? find_window(parent) : &desktop();
    return w && !w->children.empty() ? w->children.front() : 0;
}

HWND GetNextWindow(HWND hwnd, UINT direction) { return GetWindow(hwnd, direction); }

HWND GetParent(HWND hwnd)
{
    Window* w = find_window(hwnd);
    if (!w) return 0;
    return w->is_child() ? w->parent : w->owner;
}

HWND SetParent(HWND child, HWND newParent)
{
    Window* w = find_window(child);
    Window* p = newParent ? find_window(newParent) : &desktop();
    // A window can't move under itself or one of its descendants, since that would close the
    // parent chain into a loop.
    if (!w || !p || is_or_descends_from(newParent, child)) return 0;
    HWND old = w->parent;
    bool shown = w->visible();
    // Hidden while still linked to the old parent, so the area it covered there is exposed before
    // the links change.
    if (shown) ShowWindow(child, SW_HIDE);
    if (Window* op = find_window(old)) {
        auto& sib = op->children;
        sib.erase(std::remove(sib.begin(), sib.end(), child), sib.end());
    }
    // The window rectangle is not converted: the same numbers now count from the client area of
    // the new parent.
    w->parent = p->handle;
    p->children.insert(p->children.begin(), child);
    // SW_SHOWNA brings the window back without activating it.
    if (shown) ShowWindow(child, SW_SHOWNA);
    refresh_live_dcs();
    // The desktop is not reported as a parent, so a window that was top-level gives zero.
    return old == desktop_handle() ? 0 : old;
}

HWND GetDesktopWindow(void) { return desktop_handle(); }

namespace {
// A class named by its text or by its atom in the low word.
bool class_is(const Window& w, LPCSTR className)
{
    if (!w.window_class) return false;
    // An atom is passed in place of the pointer and must not be read as text, so this test comes
    // before the comparison.
    if (IS_INTRESOURCE(className))
        return w.window_class->atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(className));
    return strcasecmp(w.window_class->name.c_str(), className) == 0;
}
}  // namespace

HWND FindWindow(LPCSTR className, LPCSTR windowName)
{
    // Searches top-level windows only, from the top down, and returns the first match. A null
    // argument matches everything. The title must match exactly, while the class name ignores
    // case.
    for (HWND h : desktop().children) {
        Window* w = find_window(h);
        if (!w) continue;
        if (className && !class_is(*w, className)) continue;
        if (windowName && w->text != windowName) continue;
        return h;
    }
    return 0;
}

// Gathers all descendants first and calls back afterwards, so the callback may create or destroy
// windows without upsetting the walk. FALSE from the callback stops it and is returned.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM data)
{
    Window* p = find_window(parent);
    if (!p || !proc) return FALSE;
    std::vector<HWND> all;
    std::vector<HWND> todo = p->children;
    // The list grows while it is walked, hence the index and not an iterator. The order is level
    // by level: if P holds A and B, and A holds C, it is A, B, C.
    for (size_t i = 0; i < todo.size(); ++i) {
        all.push_back(todo[i]);
        if (Window* w = find_window(todo[i])) todo.insert(todo.end(), w->children.begin(), w->children.end());
    }
    for (HWND h : all)
        if (find_window(h) && !proc(h, data)) return FALSE;
    return TRUE;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM data)
{
    if (!proc) return FALSE;
    // A copy, because callbacks may restack or destroy top-level windows.
    std::vector<HWND> tops = desktop().children;
    for (HWND h : tops)
        if (find_window(h) && !proc(h, data)) return FALSE;
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return find_window(hwnd) ? TRUE : FALSE; }

BOOL IsWindowVisible(HWND hwnd)
{
    Window* w = find_window(hwnd);
    return w && really_visible(*w) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    Window* w = find_window(hwnd);
    // Looks at the window's own bit only, so a child of a disabled window can still count as
    // enabled.
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd)
{
    Window* w = find_window(hwnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd)
{
    Window* w = find_window(hwnd);
    return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL IsChild(HWND parent, HWND hwnd)
{
    Window* w = find_window(hwnd);
    // The walk ends at the first window that is not a child, so owners do not count as parents. A
    // window is not its own child either.
    while (w && w->is_child()) {
        if (w->parent == parent) return TRUE;
        w = find_window(w->parent);
    }
    return FALSE;
}

// Returns whether the window was disabled before. WM_ENABLE goes out only when the state really
// changes.
BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    Window* w = find_window(hwnd);
    if (!w) return FALSE;
    BOOL was_disabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable && was_disabled) {
        w->style &= ~WS_DISABLED;
        SendMessage(hwnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !was_disabled) {
        w->style |= WS_DISABLED;
        // A disabled window must not keep the focus or the mouse capture, and neither may anything
        // inside it.
        if (GetFocus() && is_or_descends_from(GetFocus(), hwnd)) SetFocus(0);
        if (GetCapture() && is_or_descends_from(GetCapture(), hwnd)) ReleaseCapture();
        // Giving up focus and capture can run handlers that destroy the window.
        if (find_window(hwnd)) SendMessage(hwnd, WM_ENABLE, FALSE, 0);
    }
    return was_disabled;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    // Terminated first, so the buffer holds an empty string if the message is not answered.
    buffer[0] = '\0';
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) { return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

void SetWindowText(HWND hwnd, LPCSTR text)
{
    // A null text is sent as an empty one, so handlers of WM_SETTEXT get a real string from here.
    SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

int GetDlgCtrlID(HWND hwnd)
{
    Window* w = find_window(hwnd);
    return w ? w->id : 0;
}

WORD GetWindowWord(HWND hwnd, int offset)
{
    Window* w = find_window(hwnd);
    if (!w) return 0;
    if (offset >= 0) return read_extra<WORD>(*w, offset);
    // Fields wider than 16 bits are cut to their low word.
    return static_cast<WORD>(window_field(*w, offset));
}

WORD SetWindowWord(HWND hwnd, int offset, WORD value)
{
    Window* w = find_window(hwnd);
    if (!w) return 0;
    if (offset >= 0) return write_extra<WORD>(*w, offset, value);
    // The procedure and the styles do not fit in a WORD, and writing one would wipe their upper
    // bits, so the call changes nothing.
    if (offset == GWL_WNDPROC || offset == GWL_STYLE || offset == GWL_EXSTYLE) return 0;
    return static_cast<WORD>(set_window_field(*w, offset, value));
}

LONG GetWindowLong(HWND hwnd, int offset)
{
    Window* w = find_window(hwnd);
    if (!w) return 0;
    if (offset >= 0) return read_extra<LONG>(*w, offset);
    if (offset == GWL_WNDPROC) return 0;  // a host pointer does not fit: use GetWindowLongPtr
    return static_cast<LONG>(window_field(*w, offset));
}

LONG SetWindowLong(HWND hwnd, int offset, LONG value)
{
    Window* w = find_window(hwnd);
    if (!w) return 0;
    if (offset >= 0) return write_extra<LONG>(*w, offset, value);
    if (offset == GWL_WNDPROC) return 0;
    // Goes through DWORD so that a negative LONG is not sign-extended: -1 becomes 0xFFFFFFFF in
    // the wider value. This matters for styles with the top bit set, such as WS_POPUP.
    return static_cast<LONG>(set_window_field(*w, offset, static_cast<LONG_PTR>(static_cast<DWORD>(value))));
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int offset)
{
    Window* w = find_window(hwnd);
    if (!w) return 0;
    if (offset >= 0) return read_extra<LONG_PTR>(*w, offset);
    return window_field(*w, offset);
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int offset, LONG_PTR value)
{
    Window* w = find_window(hwnd);
    if (!w) return 0;
    if (offset >= 0) return write_extra<LONG_PTR>(*w, offset, value);
    // Of the three setters only this one can replace the window procedure, as LONG_PTR holds a
    // whole pointer.
    return set_window_field(*w, offset, value);
}

void GetClientRect(HWND hwnd, LPRECT rect)
{
    if (!rect) return;
    // Handle zero means the desktop, whereas an unknown handle gives an empty rectangle.
    Window* w = hwnd ? find_window(hwnd) : &desktop();
    if (!w) {
        *rect = RECT{};
        return;
    }
    *rect = RECT{0, 0, static_cast<int16_t>(w->client_rect.right - w->client_rect.left),
                 static_cast<int16_t>(w->client_rect.bottom - w->client_rect.top)};
}

void GetWindowRect(HWND hwnd, LPRECT rect)
{
    if (!rect) return;
    Window* w = hwnd ? find_window(hwnd) : &desktop();
    *rect = w ? to_RECT(screen_window_rect(*w)) : RECT{};
}

void ClientToScreen(HWND hwnd, LPPOINT point)
{
    if (!point) return;
    // With no window the origin is 0, 0 and the point stays as it is.
    gdi::Point o = origin_of(hwnd);
    point->x = static_cast<int16_t>(point->x + o.x);
    point->y = static_cast<int16_t>(point->y + o.y);
}

void ScreenToClient(HWND hwnd, LPPOINT point)
{
    if (!point) return;
    gdi::Point o = origin_of(hwnd);
    point->x = static_cast<int16_t>(point->x - o.x);
    point->y = static_cast<int16_t>(point->y - o.y);
}

void MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count)
{
    if (!points) return;
    // Both origins are looked up once, then each point goes through the screen. With origins at
    // 100 and 30 a coordinate of 5 becomes 75.
    gdi::Point a = origin_of(from), b = origin_of(to);
    for (UINT i = 0; i < count; ++i) {
        points[i].x = static_cast<int16_t>(points[i].x + a.x - b.x);
        points[i].y = static_cast<int16_t>(points[i].y + a.y - b.y);
    }
}

namespace {
// Returns the innermost visible window at a screen point, or the given parent when no child is
// hit. Children are tried from the top down, so the first hit covers the rest.
Window* deepest_at(Window& parent, int x, int y)
{
    for (HWND c : parent.children) {
        Window* w = find_window(c);
        if (!w || !w->visible() || !screen_window_rect(*w).contains(x, y)) continue;
        // A disabled child is transparent to the mouse in favour of its parent: the search stops
        // here and does not try siblings beneath it.
        if (w->is_child() && (w->style & WS_DISABLED)) return &parent;
        // The search goes deeper only inside the client area. A hit on the frame or caption
        // belongs to the window itself.
        if (screen_client_rect(*w).contains(x, y))
            if (Window* deeper = deepest_at(*w, x, y)) return deeper;
        return w;
    }
    return &parent;
}
}  // namespace

HWND WindowFromPoint(POINT screenPoint)
{
    Window* w = deepest_at(desktop(), screenPoint.x, screenPoint.y);
    return w ? w->handle : 0;
}

HWND ChildWindowFromPoint(HWND parent, POINT clientPoint)
{
    Window* p = find_window(parent);
    if (!p) return 0;
    int cw = p->client_rect.right - p->client_rect.left, ch = p->client_rect.bottom - p->client_rect.top;
    // The right and bottom edges are exclusive. A point outside the client area gives zero, while
    // one inside that hits no child gives the parent.
    if (clientPoint.x < 0 || clientPoint.y < 0 || clientPoint.x >= cw || clientPoint.y >= ch) return 0;
    for (HWND c : p->children) {
        Window* w = find_window(c);
        // Only direct children are tried, and disabled ones count. Their rectangles are already in
        // the parent's client coordinates, so no conversion is needed.
        if (w && w->visible() && w->window_rect.contains(clientPoint.x, clientPoint.y)) return c;
    }
    return parent;
}
