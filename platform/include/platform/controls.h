// The standard controls: "button", "static", "edit", "listbox", "combobox" and
// "scrollbar" — their styles, the messages they answer and the notifications they
// send to their parent.
//
// Notifications arrive as WM_COMMAND in the 16-bit layout: wParam is the control's
// id, LOWORD(lParam) its window handle and HIWORD(lParam) the notification code.
// A scroll bar control reports with WM_HSCROLL / WM_VSCROLL instead (scrollbars.h).
//
// Window extra bytes, so that a subclass can append its own words after them
// (read cbWndExtra with GetClassInfo and add yours):
//   "button"  4 bytes: word 0 the state word (below), word 2 the font (HFONT).
//   "static"  4 bytes: word 0 the font (HFONT), word 2 the icon of an SS_ICON static.
//   "edit", "listbox", "combobox": one host pointer (their own record); a subclass
//   of these appends after sizeof(LONG_PTR). "scrollbar": none.
//
// Button state word (GetWindowWord(button, 0)):
//   bits 0-1  check state: 0 unchecked, 1 checked, 2 indeterminate (3-state kinds)
//   bit 2     pushed: set and cleared only by the button's own BM_SETSTATE handling
//   bit 3     the button has the focus
//   bits 4-7  the button's own press tracking; do not write them
// A press (mouse or space bar) ends in a click (auto check or radio change and
// BN_CLICKED) only when the pushed bit is set at the release. A subclass that answers
// BM_SETSTATE itself therefore never gets a click from the base behaviour.
#pragma once

#include "platform/messages.h"
#include "platform/types.h"

// ---- Buttons ---------------------------------------------------------------------
#define BS_PUSHBUTTON 0x00L
#define BS_DEFPUSHBUTTON 0x01L
#define BS_CHECKBOX 0x02L
#define BS_AUTOCHECKBOX 0x03L
#define BS_RADIOBUTTON 0x04L
#define BS_3STATE 0x05L
#define BS_AUTO3STATE 0x06L
#define BS_GROUPBOX 0x07L
#define BS_USERBUTTON 0x08L
#define BS_AUTORADIOBUTTON 0x09L
#define BS_OWNERDRAW 0x0BL
#define BS_TYPEMASK 0x0FL
#define BS_LEFTTEXT 0x20L  // check box or radio glyph on the right of its text

#define BM_GETCHECK (WM_USER + 0)
#define BM_SETCHECK (WM_USER + 1)  // wParam: 0, 1 or 2
#define BM_GETSTATE (WM_USER + 2)  // answers the check, pushed and focus bits
#define BM_SETSTATE (WM_USER + 3)  // wParam: pushed or not
#define BM_SETSTYLE (WM_USER + 4)  // wParam: BS_* kind; LOWORD(lParam): redraw

#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008

#define BN_CLICKED 0
#define BN_PAINT 1
#define BN_HILITE 2
#define BN_UNHILITE 3
#define BN_DISABLE 4
#define BN_DOUBLECLICKED 5

// ---- Statics ----------------------------------------------------------------------
#define SS_LEFT 0x00L      // word-wrapped lines, left-aligned
#define SS_CENTER 0x01L
#define SS_RIGHT 0x02L
#define SS_ICON 0x03L      // the text names an icon of the window's module
#define SS_BLACKRECT 0x04L
#define SS_GRAYRECT 0x05L
#define SS_WHITERECT 0x06L
#define SS_BLACKFRAME 0x07L
#define SS_GRAYFRAME 0x08L
#define SS_WHITEFRAME 0x09L
#define SS_USERITEM 0x0AL
#define SS_SIMPLE 0x0BL           // one line, left, no background fill beyond the text
#define SS_LEFTNOWORDWRAP 0x0CL   // lines as written, cut at the right edge
#define SS_TYPEMASK 0x0FL
#define SS_NOPREFIX 0x80L         // '&' is shown, not taken as a mnemonic

#define STM_SETICON (WM_USER + 0)  // wParam: HICON; answers the previous one
#define STM_GETICON (WM_USER + 1)

// ---- Edit fields ------------------------------------------------------------------
#define ES_LEFT 0x0000L
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_UPPERCASE 0x0008L
#define ES_LOWERCASE 0x0010L
#define ES_PASSWORD 0x0020L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L  // without it, text stops at the right edge
#define ES_NOHIDESEL 0x0100L
#define ES_OEMCONVERT 0x0400L
#define ES_READONLY 0x0800L
#define ES_WANTRETURN 0x1000L
#define ES_NUMBER 0x2000L       // only the digits 0-9 can be typed

