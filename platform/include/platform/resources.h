// Resource tables: the menus, accelerators, dialog templates, bitmaps, cursors, icons
// and strings that a module (a program, a control library, a test module) hands to the
// platform, and the lookups the platform's own services use to find them.
//
// A module keeps its resources as plain constant records in C++ source. Pictures stay
// readable: every bitmap, cursor and icon is text pixel art (one string per row, top row
// first) with a legend that maps each character to a colour. The platform converts a
// picture into a device-independent bitmap (or cursor, icon) when it is loaded.
//
// How a module hands its table over:
//  - a program or a shared library writes LUMIRA_MODULE_RESOURCES(table) once in one of
//    its sources; this defines the exported function LumiraModuleResources. The process
//    entry registers the program's table before WinMain runs; LoadLibrary looks the
//    function up in the opened library alone and registers its table before LIBMAIN runs.
//  - a test registers a table directly (platform/kernel/modules.h).
//
// Every resource is named by a string (compared without regard to case) or by a 16-bit
// number (MAKEINTRESOURCE on the calling side).
#pragma once

#include <cstddef>

#include "platform/types.h"

// The name of one resource: a text, or a number when text is null.
struct ResourceName {
    const char* text = nullptr;
    WORD number = 0;

    constexpr ResourceName() = default;
    constexpr ResourceName(const char* name) : text(name) {}
    constexpr ResourceName(int id) : number(static_cast<WORD>(id)) {}
};

// A constant array seen as pointer and count; built from a C array so that tables read
// as nested initialisers: {.items = file_menu}.
template <typename T>
struct ResourceList {
    const T* items = nullptr;
    size_t count = 0;

    constexpr ResourceList() = default;
    template <size_t N>
    constexpr ResourceList(const T (&array)[N]) : items(array), count(N) {}
    constexpr ResourceList(const T* first, size_t n) : items(first), count(n) {}

    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + count; }
    constexpr bool empty() const { return count == 0; }
};

// ---- Menus -------------------------------------------------------------------------
// flags take the MF_ values of menus.h (MF_GRAYED, MF_CHECKED, MF_POPUP, MF_SEPARATOR,
// MF_MENUBARBREAK, MF_HELP ...). A pop-up item (MF_POPUP) carries its items in `items`
// and no id; a separator has no text.
struct MenuItemResource {
    const char* text = nullptr;
    WORD id = 0;
    WORD flags = 0;
    ResourceList<MenuItemResource> items = {};
};

struct MenuResource {
    ResourceName name = {};
    ResourceList<MenuItemResource> items = {};  // the menu bar (or the top pop-up)
};

// ---- Accelerators ------------------------------------------------------------------
// Without FVIRTKEY the key is a character code (Ctrl+O is the control character 15);
// with FVIRTKEY it is a VK_ code and FCONTROL/FALT/FSHIFT name the modifiers. FALT also
// applies to character keys ("1" with FALT is Alt+1).
#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

struct AcceleratorEntry {
    BYTE flags = 0;
    WORD key = 0;
    WORD command = 0;
};

struct AcceleratorResource {
    ResourceName name = {};
    ResourceList<AcceleratorEntry> entries = {};  // in table order; the first match wins
};

// ---- Dialog templates --------------------------------------------------------------
// Positions and sizes are dialog units. A control's style is its whole window style
// except WS_CHILD, which the dialog manager always adds (so WS_VISIBLE, WS_TABSTOP and
// WS_GROUP are written where wanted). The class name is matched without regard to case
// ("button", "edit", "BvlButton" ...).
struct DialogControlResource {
    const char* class_name = nullptr;
    int16_t id = 0;
    const char* text = nullptr;  // null: no text; "#123": kept as written
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;
};

struct DialogResource {
    ResourceName name = {};
    const char* caption = nullptr;
    DWORD style = 0;  // WS_ and DS_ styles; DS_SETFONT selects font_name/point_size
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    const char* font_name = nullptr;
    WORD point_size = 0;
    ResourceList<DialogControlResource> controls = {};
    const char* menu = nullptr;        // menu resource name, or null
    const char* class_name = nullptr;  // private dialog class, or null for the standard one
};

// ---- Pictures: bitmaps, icons, cursors ---------------------------------------------
// Two colour values of a legend are not colours: a transparent pixel (the screen shows
// through) and an inverted pixel (the screen is inverted). Only icons and cursors use them.
inline constexpr COLORREF PIXEL_TRANSPARENT = 0xFF000000u;
inline constexpr COLORREF PIXEL_INVERTED = 0xFE000000u;

struct PixelLegendEntry {
    char symbol;
    COLORREF colour;  // RGB(r, g, b), PIXEL_TRANSPARENT or PIXEL_INVERTED
};

// Every row has the same length; every character of a row appears in the legend.
struct BitmapResource {
    ResourceName name = {};
    ResourceList<const char*> rows = {};
    ResourceList<PixelLegendEntry> legend = {};
    // Bits per pixel the bitmap reports (1, 4 or 8); 0 picks the smallest that holds
    // the legend (24 when it has more than 256 colours).
    BYTE bits_per_pixel = 0;
};

struct IconResource {
    ResourceName name = {};
    ResourceList<const char*> rows = {};  // 32 x 32 by convention
    ResourceList<PixelLegendEntry> legend = {};
};

// Cursors are monochrome. With an empty legend the rows use the standard symbols:
// 'X' black, '.' white, ' ' transparent, '~' inverted screen.
struct CursorResource {
    ResourceName name = {};
    int16_t hot_x = 0, hot_y = 0;
    ResourceList<const char*> rows = {};  // 32 x 32 by convention
    ResourceList<PixelLegendEntry> legend = {};
};

// ---- Strings -----------------------------------------------------------------------
struct StringResource {
    WORD id = 0;
    const char* text = nullptr;
};

// ---- The table of a module ---------------------------------------------------------
struct ResourceTable {
    ResourceList<MenuResource> menus = {};
    ResourceList<AcceleratorResource> accelerators = {};
    ResourceList<DialogResource> dialogs = {};
    ResourceList<BitmapResource> bitmaps = {};
    ResourceList<IconResource> icons = {};
    ResourceList<CursorResource> cursors = {};
    ResourceList<StringResource> strings = {};
};

// Defines the function through which the platform finds a module's table. Write it once
// per module, at namespace scope, naming a ResourceTable with static storage.
#define LUMIRA_MODULE_RESOURCES(table)                                                  \
    extern "C" __attribute__((visibility("default"))) const ResourceTable*             \
    LumiraModuleResources() {                                                          \
        return &(table);                                                               \
    }

// ---- Lookups for the platform's services -------------------------------------------
// Each finds the record of a module's resource by name (case ignored) or by number
// (MAKEINTRESOURCE); a string "#123" also names the number 123. They return null when the
// module or the resource does not exist. The records stay valid while the module is
// loaded. LoadMenu, LoadAccelerators, LoadCursor and the dialog manager build their
// objects from these records.
namespace platform {

const MenuResource* find_menu_resource(HINSTANCE module, LPCSTR name);
const AcceleratorResource* find_accelerator_resource(HINSTANCE module, LPCSTR name);
const DialogResource* find_dialog_resource(HINSTANCE module, LPCSTR name);
const BitmapResource* find_bitmap_resource(HINSTANCE module, LPCSTR name);
const IconResource* find_icon_resource(HINSTANCE module, LPCSTR name);
const CursorResource* find_cursor_resource(HINSTANCE module, LPCSTR name);
const StringResource* find_string_resource(HINSTANCE module, UINT id);

}  // namespace platform
