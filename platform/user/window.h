// The window record and the window table inside the platform.
//
// Every window, the desktop included, is a Window in one table indexed by its
// 16-bit handle. Rectangles are kept relative to the parent's client origin, the
// way MoveWindow takes them; screen positions are found by walking up to the
// desktop. Children are listed in z-order, topmost first. Other parts of user/
// (non-client areas, menus, scroll bars, MDI, dialogs) may read and extend the
// record through the accessors here; only the window core changes the tree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gdi/display_dc.h"
#include "gdi/region.h"
#include "platform/types.h"

namespace platform::user {

struct WindowClass;
struct NonclientState;
struct DialogState;
struct MdiClient;

struct Window {
    HWND handle = 0;
    std::shared_ptr<WindowClass> window_class;
    HWND parent = 0;           // the desktop for top-level windows; 0 only for the desktop
    HWND owner = 0;            // top-level windows only
    std::vector<HWND> children;  // z-order, topmost first
    DWORD style = 0;
    DWORD ex_style = 0;
    gdi::Rect window_rect;     // in the parent's client coordinates
    gdi::Rect client_rect;     // in the parent's client coordinates
    gdi::Rect restore_rect;    // window rectangle before minimise / maximise
    std::string text;
    WNDPROC proc = nullptr;
    HINSTANCE instance = 0;
    WORD id = 0;               // child windows: the control id
    HMENU menu = 0;            // top-level windows: the menu bar
    std::vector<uint8_t> extra;

    gdi::Region update;        // client coordinates
    bool erase_pending = false;
    bool ncpaint_pending = false;
    bool internal_paint = false;
    bool painting = false;     // between BeginPaint and EndPaint
    bool nc_active = false;    // caption drawn as active
    bool created = false;      // WM_CREATE answered
    bool destroying = false;
    bool fills_desktop = false;  // a main window of default size: follows the host window

    // What the frame, the dialog manager and the MDI client keep of this window,
    // made when first needed and freed with the window, so that a later window
    // given the same handle starts clean.
    std::unique_ptr<NonclientState> nonclient;
    std::unique_ptr<DialogState> dialog;
    std::unique_ptr<MdiClient> mdi_client;

    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool visible() const;
    bool is_child() const;
};

// What a record lookup gives for a handle no window holds any more: a blank
// record, used once, so that nothing set through a stale handle is kept.
template <class Record>
Record& blank_record()
{
    static Record none;
    none = Record{};
    return none;
}

// The table.
Window* find_window(HWND hwnd);            // null for 0, a stale or a foreign handle
Window& desktop();
HWND desktop_handle();
Window& new_window();                      // a fresh record with its handle
bool window_table_full();                  // no handle is left for another window
void free_window(HWND hwnd);
// Every live window handle, in no particular order.
std::vector<HWND> all_windows();

// Geometry in screen coordinates.
gdi::Rect screen_window_rect(const Window& w);
gdi::Rect screen_client_rect(const Window& w);
gdi::Point client_origin_on_screen(const Window& w);

// True when the window and every ancestor are shown.
bool really_visible(const Window& w);
// The top-level ancestor (a direct child of the desktop), or the window itself.
Window* top_level_of(Window* w);

// Visible region of the client area (client = true) or the whole window, in
// screen coordinates, after clipping by ancestors, siblings and (when the style
// asks) children.
gdi::Region visible_region(const Window& w, bool client, bool clip_children);

RECT to_RECT(const gdi::Rect& r);
gdi::Rect from_RECT(const RECT& r);

}  // namespace platform::user