#define EM_GETSEL (WM_USER + 0)         // answers MAKELONG(start, end)
#define EM_SETSEL (WM_USER + 1)         // lParam: MAKELONG(start, end); end -1: to the end
#define EM_GETRECT (WM_USER + 2)
#define EM_SETRECT (WM_USER + 3)
#define EM_SETRECTNP (WM_USER + 4)
#define EM_SCROLL (WM_USER + 5)
#define EM_LINESCROLL (WM_USER + 6)
#define EM_GETMODIFY (WM_USER + 8)
#define EM_SETMODIFY (WM_USER + 9)
#define EM_GETLINECOUNT (WM_USER + 10)
#define EM_LINEINDEX (WM_USER + 11)
#define EM_LINELENGTH (WM_USER + 17)
#define EM_REPLACESEL (WM_USER + 18)    // lParam: const char*
#define EM_GETLINE (WM_USER + 20)       // wParam: line; lParam: buffer whose first WORD is its size
#define EM_LIMITTEXT (WM_USER + 21)     // wParam: most characters; 0: no limit (65 535)
#define EM_CANUNDO (WM_USER + 22)
#define EM_UNDO (WM_USER + 23)
#define EM_LINEFROMCHAR (WM_USER + 25)
#define EM_SETPASSWORDCHAR (WM_USER + 28)
#define EM_EMPTYUNDOBUFFER (WM_USER + 29)
#define EM_GETFIRSTVISIBLELINE (WM_USER + 30)
#define EM_SETREADONLY (WM_USER + 31)   // wParam: read-only or not
#define EM_GETPASSWORDCHAR (WM_USER + 34)

#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300   // after the field shows its new text
#define EN_UPDATE 0x0400   // before the field shows its new text
#define EN_ERRSPACE 0x0500
#define EN_MAXTEXT 0x0501  // typing refused: limit reached or no room without ES_AUTOHSCROLL
#define EN_HSCROLL 0x0601
#define EN_VSCROLL 0x0602

// ---- List boxes -------------------------------------------------------------------
#define LBS_NOTIFY 0x0001L   // LBN_SELCHANGE and LBN_DBLCLK reach the parent
#define LBS_SORT 0x0002L     // strings are kept in alphabetical order, case ignored
#define LBS_NOREDRAW 0x0004L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_OWNERDRAWFIXED 0x0010L
#define LBS_OWNERDRAWVARIABLE 0x0020L
#define LBS_HASSTRINGS 0x0040L
#define LBS_USETABSTOPS 0x0080L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_MULTICOLUMN 0x0200L
#define LBS_WANTKEYBOARDINPUT 0x0400L
#define LBS_EXTENDEDSEL 0x0800L
#define LBS_DISABLENOSCROLL 0x1000L
#define LBS_STANDARD (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)

#define LB_OKAY 0
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)

#define LB_ADDSTRING (WM_USER + 1)      // lParam: text; answers its index
#define LB_INSERTSTRING (WM_USER + 2)   // wParam: index, -1 at the end; lParam: text
#define LB_DELETESTRING (WM_USER + 3)   // answers the count left
#define LB_RESETCONTENT (WM_USER + 5)
#define LB_SETSEL (WM_USER + 6)
#define LB_SETCURSEL (WM_USER + 7)      // wParam: index, -1 for none
#define LB_GETSEL (WM_USER + 8)
#define LB_GETCURSEL (WM_USER + 9)
#define LB_GETTEXT (WM_USER + 10)       // lParam: buffer of LB_GETTEXTLEN + 1 characters
#define LB_GETTEXTLEN (WM_USER + 11)
#define LB_GETCOUNT (WM_USER + 12)
#define LB_SELECTSTRING (WM_USER + 13)  // wParam: start after; lParam: prefix
#define LB_DIR (WM_USER + 14)           // wParam: DDL_* attributes; lParam: pattern
#define LB_GETTOPINDEX (WM_USER + 15)
#define LB_FINDSTRING (WM_USER + 16)    // wParam: start after (-1: from the top); lParam: prefix
#define LB_GETSELCOUNT (WM_USER + 17)
#define LB_GETSELITEMS (WM_USER + 18)
#define LB_SETTABSTOPS (WM_USER + 19)
#define LB_GETHORIZONTALEXTENT (WM_USER + 20)
#define LB_SETHORIZONTALEXTENT (WM_USER + 21)
#define LB_SETCOLUMNWIDTH (WM_USER + 22)
#define LB_SETTOPINDEX (WM_USER + 24)
#define LB_GETITEMRECT (WM_USER + 25)   // lParam: RECT*
#define LB_GETITEMDATA (WM_USER + 26)
#define LB_SETITEMDATA (WM_USER + 27)
#define LB_SELITEMRANGE (WM_USER + 28)
#define LB_SETCARETINDEX (WM_USER + 31)
#define LB_GETCARETINDEX (WM_USER + 32)
#define LB_SETITEMHEIGHT (WM_USER + 33)
#define LB_GETITEMHEIGHT (WM_USER + 34)
#define LB_FINDSTRINGEXACT (WM_USER + 35)

