// Small drawing pieces shared by frames, scroll bars and menus: filled and
// framed rectangles in system colours, raised and pressed 3-D faces, arrow
// triangles, and item labels with their mnemonic underlined.
#pragma once

#include "gdi/region.h"
#include "platform/types.h"
#include "user/menu_text.h"

namespace platform::user {

using gdi::Rect;

void fill(HDC dc, const Rect& r, int sys_colour);
void fill_rgb(HDC dc, const Rect& r, COLORREF colour);
void frame(HDC dc, const Rect& r, int sys_colour);  // one pixel inside r
void hline(HDC dc, int x0, int x1, int y, int sys_colour);
void vline(HDC dc, int x, int y0, int y1, int sys_colour);

// A grey button face inside r: white top-left, dark grey bottom-right edges
// (two pixels when the face is large enough), flat and shifted when pressed.
void button_face(HDC dc, const Rect& r, bool pressed);

enum class Direction { up, down, left, right };
// A filled black triangle centred in r, `size` pixels from base to tip.
void arrow(HDC dc, const Rect& r, Direction d, int size, int sys_colour, int shift = 0);

// Text in the DC's current font at (x, y) with the mnemonic underlined; answers
// its width.
int label(HDC dc, int x, int y, const user::ItemText& text, COLORREF colour);
int text_width(HDC dc, const char* text, int length);
int font_height(HDC dc);

}  // namespace platform::user
