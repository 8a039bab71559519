// Message filter hooks: a program sees each message that a modal loop of the
// platform (a dialog box) is about to handle, before the dialog keys are looked
// at, and may take it. This is how a dialog program gives its dialog keyboard
// shortcuts of its own.
#pragma once

#include "platform/types.h"

typedef HANDLE HHOOK;
// code: the MSGF_ value of the loop; lParam: the LPMSG. A non-zero answer takes the message.
typedef LRESULT (*HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);

#define WH_MSGFILTER (-1)
#define MSGF_DIALOGBOX 0

// Installs the hook in front of those already there; 0 for a kind other than
// WH_MSGFILTER. Instance and task are not used.
HHOOK SetWindowsHookEx(int kind, HOOKPROC proc, HINSTANCE instance, HTASK task);
BOOL UnhookWindowsHookEx(HHOOK hook);
// Hands the message on to the hook after `hook`; 0 when there is none.
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
