// main_dialog_proc: the messages of dialog 500, then the commands by id. Every
// command first asks a running animation to stop, the panels' repaint notices too.
#include <string>

#include "animation.h"
#include "dialogs.h"
#include "equation_list.h"
#include "export_commands.h"
#include "inputs.h"
#include "linespec/resource_ids.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "plots.h"
#include "pointer_readout.h"
#include "program_state.h"
#include "settings_file.h"
#include "settings_format.h"
#include "system_menu.h"

namespace linespec {

namespace {

// Runs the main window: main_dialog_proc hands each message to a small handler, and the handlers
// share program() and animation(). A change of equation goes through validate_inputs, build_signal
// and invalidate_plots in that order; nothing is drawn at that point. The invalidated panels
// report back as commands with their own ids, and these lead to the redraw functions. TRUE from
// the procedure means the message is dealt with, FALSE leaves it to the default handling.
void invalidate_plots(HWND dialog)
{
    InvalidateRect(GetDlgItem(dialog, ID_SIGNAL_PANEL), nullptr, FALSE);
    InvalidateRect(GetDlgItem(dialog, ID_SPECTRUM_PANEL), nullptr, FALSE);
}

// With a count of 0 nothing has been sampled yet and the panel is left alone. The readout is told
// after the drawing, when the new plot is on the screen.
void redraw_signal_plot(HWND dialog)
{
    if (program().signal_array.count == 0) return;
    draw_plot(program().signal_array, dialog, ID_SIGNAL_PANEL, 1);
    readout_panel_redrawn(dialog, ID_SIGNAL_PANEL);
}

void redraw_spectrum_plot(HWND dialog)
{
    if (program().spectrum_array.count == 0) return;
    draw_plot(program().spectrum_array, dialog, ID_SPECTRUM_PANEL, 1);
    readout_panel_redrawn(dialog, ID_SPECTRUM_PANEL);
}

void make_background_brush()
{
    program_state& p = program();
    HBITMAP pattern = LoadBitmap(p.instance, BACKGROUND_BITMAP);
    // Without the bitmap the brush stays unset and erase_background falls back to the button face
    // colour.
    if (!pattern) return;
    p.background_brush = CreatePatternBrush(pattern);
    // The brush has its own copy of the pattern, so the bitmap can go at once; run_program deletes
    // the brush after the dialog has ended.
    DeleteObject(pattern);
}

// The order counts: load_settings comes before the fields are shown and the range texts evaluated,
// and build_signal needs the step that evaluate_range_texts computes. The plots first appear with
// a later paint.
void initialise(HWND dialog)
{
    program_state& p = program();
    p.main_window = dialog;
    make_background_brush();
    p.view_mode = 0;
    reset_equation_list(dialog);
    // The position in this list is the view_mode that view_chosen stores, 0 for amplitude and 1
    // for phase, so the two must be added in this order.
    SendDlgItemMessage(dialog, ID_VIEW, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("View Aplitude"));
    SendDlgItemMessage(dialog, ID_VIEW, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("View Phase"));
    SendDlgItemMessage(dialog, ID_VIEW, CB_SETCURSEL, 0, 0);
    load_settings(dialog);
    show_inputs(dialog);
    evaluate_range_texts();
    build_signal(dialog);
    add_system_menu_items(dialog);
}

void paint(HWND dialog)
{
    PAINTSTRUCT ps;
    // The empty BeginPaint and EndPaint pair marks the window as painted; without it WM_PAINT
    // would keep coming. The plots are drawn afterwards and do not use its device context.
    BeginPaint(dialog, &ps);
    EndPaint(dialog, &ps);
    redraw_signal_plot(dialog);
    redraw_spectrum_plot(dialog);
}

BOOL erase_background(HWND dialog, HDC dc)
{
    RECT client;
    GetClientRect(dialog, &client);
    HBRUSH brush = program().background_brush ? program().background_brush : GetSysColorBrush(COLOR_BTNFACE);
    FillRect(dc, &client, brush);
    return TRUE;
}

void equation_selected(HWND dialog)
{
    program_state& p = program();
    const LRESULT selected = SendDlgItemMessage(dialog, ID_EQUATION, CB_GETCURSEL, 0, 0);
    if (selected < 0) return;
    // The text is fetched before validate_inputs can run, since that may insert an edited equation
    // at 0 and move the selected entry from, say, index 3 to 4.
    const std::string chosen = equation_list_entry(dialog, static_cast<int>(selected));
    if (chosen == SAMPLES_SEPARATOR) {
        // Posted rather than done here, because the combo box still puts the separator's text into
        // its edit field after this notice; the restored equation has to come later.
        PostMessage(dialog, WM_COMMAND, ID_RESTORE_EQUATION, 0);
        return;
    }
    // An equation typed but not yet drawn is taken into the list before the chosen one replaces it
    // in the field.
    if (p.equation_edited) validate_inputs(dialog);
    // validate_inputs reads the edit field, so the chosen text must be there first.
    SetDlgItemText(dialog, ID_EQUATION, chosen.c_str());
    validate_inputs(dialog);
    build_signal(dialog);
    invalidate_plots(dialog);
}

void equation_box_notice(HWND dialog, WORD code)
{
    if (code == CBN_SELCHANGE) equation_selected(dialog);
    else if (code == CBN_EDITCHANGE) program().equation_edited = true;
}

void draw_pressed(HWND dialog)
{
    // A refused input leaves both arrays and the plots on the screen as they were.
    if (!validate_inputs(dialog)) return;
    SetCursor(LoadCursor(0, IDC_WAIT));
    build_signal(dialog);
    invalidate_plots(dialog);
    SetCursor(LoadCursor(0, IDC_ARROW));
}

void clear_list_pressed(HWND dialog)
{
    if (MessageBox(dialog, "Clear all equations in combo box ?", "Clear List", MB_YESNO | MB_ICONQUESTION) == IDYES)
        reset_equation_list(dialog);
}

// The view only changes how the spectrum elements are plotted, so the spectrum panel is redrawn
// without sampling or transforming again.
void view_chosen(HWND dialog, WORD code)
{
    if (code != CBN_SELCHANGE) return;
    program().view_mode = static_cast<std::int16_t>(SendDlgItemMessage(dialog, ID_VIEW, CB_GETCURSEL, 0, 0));
    InvalidateRect(GetDlgItem(dialog, ID_SPECTRUM_PANEL), nullptr, TRUE);
}

void command(HWND dialog, WORD id, WORD code)
{
    if (animation().animating) request_animation_stop();
    switch (id) {
    case ID_EXIT: EndDialog(dialog, 0); break;
    case ID_RESTORE_EQUATION: SetDlgItemText(dialog, ID_EQUATION, program().equation_text); break;
    case ID_EQUATION: equation_box_notice(dialog, code); break;
    case ID_DRAW: draw_pressed(dialog); break;
    // These two ids arrive when a panel has been repainted and needs its plot drawn on top.
    case ID_SIGNAL_PANEL: redraw_signal_plot(dialog); break;
    case ID_SPECTRUM_PANEL: redraw_spectrum_plot(dialog); break;
    case ID_CLEAR_LIST: clear_list_pressed(dialog); break;
    case ID_ANIMATE:
        if (!animation().animating) {
            hide_readout_marker(dialog);
            start_animation(dialog);
        }
        break;
    case ID_ABOUT: DialogBox(program().instance, MAKEINTRESOURCE(ABOUT_DIALOG), dialog, about_dialog_proc); break;
    case ID_VIEW: view_chosen(dialog, code); break;
    default: break;
    }
}

}  // namespace

BOOL main_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: initialise(dialog); return TRUE;
    case WM_PAINT: paint(dialog); return TRUE;
    case WM_ERASEBKGND: return erase_background(dialog, static_cast<HDC>(wParam));
    // Closing the window takes the same way as the exit command, so a running animation is asked
    // to stop here too.
    case WM_CLOSE: PostMessage(dialog, WM_COMMAND, ID_EXIT, 0); return TRUE;
    case WM_DESTROY:
        // The dialog gets WM_DESTROY before its controls are destroyed, so the equation list can
        // still be read from the box.
        save_settings(dialog);
        remove_system_menu_items(dialog);
        return TRUE;
    // In this message layout wParam is the control id alone, and the notice code is in the high
    // word of lParam.
    case WM_COMMAND: command(dialog, wParam, HIWORD(lParam)); return TRUE;
    // The plots let the pointer through to the dialog; the default handling goes on.
    case WM_MOUSEMOVE: readout_pointer_moved(dialog, MAKEPOINT(lParam)); return FALSE;
    case WM_SETCURSOR: readout_pointer_over(dialog, static_cast<HWND>(wParam), LOWORD(lParam)); return FALSE;
    // A high word other than 0 means that the menu about to open is the window's system menu.
    case WM_INITMENUPOPUP: system_menu_opening(dialog, HIWORD(lParam) != 0); return FALSE;
    // FALSE for commands that are not the program's own keeps moving, closing and the like
    // working.
    case WM_SYSCOMMAND: return system_menu_command(dialog, wParam) ? TRUE : FALSE;
    case WM_TAKE_PLOT_PICTURE: take_plot_picture(dialog); return TRUE;
    default: return FALSE;
    }
}

}  // namespace linespec
