// Kernel services: modules and run-time libraries, resources that become objects
// (bitmaps, icons, strings), the Windows and system directories, private-profile
// (initialisation) files, and the message box.
//
// Module handles (HINSTANCE, HMODULE) are 16-bit handles of the platform's module table.
// A library is opened by file name: "tools.dll" names the shared object tools.so
// or libtools.so, looked up beside the executable and then in the system directory.
#pragma once

#include "platform/dialog_ids.h"
#include "platform/types.h"

// ---- Modules and libraries ---------------------------------------------------------

// Results of LoadLibrary below 32 are errors:
#define LOADLIBRARY_OUT_OF_MEMORY 0
#define LOADLIBRARY_FILE_NOT_FOUND 2
#define LOADLIBRARY_PATH_NOT_FOUND 3
#define LOADLIBRARY_INVALID_FORMAT 11
#define LOADLIBRARY_INIT_FAILED 20  // the library's entry returned 0

// A name with no folder is searched beside the executable, then in the system directory
// (LUMIRA_SYSTEM_DIR); a name with a folder is opened where it says. A library already
// loaded only gains a reference; its entry runs once per process.
HINSTANCE LoadLibrary(LPCSTR lpLibFileName);
// Drops one reference; the last one runs the library's WEP and unloads it.
void FreeLibrary(HINSTANCE hLibModule);
// An exported function of a loaded library (by name; numbers give null), or null.
FARPROC GetProcAddress(HINSTANCE hModule, LPCSTR lpProcName);
// The handle of a loaded module by its name ("TOOLS", "tools.dll", any case);
// null names the program.
HMODULE GetModuleHandle(LPCSTR lpModuleName);
// The full path of a module's file; the length copied (without terminator).
int GetModuleFileName(HINSTANCE hModule, LPSTR lpFilename, int nSize);
// References held on a module (the program counts 1).
int GetModuleUsage(HINSTANCE hModule);

// What a library exports (extern "C") for the loader. LIBMAIN runs once when the library
// is first loaded, after its resources are registered; 0 makes the load fail. WEP runs
// when the last reference is freed (WEP_FREE_DLL) or at process end (WEP_SYSTEM_EXIT).
#define WEP_FREE_DLL 0
#define WEP_SYSTEM_EXIT 1
extern "C" int LIBMAIN(HINSTANCE hModule, WORD wDataSeg, WORD cbHeapSize, LPSTR lpszCmdLine);
extern "C" int WEP(int nParameter);
typedef int (*LIBMAINPROC)(HINSTANCE, WORD, WORD, LPSTR);
typedef int (*WEPPROC)(int);

// ---- Resources that become objects ---------------------------------------------------
// Menus, accelerators, cursors and dialogs are loaded by their own services (menus.h,
// user.h, dialogs.h) from the records of resources.h.

// A device-independent bitmap made from the module's picture, or 0.
HBITMAP LoadBitmap(HINSTANCE hInstance, LPCSTR lpBitmapName);
// The module's icon, or with a null instance one of the system icons below.
HICON LoadIcon(HINSTANCE hInstance, LPCSTR lpIconName);
// Copies string resource uID (truncated, always terminated); the length copied, 0 when
// there is no such string.
int LoadString(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int nBufferMax);

// Draws an icon with its top-left corner at x, y: transparent pixels leave the screen,
// inverted pixels invert it.
BOOL DrawIcon(HDC hdc, int x, int y, HICON hIcon);
// Icons from LoadIcon are shared and stay until the process ends; destroying one does
// nothing and answers TRUE.
BOOL DestroyIcon(HICON hIcon);

#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)

// ---- Directories ---------------------------------------------------------------------
// The Windows directory: LUMIRA_WINDOWS_DIR, else $XDG_CONFIG_HOME/lumira, else
// ~/.config/lumira; created on first use. The system directory: LUMIRA_SYSTEM_DIR, else
// the executable's folder. Both copy the path without a trailing separator and return
// its length; when the buffer is too small they copy nothing and return the size needed
// (terminator included); 0 on failure.
UINT GetWindowsDirectory(LPSTR lpBuffer, UINT uSize);
UINT GetSystemDirectory(LPSTR lpBuffer, UINT uSize);

// ---- Private-profile (initialisation) files ------------------------------------------
// Sections and keys are matched without regard to case. A bare file name lives in the
// Windows directory; a name with a folder is used as given.
//
// GetPrivateProfileString copies the value (or the default) into the buffer, truncated
// to nSize - 1 characters and always terminated, and returns the length copied. A null
// key lists the section's keys, each terminated, the list ending with a second NUL.
int GetPrivateProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                            LPSTR lpReturnedString, int nSize, LPCSTR lpFileName);
// The value read as a decimal integer (leading digits, optional sign; 0 when it has no
// digits), or the default when the key is absent.
UINT GetPrivateProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, int nDefault, LPCSTR lpFileName);
// Sets a key (a null value deletes it; a null key deletes the section). The file is
// rewritten whole and replaced only once the new one is complete. FALSE on failure.
// A file larger than PROFILE_LARGEST_FILE bytes reads as empty and is never rewritten.
BOOL WritePrivateProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString,
                               LPCSTR lpFileName);
#define PROFILE_LARGEST_FILE (4u << 20)

// The same on "win.ini" in the Windows directory.
int GetProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                     LPSTR lpReturnedString, int nSize);
UINT GetProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, int nDefault);
BOOL WriteProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString);

// ---- Message box ---------------------------------------------------------------------
// Buttons
#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
// Icons
#define MB_ICONHAND 0x0010
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONINFORMATION MB_ICONASTERISK
// Default button
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
// Modality
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000
#define MB_NOFOCUS 0x8000

#define MB_TYPEMASK 0x000F
#define MB_ICONMASK 0x00F0
#define MB_DEFMASK 0x0F00
#define MB_MODEMASK 0x3000
#define MB_MISCMASK 0xC000

// A modal box with the text (line breaks allowed), the caption ("Error" when null), an
// icon and buttons; owned by hWndOwner or by no window. Returns the IDOK ... IDNO of the
// button chosen (Escape gives IDCANCEL where there is a Cancel button, IDOK for MB_OK),
// or 0 when the box could not be made.
int MessageBox(HWND hWndOwner, LPCSTR lpText, LPCSTR lpCaption, UINT uType);
