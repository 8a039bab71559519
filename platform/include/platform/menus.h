// Menus and accelerator tables: menu bars and pop-up menus made in code or
// loaded from a module's menu resources, their item states, the pop-up a
// program tracks itself, the system menu, and the keyboard shortcuts that turn
// keystrokes into WM_COMMAND messages.
//
// Items are addressed by command id (MF_BYCOMMAND, searched through nested
// pop-ups too) or by position from 0 (MF_BYPOSITION). A pop-up item's id is the
// handle of its pop-up menu.
#pragma once

#include "platform/messages.h"
#include "platform/types.h"

// ---- Item flags ----------------------------------------------------------------
#define MF_INSERT 0x0000
#define MF_CHANGE 0x0080
#define MF_APPEND 0x0100
#define MF_DELETE 0x0200
#define MF_REMOVE 0x1000

#define MF_BYCOMMAND 0x0000
#define MF_BYPOSITION 0x0400

#define MF_SEPARATOR 0x0800

#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002

#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_USECHECKBITMAPS 0x0200

#define MF_STRING 0x0000
#define MF_BITMAP 0x0004
#define MF_OWNERDRAW 0x0100

#define MF_POPUP 0x0010
#define MF_MENUBARBREAK 0x0020
#define MF_MENUBREAK 0x0040

#define MF_UNHILITE 0x0000
#define MF_HILITE 0x0080

#define MF_SYSMENU 0x2000
#define MF_HELP 0x4000  // right-justified on the menu bar
#define MF_MOUSESELECT 0x8000

// ---- TrackPopupMenu flags --------------------------------------------------------
#define TPM_LEFTBUTTON 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_LEFTALIGN 0x0000
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008

// ---- Menus -----------------------------------------------------------------------
HMENU CreateMenu(void);
HMENU CreatePopupMenu(void);
// Destroys the menu and the pop-ups it holds.
BOOL DestroyMenu(HMENU hmenu);
// Builds a menu bar from the module's menu resource; 0 when there is none.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);

BOOL AppendMenu(HMENU hmenu, UINT flags, UINT id, LPCSTR text);
BOOL InsertMenu(HMENU hmenu, UINT position, UINT flags, UINT id, LPCSTR text);
BOOL ModifyMenu(HMENU hmenu, UINT position, UINT flags, UINT id, LPCSTR text);
// DeleteMenu destroys a removed pop-up; RemoveMenu leaves it to the caller.
BOOL DeleteMenu(HMENU hmenu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU hmenu, UINT position, UINT flags);

HMENU GetMenu(HWND hwnd);
// Gives a window its menu bar (0 removes it); the window's frame is recomputed.
BOOL SetMenu(HWND hwnd, HMENU hmenu);
void DrawMenuBar(HWND hwnd);
HMENU GetSubMenu(HMENU hmenu, int position);
int GetMenuItemCount(HMENU hmenu);
// The id at a position: 0xFFFF for a pop-up or a position that does not exist.
UINT GetMenuItemID(HMENU hmenu, int position);
// The MF_ state bits of an item (for a pop-up: the item count in the high byte),
// 0xFFFF (-1) when there is no such item.
UINT GetMenuState(HMENU hmenu, UINT id, UINT flags);
// Copies the item's text (bounded, always terminated); the length copied.
int GetMenuString(HMENU hmenu, UINT id, LPSTR buffer, int buffer_size, UINT flags);
// Both return the previous MF_ state of that kind, or -1 when there is no such item.
BOOL EnableMenuItem(HMENU hmenu, UINT id, UINT enable);
BOOL CheckMenuItem(HMENU hmenu, UINT id, UINT check);
BOOL HiliteMenuItem(HWND hwnd, HMENU hmenu, UINT id, UINT hilite);

// The window's system menu (a copy of the standard one on first use); `revert`
// throws a changed copy away and answers 0.
HMENU GetSystemMenu(HWND hwnd, BOOL revert);

// Shows a pop-up at the screen point and tracks it until the user chooses an
// item (WM_COMMAND to `owner`) or dismisses it.
BOOL TrackPopupMenu(HMENU hmenu, UINT flags, int x, int y, int reserved, HWND owner, LPCRECT ignore);

// ---- Accelerators (the entry flags FVIRTKEY ... FALT are in resources.h) ---------------
// The module's accelerator table; the same handle on every load of one table.
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
// When the message is a keystroke of the table, sends WM_COMMAND (id, lParam high
// word 1) to `hwnd` and answers TRUE; a keystroke whose command is a grayed or
// disabled item of the window's menu is taken but sends nothing.
int TranslateAccelerator(HWND hwnd, HACCEL table, LPMSG msg);
