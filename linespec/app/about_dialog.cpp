// about_dialog_proc: dialog 300, its title in a font of its own on the program's
// checkered background.
#include "dialogs.h"
#include "linespec/resource_ids.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "program_state.h"

namespace linespec {

// Answers dialog messages: it sets the title on initialisation, fills the invalid rectangle on
// painting, and ends with 1 for the OK button or 0 when closed. Painting without a background
// brush still runs BeginPaint and EndPaint, because a region left invalid would bring WM_PAINT
// back endlessly.
BOOL about_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemText(dialog, ID_ABOUT_TITLE, "[Times,24,200]1D Fast Fourier Transform");
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(dialog, &ps);
        if (program().background_brush) FillRect(dc, &ps.rcPaint, program().background_brush);
        EndPaint(dialog, &ps);
        return TRUE;
    }
    case WM_COMMAND:
        if (wParam == ID_ABOUT_OK) {
            EndDialog(dialog, 1);
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE: EndDialog(dialog, 0); return TRUE;
    default: return FALSE;
    }
}

}  // namespace linespec
