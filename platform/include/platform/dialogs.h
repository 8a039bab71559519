// The dialog manager: dialogs built from templates (resources.h), the modal loop,
// keyboard navigation between controls, and the helpers that read and write the
// controls of a dialog by id.
//
// Template positions and sizes are dialog units: x units are a quarter of the dialog
// font's average character width, y units an eighth of its height. A modal dialog
// disables its owner, runs its own message loop and returns the value given to
// EndDialog after the message during which EndDialog was called; -1 when the dialog
// could not be made.
//
// A dialog procedure answers TRUE for what it handled and FALSE for the default
// behaviour (DefDlgProc): Tab / Shift+Tab over WS_TABSTOP controls, arrow keys within
// a WS_GROUP group, Enter for the default push button (IDOK when there is none),
// Escape and the close box for IDCANCEL, Alt + mnemonic. For WM_CTLCOLOR it answers
// the brush (0 for the default colours), for WM_INITDIALOG TRUE to have the focus put
// on the control in wParam.
#pragma once

#include "platform/dialog_ids.h"
#include "platform/messages.h"
#include "platform/types.h"

struct DialogResource;

// ---- Dialog styles (template style, beside the WS_ styles) -------------------------
#define DS_ABSALIGN 0x01L   // the position is in screen coordinates, not the owner's
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
#define DS_SETFONT 0x40L    // the template names the font of the dialog and its controls
#define DS_MODALFRAME 0x80L // the thick double frame of a modal dialog
#define DS_NOIDLEMSG 0x100L

// ---- Messages to the dialog --------------------------------------------------------
#define DM_GETDEFID (WM_USER + 0)  // answers MAKELONG(id, DC_HASDEFID), or 0
#define DM_SETDEFID (WM_USER + 1)  // wParam: the new default push button's id
#define DC_HASDEFID 0x534B

// The dialog window's own words, read and written with Get/SetWindowLongPtr.
// A private dialog class (a template's class_name) reserves DLGWINDOWEXTRA bytes
// and passes unhandled messages to DefDlgProc.
#define DWL_MSGRESULT 0                      // result of the message just handled
#define DWL_DLGPROC ((int)sizeof(LONG_PTR))  // the dialog procedure
#define DWL_USER ((int)(2 * sizeof(LONG_PTR)))
#define DLGWINDOWEXTRA ((int)(3 * sizeof(LONG_PTR)))

// The class of every dialog without a class of its own.
#define DIALOG_CLASS_NAME "#32770"

// ---- Making and ending dialogs --------------------------------------------------------
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                   LPARAM initParam);
int DialogBoxIndirect(HINSTANCE instance, const DialogResource* dialog, HWND owner,
                      DLGPROC proc);
int DialogBoxIndirectParam(HINSTANCE instance, const DialogResource* dialog, HWND owner,
                           DLGPROC proc, LPARAM initParam);

// Modeless: the dialog is made and answered through IsDialogMessage in the program's
// own loop; it is shown when its template has WS_VISIBLE.
HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                       LPARAM initParam);
HWND CreateDialogIndirect(HINSTANCE instance, const DialogResource* dialog, HWND owner,
                          DLGPROC proc);
HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogResource* dialog, HWND owner,
                               DLGPROC proc, LPARAM initParam);

// Ends a modal dialog once the current message has been handled; hides a modeless one
// (the program destroys it).
void EndDialog(HWND dialog, int result);

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Handles the dialog keys of `msg` when it is meant for `dialog` or one of its
// controls (and then dispatches it itself); FALSE when the message is not the dialog's.
BOOL IsDialogMessage(HWND dialog, LPMSG msg);

// ---- Dialog units --------------------------------------------------------------------
// The system font's base units: width in the low word, height in the high word.
LONG GetDialogBaseUnits(void);
// Converts a rectangle in the dialog's units into its client pixels.
void MapDialogRect(HWND dialog, LPRECT rect);

// ---- Controls by id --------------------------------------------------------------------
// Ids are compared as 16-bit values: -1 and 65535 name the same control.
HWND GetDlgItem(HWND dialog, int id);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
// Writes value in decimal, as a signed 16-bit number when isSigned.
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// Reads decimal digits with optional blanks around them and, when isSigned, a minus
// sign. Anything else, or a value outside 0..65535 (signed: -32768..32767), answers 0
// with *translated FALSE (translated may be null).
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);

void CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks `check` and unchecks every other button with an id from first to last.
void CheckRadioButton(HWND dialog, int firstId, int lastId, int check);

// The next (or previous) visible, enabled WS_TABSTOP control after `control`,
// wrapping around; `control` 0 starts at the ends.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) visible, enabled control of the WS_GROUP group of `control`,
// wrapping around within the group.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
