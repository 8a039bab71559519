// RegisterClass, UnregisterClass, GetClassInfo and the class words.
#include "user/classes.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "platform/user.h"
#include "user/window.h"

namespace platform::user {

namespace {

// The list is built on first use, so classes registered while the library loads find it ready.
// Each entry is shared with the windows of the class, and UnregisterClass relies on that count.
std::vector<std::shared_ptr<WindowClass>>& registry()
{
    static std::vector<std::shared_ptr<WindowClass>> classes;
    return classes;
}

// Class atoms run from 0xC000 to 0xFFFF, which keeps them apart from 0, the failure result of
// RegisterClass.
ATOM next_atom = 0xC000;

// A name may be an atom carried in the pointer's low word, or a string compared without regard to
// case.
bool same_name(const WindowClass& c, LPCSTR name)
{
    if (IS_INTRESOURCE(name)) return c.atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
    return strcasecmp(c.name.c_str(), name) == 0;
}

}  // namespace

// The passes go from the closest match to the widest, and their order matters: a module's private
// class hides a global class of the same name, which RegisterClass allows. Callers share ownership
// of the result.
std::shared_ptr<WindowClass> find_class(HINSTANCE instance, LPCSTR name)
{
    if (!name) return nullptr;
    for (auto& c : registry())
        if (!c->global && c->instance == instance && same_name(*c, name)) return c;
    for (auto& c : registry())
        if (c->global && same_name(*c, name)) return c;
    // A class of another module that was not made global is still found by name:
    // the one-process model shares every module's classes.
    for (auto& c : registry())
        if (same_name(*c, name)) return c;
    return nullptr;
}

// A background from 1 to COLOR_COUNT is a system colour plus one, so 1 gives the brush of colour
// 0; the offset leaves 0 free to mean no background. Larger values are returned as brush handles.
HBRUSH class_background_brush(const WindowClass& c)
{
    if (c.background == 0) return 0;
    if (c.background <= COLOR_COUNT) return GetSysColorBrush(c.background - 1);
    return c.background;
}

void reset_classes()
{
    // The platform's own classes (no instance) stay: they are registered once,
    // as the library loads.
    auto& classes = registry();
    classes.erase(std::remove_if(classes.begin(), classes.end(), [](const auto& c) { return c->instance != 0; }),
                  classes.end());
}

}  // namespace platform::user

using namespace platform::user;

ATOM RegisterClass(const WNDCLASS* wc)
{
    // The class name has to be a non-empty string; a number in its place is refused, since the
    // atom is only handed out below.
    if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !*wc->lpszClassName) return 0;
    if (wc->cbClsExtra < 0 || wc->cbWndExtra < 0 || wc->cbClsExtra > 1024 || wc->cbWndExtra > 1024) return 0;
    bool global = (wc->style & CS_GLOBALCLASS) || wc->hInstance == 0;
    for (auto& c : registry()) {
        if (strcasecmp(c->name.c_str(), wc->lpszClassName) != 0) continue;
        // A name is taken if the same instance has it, or if both the old and the new class are
        // global. A private class may therefore share its name with a global one.
        if (c->instance == wc->hInstance || (global && c->global)) return 0;
    }
    auto c = std::make_shared<WindowClass>();
    c->name = wc->lpszClassName;
    c->atom = next_atom++;
    // After 0xFFFF the 16-bit counter wraps to 0, so it is put back to the start of the range.
    if (next_atom == 0) next_atom = 0xC000;
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->instance = wc->hInstance;
    c->icon = wc->hIcon;
    c->cursor = wc->hCursor;
    c->background = wc->hbrBackground;
    if (wc->lpszMenuName) {
        if (IS_INTRESOURCE(wc->lpszMenuName)) {
            c->menu_is_number = true;
            c->menu_number = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(wc->lpszMenuName));
        } else {
            c->menu_name = wc->lpszMenuName;
        }
    }
    c->window_extra = wc->cbWndExtra;
    // The class's extra bytes start as zeros, and the size of this vector serves as cbClsExtra
    // from here on.
    c->extra.assign(static_cast<size_t>(wc->cbClsExtra), 0);
    c->global = global;
    registry().push_back(c);
    return c->atom;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE instance)
{
    auto& classes = registry();
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        WindowClass& c = **it;
        // A null name is compared as atom 0, which no class has, so it matches nothing and the
        // call returns FALSE.
        if (!same_name(c, className)) continue;
        // A class is removed by the instance that registered it; instance 0 may also remove a
        // global class of another module.
        if (c.instance != instance && !(c.global && instance == 0)) continue;
        // The registry itself holds one reference, so a count of 2 means someone else still shares
        // the class.
        if (it->use_count() > 1) return FALSE;  // windows of the class still exist
        classes.erase(it);
        return TRUE;
    }
    return FALSE;
}

