// Window message numbers and the constants carried in their parameters.
//
// The numbers are the classic ones, so that a program's switch on the message
// works unchanged. Parameter layouts follow the 16-bit system: WPARAM is 16 bits,
// LPARAM carries two 16-bit words (LOWORD / HIWORD) or, on this host, a pointer.
// Constants that belong to one family of controls (BM_, EM_, LB_, CB_, ...) live
// with the controls; the window-side ones are here.
#pragma once

#include "platform/types.h"

// ---- Window life, geometry and state ---------------------------------------
#define WM_NULL 0x0000
#define WM_CREATE 0x0001           // lParam: CREATESTRUCT*; answer -1 to refuse
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003             // lParam: client origin in parent (x, y)
#define WM_SIZE 0x0005             // wParam: SIZE_*; lParam: client (cx, cy)
#define WM_ACTIVATE 0x0006         // wParam: WA_*; lParam: (other window, minimised)
#define WM_SETFOCUS 0x0007         // wParam: window that lost the focus
#define WM_KILLFOCUS 0x0008        // wParam: window that gets the focus
#define WM_ENABLE 0x000A           // wParam: enabled
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C          // lParam: const char*
#define WM_GETTEXT 0x000D          // wParam: buffer size; lParam: char*
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
#define WM_QUIT 0x0012             // wParam: exit code
#define WM_QUERYOPEN 0x0013
#define WM_ERASEBKGND 0x0014       // wParam: HDC; answer nonzero when erased
#define WM_SYSCOLORCHANGE 0x0015
#define WM_ENDSESSION 0x0016
#define WM_SYSTEMERROR 0x0017
#define WM_SHOWWINDOW 0x0018       // wParam: shown; lParam: SW_PARENT* / SW_OTHER* or 0
#define WM_CTLCOLOR 0x0019         // wParam: HDC; lParam: (control, CTLCOLOR_*); answer HBRUSH
#define WM_WININICHANGE 0x001A
#define WM_DEVMODECHANGE 0x001B
#define WM_ACTIVATEAPP 0x001C      // wParam: active
#define WM_FONTCHANGE 0x001D
#define WM_TIMECHANGE 0x001E
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020        // wParam: window under the mouse; lParam: (hit code, mouse message)
#define WM_MOUSEACTIVATE 0x0021    // wParam: top-level window; lParam: (hit code, mouse message); answer MA_*
#define WM_CHILDACTIVATE 0x0022
#define WM_QUEUESYNC 0x0023
#define WM_GETMINMAXINFO 0x0024    // lParam: MINMAXINFO*
#define WM_PAINTICON 0x0026
#define WM_ICONERASEBKGND 0x0027
#define WM_NEXTDLGCTL 0x0028
#define WM_SPOOLERSTATUS 0x002A
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_DELETEITEM 0x002D
#define WM_VKEYTOITEM 0x002E
#define WM_CHARTOITEM 0x002F
#define WM_SETFONT 0x0030          // wParam: HFONT; lParam: redraw
#define WM_GETFONT 0x0031
#define WM_QUERYDRAGICON 0x0037
#define WM_COMPAREITEM 0x0039
#define WM_COMPACTING 0x0041
#define WM_COMMNOTIFY 0x0044
#define WM_WINDOWPOSCHANGING 0x0046 // lParam: WINDOWPOS*
#define WM_WINDOWPOSCHANGED 0x0047  // lParam: WINDOWPOS*
#define WM_POWER 0x0048

// ---- Non-client area --------------------------------------------------------
#define WM_NCCREATE 0x0081         // lParam: CREATESTRUCT*; answer 0 to refuse
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083       // lParam: RECT* window rectangle in, client rectangle out
#define WM_NCHITTEST 0x0084        // lParam: screen point; answer HT*
#define WM_NCPAINT 0x0085          // wParam: HRGN to paint, or 1 for all
#define WM_NCACTIVATE 0x0086       // wParam: active
#define WM_GETDLGCODE 0x0087       // answer DLGC_*
#define WM_NCMOUSEMOVE 0x00A0      // wParam: hit code; lParam: screen point
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONUP 0x00A5
#define WM_NCRBUTTONDBLCLK 0x00A6
#define WM_NCMBUTTONDOWN 0x00A7
#define WM_NCMBUTTONUP 0x00A8
#define WM_NCMBUTTONDBLCLK 0x00A9

// ---- Keyboard ---------------------------------------------------------------
// lParam of key messages: repeat count (bits 0-15), scan code (16-23), extended
// key (24), Alt held (29), previous state down (30), being released (31).
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100          // wParam: VK_*
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102             // wParam: character
#define WM_DEADCHAR 0x0103
#define WM_SYSKEYDOWN 0x0104       // keys with Alt held, and F10
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_SYSDEADCHAR 0x0107
#define WM_KEYLAST 0x0108

// ---- Dialogs, commands, menus, timers, scrolling ------------------------------
#define WM_INITDIALOG 0x0110       // wParam: control to get the focus; lParam: init data
#define WM_COMMAND 0x0111          // wParam: id; lParam: (control, notification code)
#define WM_SYSCOMMAND 0x0112       // wParam: SC_*; lParam: screen point of a mouse command
#define WM_TIMER 0x0113            // wParam: timer id; lParam: TIMERPROC or 0
#define WM_HSCROLL 0x0114          // wParam: SB_* code; lParam: (thumb position, scroll bar control)
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116         // wParam: HMENU
#define WM_INITMENUPOPUP 0x0117    // wParam: HMENU; lParam: (index, is system menu)
#define WM_SYSTIMER 0x0118
#define WM_MENUSELECT 0x011F       // wParam: item; lParam: (flags, menu)
#define WM_MENUCHAR 0x0120
#define WM_ENTERIDLE 0x0121        // wParam: MSGF_*; lParam: window of the modal loop

