// The multiple-document interface: a frame window holds an "mdiclient" window,
// which holds the document windows (MDI children) and keeps the list of them in
// the frame's window menu.
//
// The client is created with a CLIENTCREATESTRUCT as its creation data. A child
// is made by sending WM_MDICREATE with an MDICREATESTRUCT to the client; the
// child's WM_CREATE gets a CREATESTRUCT whose lpCreateParams points to that
// MDICREATESTRUCT (its lParam is the application's own value). The other WM_MDI*
// messages (messages.h) go to the client as well; WM_MDIACTIVATE reaches the
// children with wParam TRUE for the one activated, LOWORD(lParam) the activated
// and HIWORD(lParam) the deactivated child.
#pragma once

#include "platform/messages.h"
#include "platform/types.h"

struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu;  // the pop-up to which the document list is appended
    UINT idFirstChild;  // command id of the first document in that list
};
typedef CLIENTCREATESTRUCT* LPCLIENTCREATESTRUCT;

struct MDICREATESTRUCT {
    LPCSTR szClass;
    LPCSTR szTitle;
    HINSTANCE hOwner;
    int16_t x;  // CW_USEDEFAULT: the client chooses
    int16_t y;
    int16_t cx;  // CW_USEDEFAULT: the client chooses
    int16_t cy;
    DWORD style;
    LPARAM lParam;  // the application's value, handed to the child's WM_CREATE
};
typedef MDICREATESTRUCT* LPMDICREATESTRUCT;

// WM_MDITILE options.
#define MDITILE_VERTICAL 0x0000
#define MDITILE_HORIZONTAL 0x0001
#define MDITILE_SKIPDISABLED 0x0002

// The frame's default: window-menu commands and the maximised child's system
// commands go to the client's children, WM_SIZE fits the client to the frame's
// client area, the rest goes to DefWindowProc.
LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam);
// The document's default: activation, minimise / maximise / restore / close
// through the client, the frame title of a maximised child, then DefWindowProc.
LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
// Ctrl+F4 closes the active document, Ctrl+F6 (Ctrl+Tab) activates the next and
// Alt+- opens its system menu; TRUE when the message was taken.
BOOL TranslateMDISysAccel(HWND client, LPMSG msg);
