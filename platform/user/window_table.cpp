// The window table: 16-bit handles for window records, the desktop, and the
// geometry every other part asks of the tree (screen rectangles, visibility,
// visible regions).
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/user.h"
#include "user/dialog_state.h"
#include "user/mdi_client.h"
#include "user/nonclient_state.h"
#include "user/window.h"

namespace platform::user {

namespace {

// Handles start above the HWND_TOP / HWND_BOTTOM sentinels and carry a slot in
// their low bits; a handle is only valid while its record lives.
constexpr HWND first_handle = 0x0100;
// Slots 0 .. 0xEFFF give handles 0x0100 .. 0xF0FF, so a handle still fits in 16 bits. new_window
// does not test this limit itself; window_table_full is the test to make before calling it.
constexpr size_t max_windows = 0xF000;

// A slot is either occupied or null with its index in free_slots. Records are held by pointer so
// that their addresses stay put when the vector grows.
struct Table {
    std::vector<std::unique_ptr<Window>> slots;
    std::vector<size_t> free_slots;
    HWND desktop = 0;
};

Table& table()
{
    static Table t;
    return t;
}

}  // namespace

Window::Window() = default;
Window::~Window() = default;

bool Window::visible() const { return (style & WS_VISIBLE) != 0; }
bool Window::is_child() const { return (style & WS_CHILD) != 0; }

Window* find_window(HWND hwnd)
{
    // Turns away 0 and the sentinels before the subtraction. Walks up the parent chain rely on
    // this: a parent of 0 comes back as null and ends them.
    if (hwnd < first_handle) return nullptr;
    size_t slot = hwnd - first_handle;
    Table& t = table();
    if (slot >= t.slots.size() || !t.slots[slot]) return nullptr;
    return t.slots[slot].get();
}

Window& new_window()
{
    Table& t = table();
    size_t slot;
    // Slots are taken from the back and free_window adds at the front, so the queue delays reuse:
    // after freeing slot 5 and then 7 it holds 7, 5, and 5 goes out first. A stale handle thus
    // stays unresolved longer before it names a new window.
    if (!t.free_slots.empty()) {
        slot = t.free_slots.back();
        t.free_slots.pop_back();
    } else {
        slot = t.slots.size();
        t.slots.emplace_back();
    }
    t.slots[slot] = std::make_unique<Window>();
    t.slots[slot]->handle = static_cast<HWND>(first_handle + slot);
    return *t.slots[slot];
}

bool window_table_full()
{
    Table& t = table();
    return t.free_slots.empty() && t.slots.size() >= max_windows;
}

// Drops the record only. Child lists and parent fields that name the handle are not changed here,
// which is why the walks below test every lookup for null.
void free_window(HWND hwnd)
{
    Table& t = table();
    if (!find_window(hwnd)) return;
    size_t slot = hwnd - first_handle;
    t.slots[slot].reset();
    t.free_slots.insert(t.free_slots.begin(), slot);  // reuse old slots last
}

std::vector<HWND> all_windows()
{
    // Handles are copied out in slot order, so the caller may create or free windows while going
    // through the list.
    std::vector<HWND> out;
    for (auto& w : table().slots)
        if (w) out.push_back(w->handle);
    return out;
}

HWND desktop_handle()
{
    Table& t = table();
    // The desktop is made on first request, and made again if its record has been freed.
    if (!t.desktop || !find_window(t.desktop)) {
        Window& d = new_window();
        d.style = WS_VISIBLE | WS_CLIPCHILDREN;
        t.desktop = d.handle;
    }
    return t.desktop;
}

Window& desktop() { return *find_window(desktop_handle()); }

// Each client_rect is relative to the parent's client area, so the origins add up along the chain:
// (4, 20) inside a parent at (100, 50) on a desktop at (0, 0) gives (104, 70).
gdi::Point client_origin_on_screen(const Window& w)
{
    gdi::Point p;
    const Window* cur = &w;
    p.x = cur->client_rect.left;
    p.y = cur->client_rect.top;
    while (cur->parent) {
        const Window* parent = find_window(cur->parent);
        if (!parent) break;
        p.x += parent->client_rect.left;
        p.y += parent->client_rect.top;
        cur = parent;
    }
    return p;
}

namespace {

gdi::Point parent_client_origin(const Window& w)
{
    const Window* parent = find_window(w.parent);
    if (!parent) return {};
    return client_origin_on_screen(*parent);
}

gdi::Rect shifted(gdi::Rect r, gdi::Point by)
{
    r.left += by.x;
    r.right += by.x;
    r.top += by.y;
    r.bottom += by.y;
    return r;
}

}  // namespace

gdi::Rect screen_window_rect(const Window& w) { return shifted(w.window_rect, parent_client_origin(w)); }
gdi::Rect screen_client_rect(const Window& w) { return shifted(w.client_rect, parent_client_origin(w)); }

bool really_visible(const Window& w)
{
    const Window* cur = &w;
    while (cur) {
        if (!cur->visible()) return false;
        cur = find_window(cur->parent);
    }
    return true;
}

// Returns the desktop or a parentless window itself, and null when a link of the chain no longer
// resolves.
Window* top_level_of(Window* w)
{
    HWND d = desktop_handle();
    while (w && w->parent && w->parent != d) w = find_window(w->parent);
    return w;
}

gdi::Region visible_region(const Window& w, bool client, bool clip_children)
{
    if (!really_visible(w)) return {};
    gdi::Region r(client ? screen_client_rect(w) : screen_window_rect(w));
    HWND d = desktop_handle();
    const Window* cur = &w;
    while (cur->parent) {
        const Window* parent = find_window(cur->parent);
        if (!parent) break;
        r.intersect(screen_client_rect(*parent));
        // Siblings listed before a window lie over it. The test is repeated at each level, so
        // whatever covers an ancestor is cut out too; windows directly on the desktop are clipped
        // even without WS_CLIPSIBLINGS.
        if (cur->parent == d || (cur->style & WS_CLIPSIBLINGS)) {
            for (HWND s : parent->children) {
                if (s == cur->handle) break;
                const Window* sib = find_window(s);
                if (sib && sib->visible()) r.subtract(screen_window_rect(*sib));
            }
        }
        cur = parent;
    }
    if (clip_children) {
        for (HWND c : w.children) {
            const Window* child = find_window(c);
            if (child && child->visible()) r.subtract(screen_window_rect(*child));
        }
    }
    return r;
}

RECT to_RECT(const gdi::Rect& r)
{
    // Only values in -32768 .. 32767 survive the narrowing; 40000 would become -25536.
    return RECT{static_cast<int16_t>(r.left), static_cast<int16_t>(r.top), static_cast<int16_t>(r.right),
                static_cast<int16_t>(r.bottom)};
}

gdi::Rect from_RECT(const RECT& r) { return gdi::Rect{r.left, r.top, r.right, r.bottom}; }

}  // namespace platform::user