// ---- Mouse ------------------------------------------------------------------
// lParam of client mouse messages: client point (x, y), each 16-bit signed;
// wParam: MK_* buttons and keys held.
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSELAST 0x0209
// The wheel, for the window under the pointer (or the capture). wParam: the turn
// as a signed 16-bit count of WHEEL_DELTA units, positive away from the user;
// lParam: screen point. Keys held: GetKeyState. DefWindowProc scrolls a window
// with a shown scroll bar (three SB_LINEUP / SB_LINEDOWN a notch; Shift: the
// horizontal bar) and hands the rest to the parent.
#define WM_MOUSEWHEEL 0x020A
#define WHEEL_DELTA 120

#define WM_PARENTNOTIFY 0x0210     // wParam: WM_CREATE / WM_DESTROY / button message
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212

// ---- Multiple-document interface ---------------------------------------------
#define WM_MDICREATE 0x0220        // lParam: MDICREATESTRUCT*; answer the child
#define WM_MDIDESTROY 0x0221       // wParam: child
#define WM_MDIACTIVATE 0x0222      // to client: wParam child; to child: (activated, (activating, deactivating))
#define WM_MDIRESTORE 0x0223
#define WM_MDINEXT 0x0224
#define WM_MDIMAXIMIZE 0x0225
#define WM_MDITILE 0x0226          // wParam: MDITILE_*
#define WM_MDICASCADE 0x0227
#define WM_MDIICONARRANGE 0x0228
#define WM_MDIGETACTIVE 0x0229     // answer (active child, is maximised)
#define WM_MDISETMENU 0x0230
#define WM_ENTERSIZEMOVE 0x0231
#define WM_EXITSIZEMOVE 0x0232
#define WM_DROPFILES 0x0233

// ---- Clipboard and palette ----------------------------------------------------
#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
#define WM_RENDERFORMAT 0x0305
#define WM_RENDERALLFORMATS 0x0306
#define WM_DESTROYCLIPBOARD 0x0307
#define WM_DRAWCLIPBOARD 0x0308
#define WM_PAINTCLIPBOARD 0x0309
#define WM_VSCROLLCLIPBOARD 0x030A
#define WM_SIZECLIPBOARD 0x030B
#define WM_ASKCBFORMATNAME 0x030C
#define WM_CHANGECBCHAIN 0x030D
#define WM_HSCROLLCLIPBOARD 0x030E
#define WM_QUERYNEWPALETTE 0x030F  // answer nonzero when the palette changed
#define WM_PALETTEISCHANGING 0x0310
#define WM_PALETTECHANGED 0x0311   // wParam: window that changed it

#define WM_PENWINFIRST 0x0380
#define WM_PENWINLAST 0x038F
#define WM_COALESCE_FIRST 0x0390
#define WM_COALESCE_LAST 0x039F
#define WM_DDE_FIRST 0x03E0
#define WM_DDE_LAST 0x03E8

// Programs and controls number their own messages from here.
#define WM_USER 0x0400

// ---- WM_SIZE codes ------------------------------------------------------------
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define SIZE_MAXSHOW 3
#define SIZE_MAXHIDE 4
#define SIZENORMAL SIZE_RESTORED
#define SIZEICONIC SIZE_MINIMIZED
#define SIZEFULLSCREEN SIZE_MAXIMIZED
#define SIZEZOOMSHOW SIZE_MAXSHOW
#define SIZEZOOMHIDE SIZE_MAXHIDE

// ---- WM_ACTIVATE states ---------------------------------------------------------
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

// ---- WM_MOUSEACTIVATE answers ---------------------------------------------------
#define MA_ACTIVATE 1
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4

// ---- WM_SHOWWINDOW reasons (lParam) --------------------------------------------
#define SW_PARENTCLOSING 1
#define SW_OTHERZOOM 2
#define SW_PARENTOPENING 3
#define SW_OTHERUNZOOM 4

// ---- WM_CTLCOLOR control kinds (high word of lParam) ----------------------------
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6
#define CTLCOLOR_MAX 8

// ---- WM_HSCROLL / WM_VSCROLL codes ----------------------------------------------
#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8

// ---- WM_SYSCOMMAND commands (the low four bits are the system's own) --------------
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_NEXTWINDOW 0xF040
#define SC_PREVWINDOW 0xF050
#define SC_CLOSE 0xF060
#define SC_VSCROLL 0xF070
#define SC_HSCROLL 0xF080
#define SC_MOUSEMENU 0xF090
#define SC_KEYMENU 0xF100          // lParam: the character typed with Alt, or 0
#define SC_ARRANGE 0xF110
#define SC_RESTORE 0xF120
#define SC_TASKLIST 0xF130
#define SC_SCREENSAVE 0xF140
#define SC_HOTKEY 0xF150
#define SC_ICON SC_MINIMIZE
#define SC_ZOOM SC_MAXIMIZE

// ---- WM_GETDLGCODE answers --------------------------------------------------------
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

// ---- WM_ENTERIDLE sources -----------------------------------------------------------
#define MSGF_DIALOGBOX 0
#define MSGF_MESSAGEBOX 1
#define MSGF_MENU 2
#define MSGF_MOVE 3
#define MSGF_SIZE 4
#define MSGF_SCROLLBAR 5
#define MSGF_NEXTWINDOW 6
#define MSGF_MAINLOOP 8
#define MSGF_USER 4096

// ---- PeekMessage options -------------------------------------------------------------
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002
