// The menu bar of a top-level window: its rows for a given width, drawing it
// in the window's non-client area, and redrawing it after a change. Also the
// measuring and drawing of pop-up menus, which share the font and the item look.
#pragma once

#include "gdi/region.h"
#include "platform/types.h"
#include "user/menu_layout.h"

namespace platform::user {

HFONT menu_font();

// Bar-relative item rectangles of `hmenu` across `width` pixels.
MenuBarLayout bar_layout(HMENU hmenu, int width);
int bar_height(HMENU hmenu, int width);

// Draws the bar into the window DC `dc` at `bar` (window coordinates).
void paint_menu_bar(HWND hwnd, HDC dc, const gdi::Rect& bar, int highlight);
// DrawMenuBar: recomputes the frame when the bar's height changed, else redraws it.
void refresh_bar(HWND hwnd);
// Shows one bar item selected (-1: none) and redraws the bar.
void highlight_bar_item(HWND hwnd, int index);

// The bar strip of a window in window coordinates (empty without a menu bar).
gdi::Rect bar_rect(HWND hwnd);

// Pop-up menus: item rectangles relative to the pop-up's corner, and drawing.
PopupLayout popup_layout(HMENU hmenu);
void paint_popup(HDC dc, HMENU hmenu, const PopupLayout& layout, int highlight);

}  // namespace platform::user
