// The program entry: the control library must load before the dialog can exist;
// the dialog is the whole program; the library goes when the dialog has ended.
#include "animation.h"
#include "dialogs.h"
#include "linespec/resource_ids.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "plots.h"
#include "pointer_readout.h"
#include "program_state.h"

namespace linespec {

int run_program(HINSTANCE instance)
{
    reset_program_state();
    reset_animation();
    forget_plot_geometry();
    forget_readout();
    program().instance = instance;

    HINSTANCE library = LoadLibrary("bevelctl.dll");
    if (library < 32) {
        MessageBox(0, "Unable to open 'BEVELCTL.DLL' !\nThis file must be in the SYSTEM directory.",
                   "Library Error", MB_ICONSTOP | MB_OK);
        return 0;
    }
    DialogBox(instance, MAKEINTRESOURCE(MAIN_DIALOG), 0, main_dialog_proc);
    FreeLibrary(library);

    if (program().background_brush) DeleteObject(program().background_brush);
    reset_animation();
    reset_program_state();
    return 1;
}

}  // namespace linespec

int PASCAL WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    return linespec::run_program(instance);
}