#define LBN_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

// Attributes of LB_DIR / CB_DIR: which entries of a folder are listed.
#define DDL_READWRITE 0x0000
#define DDL_READONLY 0x0001
#define DDL_HIDDEN 0x0002
#define DDL_SYSTEM 0x0004
#define DDL_DIRECTORY 0x0010  // sub-folders, shown as [name]
#define DDL_ARCHIVE 0x0020
#define DDL_DRIVES 0x4000
#define DDL_EXCLUSIVE 0x8000  // only the kinds named, no plain files

// ---- Combo boxes ------------------------------------------------------------------
#define CBS_SIMPLE 0x0001L        // edit field over an always shown list
#define CBS_DROPDOWN 0x0002L      // edit field and a list that drops down
#define CBS_DROPDOWNLIST 0x0003L  // a field showing the selection and a drop-down list
#define CBS_OWNERDRAWFIXED 0x0010L
#define CBS_OWNERDRAWVARIABLE 0x0020L
#define CBS_AUTOHSCROLL 0x0040L
#define CBS_OEMCONVERT 0x0080L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L
#define CBS_NOINTEGRALHEIGHT 0x0400L
#define CBS_DISABLENOSCROLL 0x0800L

#define CB_OKAY 0
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)

#define CB_GETEDITSEL (WM_USER + 0)
#define CB_LIMITTEXT (WM_USER + 1)
#define CB_SETEDITSEL (WM_USER + 2)     // lParam: MAKELONG(start, end)
#define CB_ADDSTRING (WM_USER + 3)
#define CB_DELETESTRING (WM_USER + 4)
#define CB_DIR (WM_USER + 5)
#define CB_GETCOUNT (WM_USER + 6)
#define CB_GETCURSEL (WM_USER + 7)
#define CB_GETLBTEXT (WM_USER + 8)
#define CB_GETLBTEXTLEN (WM_USER + 9)
#define CB_INSERTSTRING (WM_USER + 10)
#define CB_RESETCONTENT (WM_USER + 11)  // empties the list and the field
#define CB_FINDSTRING (WM_USER + 12)
#define CB_SELECTSTRING (WM_USER + 13)
#define CB_SETCURSEL (WM_USER + 14)
#define CB_SHOWDROPDOWN (WM_USER + 15)  // wParam: shown or not
#define CB_GETITEMDATA (WM_USER + 16)
#define CB_SETITEMDATA (WM_USER + 17)
#define CB_GETDROPPEDCONTROLRECT (WM_USER + 18)
#define CB_SETITEMHEIGHT (WM_USER + 19)
#define CB_GETITEMHEIGHT (WM_USER + 20)
#define CB_SETEXTENDEDUI (WM_USER + 21)
#define CB_GETEXTENDEDUI (WM_USER + 22)
#define CB_GETDROPPEDSTATE (WM_USER + 23)
#define CB_FINDSTRINGEXACT (WM_USER + 24)

#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1   // sent before the field shows the newly chosen entry
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5  // the user changed the field's text (after it is shown)
#define CBN_EDITUPDATE 6  // the user changed the field's text (before it is shown)
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10

// ---- Scroll bar controls ----------------------------------------------------------
#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L
#define SBS_TOPALIGN 0x0002L
#define SBS_LEFTALIGN 0x0002L
#define SBS_BOTTOMALIGN 0x0004L
#define SBS_RIGHTALIGN 0x0004L
#define SBS_SIZEBOXTOPLEFTALIGN 0x0002L
#define SBS_SIZEBOXBOTTOMRIGHTALIGN 0x0004L
#define SBS_SIZEBOX 0x0008L

// The same as SetScrollPos / GetScrollPos / SetScrollRange / GetScrollRange /
// EnableScrollBar with SB_CTL, as messages to the control.
#define SBM_SETPOS (WM_USER + 0x60)          // wParam: position; lParam: redraw; answers the old
#define SBM_GETPOS (WM_USER + 0x61)
#define SBM_SETRANGE (WM_USER + 0x62)        // lParam: MAKELONG(min, max); wParam: redraw
#define SBM_GETRANGE (WM_USER + 0x63)        // answers MAKELONG(min, max)
#define SBM_ENABLE_ARROWS (WM_USER + 0x64)   // wParam: ESB_*