// The name and menu pointers written to wc point into the registered class, so they hold only
// while that class exists. On failure wc is left untouched.
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* wc)
{
    auto c = find_class(instance, className);
    if (!c || !wc) return FALSE;
    wc->style = c->style;
    wc->lpfnWndProc = c->proc;
    wc->cbClsExtra = static_cast<int>(c->extra.size());
    wc->cbWndExtra = c->window_extra;
    wc->hInstance = c->instance;
    wc->hIcon = c->icon;
    wc->hCursor = c->cursor;
    wc->hbrBackground = c->background;
    wc->lpszMenuName = c->menu_is_number ? MAKEINTRESOURCE(c->menu_number)
                                         : (c->menu_name.empty() ? nullptr : c->menu_name.c_str());
    wc->lpszClassName = c->name.c_str();
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size)
{
    Window* w = find_window(hwnd);
    if (!w || !w->window_class || !buffer || size <= 0) return 0;
    int n = static_cast<int>(w->window_class->name.size());
    // The size includes the terminator: a buffer of 5 for "Button" receives "Butt" and a zero, and
    // the result is 4.
    if (n > size - 1) n = size - 1;
    std::memcpy(buffer, w->window_class->name.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

namespace {

WindowClass* class_of(HWND hwnd)
{
    Window* w = find_window(hwnd);
    return w ? w->window_class.get() : nullptr;
}

// Reads a value from the extra bytes, or gives 0 if it does not fit entirely. In 4 bytes, a WORD
// at offset 2 fits (2 + 2 = 4) but one at offset 3 does not. The copy through memcpy allows odd
// offsets.
template <typename T>
T read_bytes(const std::vector<uint8_t>& bytes, int offset)
{
    T v{};
    if (offset >= 0 && static_cast<size_t>(offset) + sizeof(T) <= bytes.size())
        std::memcpy(&v, bytes.data() + offset, sizeof(T));
    return v;
}

// Returns the previous value. A value that would run past the end is not written at all, and the
// result is then 0.
template <typename T>
T write_bytes(std::vector<uint8_t>& bytes, int offset, T value)
{
    T old = read_bytes<T>(bytes, offset);
    if (offset >= 0 && static_cast<size_t>(offset) + sizeof(T) <= bytes.size())
        std::memcpy(bytes.data() + offset, &value, sizeof(T));
    return old;
}

// The negative offsets name fields of the class, whereas offsets from 0 up address its extra
// bytes; the callers separate the two before coming here.
LONG_PTR class_field(const WindowClass& c, int offset)
{
    switch (offset) {
    case GCW_HBRBACKGROUND: return c.background;
    case GCW_HCURSOR: return c.cursor;
    case GCW_HICON: return c.icon;
    case GCW_HMODULE: return c.instance;
    case GCW_CBWNDEXTRA: return c.window_extra;
    case GCW_CBCLSEXTRA: return static_cast<LONG_PTR>(c.extra.size());
    case GCL_WNDPROC: return reinterpret_cast<LONG_PTR>(c.proc);
    case GCW_STYLE: return c.style;
    case GCW_ATOM: return c.atom;
    default: return 0;
    }
}

// The class is shared, so a change is seen by every window that uses it. The module, the atom and
// the two extra sizes cannot be set: they return 0 and stay as they are.
LONG_PTR set_class_field(WindowClass& c, int offset, LONG_PTR value)
{
    LONG_PTR old = class_field(c, offset);
    switch (offset) {
    case GCW_HBRBACKGROUND: c.background = static_cast<HBRUSH>(value); break;
    case GCW_HCURSOR: c.cursor = static_cast<HCURSOR>(value); break;
    case GCW_HICON: c.icon = static_cast<HICON>(value); break;
    case GCL_WNDPROC: c.proc = reinterpret_cast<WNDPROC>(value); break;
    case GCW_STYLE: c.style = static_cast<UINT>(value); break;
    default: return 0;
    }
    return old;
}

}  // namespace

WORD GetClassWord(HWND hwnd, int offset)
{
    WindowClass* c = class_of(hwnd);
    if (!c) return 0;
    if (offset >= 0) return read_bytes<WORD>(c->extra, offset);
    return static_cast<WORD>(class_field(*c, offset));
}

WORD SetClassWord(HWND hwnd, int offset, WORD value)
{
    WindowClass* c = class_of(hwnd);
    if (!c) return 0;
    if (offset >= 0) return write_bytes<WORD>(c->extra, offset, value);
    return static_cast<WORD>(set_class_field(*c, offset, value));
}

LONG GetClassLong(HWND hwnd, int offset)
{
    WindowClass* c = class_of(hwnd);
    if (!c) return 0;
    if (offset >= 0) return read_bytes<LONG>(c->extra, offset);
    if (offset == GCL_WNDPROC) return 0;  // a host pointer does not fit: use GetClassLongPtr
    return static_cast<LONG>(class_field(*c, offset));
}

LONG SetClassLong(HWND hwnd, int offset, LONG value)
{
    WindowClass* c = class_of(hwnd);
    if (!c) return 0;
    if (offset >= 0) return write_bytes<LONG>(c->extra, offset, value);
    // A 32-bit value cannot carry a host pointer, so the procedure is left alone here too;
    // SetClassLongPtr changes it.
    if (offset == GCL_WNDPROC) return 0;
    return static_cast<LONG>(set_class_field(*c, offset, value));
}

LONG_PTR GetClassLongPtr(HWND hwnd, int offset)
{
    WindowClass* c = class_of(hwnd);
    if (!c) return 0;
    // This needs sizeof(LONG_PTR) bytes from the offset on: with 8-byte pointers, a class with 4
    // extra bytes reads as 0 here while GetClassLong can still read them.
    if (offset >= 0) return read_bytes<LONG_PTR>(c->extra, offset);
    return class_field(*c, offset);
}

LONG_PTR SetClassLongPtr(HWND hwnd, int offset, LONG_PTR value)
{
    WindowClass* c = class_of(hwnd);
    if (!c) return 0;
    if (offset >= 0) return write_bytes<LONG_PTR>(c->extra, offset, value);
    return set_class_field(*c, offset, value);
}
