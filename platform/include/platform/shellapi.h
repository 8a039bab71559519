// Files dropped on a program's window from the desktop's file manager.
//
// A window that calls DragAcceptFiles(hwnd, TRUE) receives WM_DROPFILES with a drop
// handle in wParam when the user drops files on the host window; DragQueryFile
// answers the count (index 0xFFFF) or copies one name, and DragFinish frees the
// handle.
#pragma once

#include "platform/types.h"

typedef HANDLE HDROP;

void DragAcceptFiles(HWND hwnd, BOOL accept);
// Index 0xFFFF: the number of files. Otherwise copies file `index` (at most size - 1
// characters and the terminating zero) and answers its length; with a null buffer
// answers the length only. 0 for a stale handle or an index beyond the count.
UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size);
void DragFinish(HDROP drop);
