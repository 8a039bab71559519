// The program-wide state of planespec and its reset to a fresh start.

#include "planespec.h"
#include "fourier_tools.h"
#include "statusbar.h"

namespace planespec {

// Holds the two objects the shell's files share and puts them, with the values other modules
// remember, back to a fresh start; small helpers for dialogs sit beside them.
program_globals program;
selectionstate selection;

void reset_program_state()
{
    // Overwrites the handles only; the windows, brushes and palettes behind them are not destroyed
    // here.
    program = program_globals{};
    selection = selectionstate{};
    reset_filter_memory();
    reset_build_image_memory();
    reset_statusbars();
    reset_fourier_tools();
}

void show_wait_cursor()
{
    if (program.waitcursor) SetCursor(program.waitcursor);
}

void paint_dialog_background(HWND dialog)
{
    // BeginPaint also validates the update area; without it Windows would keep sending WM_PAINT.
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(dialog, &ps);
    FillRect(hdc, &ps.rcPaint, program.dialogbrush);
    EndPaint(dialog, &ps);
}

bool answer_common_dialog_message(HWND dialog, UINT message)
{
    switch (message) {
    case WM_PAINT:
        paint_dialog_background(dialog);
        return true;
    case WM_CLOSE:
        EndDialog(dialog, 0);
        return true;
    default:
        return false;
    }
}

}  // namespace planespec
