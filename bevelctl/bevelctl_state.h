// The library-wide values of the bevel controls: set once while the library starts
// and read by every BvlButton and BvlStatic window of every program that uses it.
//
// One copy serves all windows; the platform delivers one message at a time, so
// nothing here is locked.
#pragma once

#include "platform/windows.h"

namespace bevelctl {

// Glyph slots of hCheck and hRCheck.
enum GlyphIndex : int { glyph_unchecked = 0, glyph_pressed = 1, glyph_checked = 2 };

extern HINSTANCE hInst;
extern WNDPROC OldButtonProc;
extern WNDPROC OldStaticProc;
extern HBITMAP hRCheck[3];
extern HBITMAP hCheck[3];
extern int button_extra;
extern int static_extra;

// Press tracking shared by every BvlButton: lmbut is 1 while the left button,
// pressed on one of them, is held; ldi is the pressed look last drawn
// (-1 none yet, 0 released look, 1 pressed look).
extern int lmbut;
extern int ldi;

// Window words that the library appends behind the platform's own extra bytes.
inline int normal_face_word() { return button_extra - 2; }
inline int focused_face_word() { return button_extra - 4; }
inline int pressed_face_word() { return button_extra - 6; }
inline int static_bitmap_word() { return static_extra - 2; }

BOOL BvlButtonInit(HINSTANCE hinst);
int _WEP(int nParameter);

LRESULT BVLBUTTONWNDPROC(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
LRESULT BVLSTATICWNDPROC(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);

}  // namespace bevelctl
