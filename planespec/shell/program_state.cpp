// The program-wide state of planespec and its reset to a fresh start.
#include <strings.h>

#include "planespec.h"
#include "spectrum_tools.h"
#include "statusbar.h"

namespace planespec {

program_globals program;
selectionstate selection;

void reset_program_state()
{
    program = program_globals{};
    selection = selectionstate{};
    reset_filter_memory();
    reset_build_image_memory();
    reset_statusbars();
    reset_spectrum_tools();
}

void show_wait_cursor()
{
    if (program.waitcursor) SetCursor(program.waitcursor);
}

void paint_dialog_background(HWND dialog)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(dialog, &ps);
    FillRect(hdc, &ps.rcPaint, program.dialogbrush);
    EndPaint(dialog, &ps);
}

namespace {

constexpr UINT WM_REPAINT_FIELDS = WM_USER + 100;

BOOL CALLBACK invalidate_if_field(HWND child, LPARAM)
{
    char name[16] = {};
    GetClassName(child, name, sizeof name);
    if (strcasecmp(name, "edit") == 0) InvalidateRect(child, nullptr, FALSE);
    return TRUE;
}

}  // namespace

void request_field_repaint(HWND dialog) { PostMessage(dialog, WM_REPAINT_FIELDS, 0, 0); }

bool repaint_fields_if_asked(HWND dialog, UINT message)
{
    if (message != WM_REPAINT_FIELDS) return false;
    EnumChildWindows(dialog, invalidate_if_field, 0);
    return true;
}

}  // namespace planespec
