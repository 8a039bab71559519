// The program entry: registration of the classes and brushes (first instance
// only), the control library, the frame window and the message loop, and the
// clean-up that undoes all of it whatever the way out.
#include "command_line.h"
#include "planespec.h"
#include "planespec/resource_ids.h"
#include "statusbar.h"

namespace planespec {

namespace {

// Runs the program from start to exit: run_program resets the shared state, has RegisterClasses
// make the brushes and window classes, loads the control library, creates the frame, opens the
// command line's files and stays in the message loop until it ends. The handles live in the shared
// program record, so clean_up must run before that record is reset. This function turns a bitmap
// resource into a pattern brush and gives 0 when the bitmap does not load.
HBRUSH pattern_brush_from(const char* bitmap_name)
{
    HBITMAP bitmap = LoadBitmap(program.appinstance, bitmap_name);
    if (!bitmap) return 0;
    LOGBRUSH logical{};
    logical.lbStyle = BS_PATTERN;
    logical.lbColor = 0x808080;
    logical.lbHatch = static_cast<int16_t>(bitmap);
    HBRUSH brush = CreateBrushIndirect(&logical);
    DeleteObject(bitmap);  // the brush keeps its own copy of the pattern
    return brush;
}

void run_message_loop()
{
    MSG msg;
    // GetMessage returns 0 for WM_QUIT, which ends the loop.
    while (GetMessage(&msg, 0, 0, 0)) {
        // The MDI and menu accelerators see a key before TranslateMessage does; a key they use is
        // finished, and would otherwise also reach the window as ordinary input.
        if (TranslateMDISysAccel(program.clientwindow, &msg)) continue;
        if (TranslateAccelerator(program.framewindow, program.accelerators, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// Also serves a start that stopped half-way: unregistering a class that is not registered merely
// fails, and absent brushes are skipped. The classes go before the brushes because the child class
// refers to imagebrush.
void clean_up(HINSTANCE library)
{
    UnregisterClass(FRAME_CLASS, program.appinstance);
    UnregisterClass(CHILD_CLASS, program.appinstance);
    UnregisterClass(STATUSBAR_CLASS, program.appinstance);
    if (program.dialogbrush) DeleteObject(program.dialogbrush);
    if (program.imagebrush) DeleteObject(program.imagebrush);
    program.dialogbrush = program.imagebrush = 0;
    // LoadLibrary reports failure here as a value below 32, which is no handle to free.
    if (library >= 32) FreeLibrary(library);
}

}  // namespace

// Leaves either all three classes registered or none: each failure unregisters those before it.
// The brushes stay in program even then, for clean_up to delete.
BOOL RegisterClasses()
{
    // The brushes must exist before the child class is filled in, since it takes imagebrush as its
    // background.
    program.dialogbrush = pattern_brush_from(DIALOG_BACKGROUND);
    program.imagebrush = pattern_brush_from(IMAGE_BACKGROUND);
    program.waitcursor = LoadCursor(0, IDC_WAIT);

    WNDCLASS frame{};
    frame.lpfnWndProc = FrameWndProc;
    frame.hInstance = program.appinstance;
    frame.hIcon = LoadIcon(program.appinstance, PROGRAM_ICON);
    frame.hCursor = LoadCursor(0, IDC_ARROW);
    frame.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    frame.lpszMenuName = MAIN_MENU;
    frame.lpszClassName = FRAME_CLASS;
    if (!RegisterClass(&frame)) return FALSE;

    WNDCLASS child{};
    child.lpfnWndProc = ImageWndProc;
    child.cbWndExtra = sizeof(LONG_PTR);
    child.hInstance = program.appinstance;
    child.hIcon = 0;
    child.hCursor = LoadCursor(program.appinstance, PROGRAM_CURSOR);
    child.hbrBackground = program.imagebrush;
    child.lpszClassName = CHILD_CLASS;
    if (!RegisterClass(&child)) {
        UnregisterClass(FRAME_CLASS, program.appinstance);
        return FALSE;
    }

    if (!RegisterStatusBarClass(program.appinstance)) {
        UnregisterClass(FRAME_CLASS, program.appinstance);
        UnregisterClass(CHILD_CLASS, program.appinstance);
        return FALSE;
    }

    program.accelerators = LoadAccelerators(program.appinstance, ACCELERATORS);
    return TRUE;
}

int run_program(HINSTANCE instance, HINSTANCE previous, int show, const char* command_line)
{
    reset_program_state();
    install_reporter();

    if (!previous) {
        program.appinstance = instance;
        if (!RegisterClasses()) {
            MessageBox(0, "Unable to register classes !", nullptr, MB_OK | MB_ICONSTOP);
            // No library has been loaded yet, hence 0; the brushes may already exist.
            clean_up(0);
            remove_reporter();
            return 0;
        }
    }

    // The library is loaded before any window is created and stays loaded until the message loop
    // has ended.
    HINSTANCE library = LoadLibrary("bevelctl.dll");
    if (library < 32) {
        MessageBox(0, "Unable to open 'BEVELCTL.DLL' !\nThis file must be in the SYSTEM directory.",
                   "Library Error", MB_OK | MB_ICONSTOP);
    } else {
        program.framewindow = CreateWindow(FRAME_CLASS, "Lumira - 2D Fast Fourier Transform",
                                           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                                           CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, program.appinstance, nullptr);
        if (!program.framewindow) {
            MessageBox(0, "Unable to create main window !", "Window Creation Error", MB_OK | MB_ICONSTOP);
        } else {
            ShowWindow(program.framewindow, show);
            UpdateWindow(program.framewindow);
            // The frame must already exist and is shown first, so files open into a visible
            // window.
            open_command_line_files(command_line);
            run_message_loop();
        }
    }

    clean_up(library);
    remove_reporter();
    reset_program_state();
    return 0;
}

}  // namespace planespec

int PASCAL WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show)
{
    return planespec::run_program(instance, previous, show, command_line);
}
