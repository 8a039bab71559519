// Drawing of BvlButton: the face bitmaps of push buttons, the glyphs of check boxes
// and radio buttons, their focus rectangle, and the WM_PAINT of every kind.
#pragma once

#include "platform/windows.h"

namespace bevelctl {

// Face indexes of a push button (first argument of DrawCtrlBitMap).
enum FaceIndex : int { face_current = 0, face_normal = 1, face_focused = 2, face_pressed = 3 };

// Draws face or glyph `id` (an index, not the control id) of the control; with
// hdc 0 it takes a device context of its own.
void DrawCtrlBitMap(int id, HWND hWnd, HDC hdc);
// Inverts the dotted focus rectangle beside the glyph; a second call removes it.
void focus_border(HWND hWnd);
bool IsPointInWindow(POINT p, HWND hWnd);

void paint_button(HWND hWnd);

}  // namespace bevelctl
