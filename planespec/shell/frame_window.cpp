// The frame window: its MDI client, display depth and grey palette, status bar,
// and the dispatch of every menu command.
#include <vector>

#include "frequency/image_power.h"
#include "planespec.h"
#include "planespec/resource_ids.h"
#include "fourier_tools.h"
#include "statusbar.h"
#include "zoom.h"

namespace planespec {

namespace {

// Builds the frame's parts on WM_CREATE and then turns each WM_COMMAND into work on the active
// image window or a dialog. The command passes three gates in run_command: whether the number is
// known, whether it needs an active window, and whether it is a zoom. Only then does the switch
// call its handler. The handlers share the global program state (menu, client window, status bar,
// active image, current zoom), which create_frame_parts must have filled first. What run_command
// does not take goes on to DefFrameProc.
constexpr const char* FILTER_DOMAIN_WARNING = "Filters can only be used with images in the Fourier domain !";

windowextra* active_record() { return program.activeimage ? record_of(program.activeimage) : nullptr; }

bool has_frequency_data(const windowextra* record) { return record && record->freqdata; }

void warn(const char* text, const char* caption)
{
    MessageBox(program.framewindow, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

void create_frame_parts(HWND frame)
{
    program.mainmenu = GetMenu(frame);

    CLIENTCREATESTRUCT client{};
    // The MDI client appends its list of open windows to this submenu, numbering them from
    // idFirstChild. Those numbers are not in the command table, so choosing one reaches
    // DefFrameProc, which activates the window.
    client.hWindowMenu = GetSubMenu(program.mainmenu, WINDOW_MENU_INDEX);
    client.idFirstChild = FIRST_CHILD_ID;
    program.clientwindow = CreateWindow("mdiclient", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL,
                                        0, 0, 50, 100, frame, static_cast<HMENU>(MDI_CLIENT_ID),
                                        program.appinstance, &client);
    ShowWindow(program.clientwindow, SW_SHOW);

    HDC hdc = GetDC(frame);
    // Colour depth is bits per pixel times planes: 8 x 1 gives 8 and a grey palette is made, while
    // 32 x 1 gives 32 and greypalette stays unset.
    program.displaybits = static_cast<int16_t>(GetDeviceCaps(hdc, BITSPIXEL) * GetDeviceCaps(hdc, PLANES));
    ReleaseDC(frame, hdc);
    if (program.displaybits == 8) program.greypalette = make_grey_palette();

    program.statusbar = CreateStatusBar(program.appinstance, frame, 0, 100, 24, 0);
    DragAcceptFiles(frame, TRUE);
}

// Each file dropped on the window opens as if chosen in the open dialog.
void open_dropped_files(HDROP drop)
{
    const UINT count = DragQueryFile(drop, 0xFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // Paths from the desktop may be longer than the dialogs' path buffers.
        std::vector<char> path(static_cast<std::size_t>(DragQueryFile(drop, i, nullptr, 0)) + 1, '\0');
        // The length query does not count the terminating zero, hence the extra byte: a
        // 300-character path gets a 301-byte buffer.
        DragQueryFile(drop, i, path.data(), static_cast<UINT>(path.size()));
        open_named_file(path.data());
    }
    // Frees the drop's memory, so it has to follow the last query.
    DragFinish(drop);
}

void change_zoom(int16_t zoom, BOOL erase)
{
    windowextra* record = active_record();
    if (!record || record->zoom == zoom) return;
    // The old item is found through record->zoom, so it must be unchecked before the field is
    // overwritten; otherwise two zoom items would stay checked.
    CheckZoomItem(record->zoom, MF_UNCHECKED);
    record->zoom = zoom;
    program.currentzoom = zoom;
    CheckZoomItem(zoom, MF_CHECKED);
    // The scroll bars depend on the new zoom, and this call also pulls a scroll position that is
    // now too large back to its maximum before the repaint.
    UpdateScrollBars(program.activeimage);
    InvalidateRect(program.activeimage, nullptr, erase);
}

void arm_selection(int16_t mode, const char* hint)
{
    // A drag under way keeps its shape: a new one would invert away what was
    // never drawn and leave the old band on the screen.
    if (selection.leftdrag || selection.rightdrag) return;
    show_wait_cursor();
    if (!has_frequency_data(active_record())) {
        warn(FILTER_DOMAIN_WARNING, "Filter Error");
        return;
    }
    // Sent, not posted: the zoom change has finished before the mode is set. It comes after the
    // domain check, so a refused command leaves both the zoom and the mode as they were.
    SendMessage(program.framewindow, WM_COMMAND, CMD_NORMAL_ZOOM, 0);
    selection.mode = mode;
    SetWindowText(program.statusbar, hint);
}

void image_power_command()
{
    windowextra* record = active_record();
    show_wait_cursor();
    if (!has_frequency_data(record)) {
        warn("Image power is only for Fourier domain images !", "Error");
        return;
    }
    // A spectrum whose picture could not be rebuilt gets one before it is measured.
    if (!record->image) {
        record->image = display_picture_of(program.activeimage, *record->freqdata);
        if (!record->image) return;
    }
    HWND window = program.activeimage;
    // The callback holds its own copy of the handle, so it repaints the measured window even if
    // the active one changes. UpdateWindow paints at once instead of waiting for the message loop.
    frequency::imagepower(*record->freqdata, *record->image, [window] {
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    });
}

void value_command()
{
    if (!has_frequency_data(active_record())) {
        warn(FILTER_DOMAIN_WARNING, "Filter Error");
        return;
    }
    DialogBox(program.appinstance, MAKEINTRESOURCE(VALUE_DIALOG), program.framewindow, ValueFilterDlgProc);
}

// A new command has to be listed here as well as in run_command's switch, or it is passed to
// DefFrameProc and its handler never runs. If it works on the active image, needs_window must list
// it too.
bool is_table_command(int command)
{
    if (zoom_of_command(command) != 0) return true;
    switch (command) {
    case CMD_OPEN: case CMD_SAVE: case CMD_CLOSE: case CMD_EXIT: case CMD_ABOUT: case CMD_TRANSFORM:
    case CMD_BUILD_IMAGE: case CMD_RECTANGLE: case CMD_CIRCLE: case CMD_FAN: case CMD_IMAGE_POWER:
    case CMD_VALUE: case CMD_CASCADE: case CMD_TILE: case CMD_ARRANGE_ICONS: case CMD_EXPORT: return true;
    case CMD_INVERSE_PREVIEW: case CMD_PHASE: case CMD_UNDO_FILTER: case CMD_EDGE: return true;
    default: return false;
    }
}

bool needs_window(int command)
{
    switch (command) {
    case CMD_SAVE: case CMD_TRANSFORM: case CMD_RECTANGLE: case CMD_CIRCLE: case CMD_FAN:
    case CMD_IMAGE_POWER: case CMD_VALUE: case CMD_EXPORT: return true;
    case CMD_INVERSE_PREVIEW: case CMD_PHASE: case CMD_UNDO_FILTER: return true;
    default: return zoom_of_command(command) != 0;
    }
}

// Answers false for a command number the table does not carry (the MDI window
// list, for one), which then goes to the frame's default processing.
bool run_command(HWND frame, int command)
{
    if (!is_table_command(command)) return false;
    // Answers true although nothing was done: the number is known, so the default processing must
    // not see it. CMD_CLOSE is absent from needs_window and tests for a window itself.
    if (needs_window(command) && !program.activeimage) return true;

    const int16_t zoom = zoom_of_command(command);
    if (zoom != 0) {
        // Zooming in repaints without erasing the background. Other zooms erase, because a smaller
        // picture may no longer cover what was drawn before.
        change_zoom(zoom, command >= CMD_ZOOM_IN_FIRST && command <= CMD_ZOOM_IN_LAST ? FALSE : TRUE);
        return true;
    }
    switch (command) {
    case CMD_OPEN: open_image_command(); break;
    case CMD_SAVE: save_image_command(); break;
    case CMD_EXPORT: export_picture_command(); break;
    case CMD_CLOSE:
        if (program.activeimage)
            SendMessage(program.clientwindow, WM_MDIDESTROY, static_cast<WPARAM>(program.activeimage), 0);
        break;
    // Posted, so this command returns before the frame is destroyed.
    case CMD_EXIT: PostMessage(frame, WM_CLOSE, 0, 0); break;
    case CMD_ABOUT:
        DialogBox(program.appinstance, MAKEINTRESOURCE(ABOUT_DIALOG), program.framewindow, AboutDlgProc);
        break;
    case CMD_TRANSFORM: transform_command(); break;
    case CMD_BUILD_IMAGE:
        DialogBox(program.appinstance, MAKEINTRESOURCE(BUILD_IMAGE_DIALOG), program.framewindow, BuildImageDlgProc);
        break;
    case CMD_RECTANGLE:
        arm_selection(SELECT_RECTANGLE, "[Arial,12,100] Left mouse to centred rectangle, right mouse to set "
                                         "center. Drag mouse for scale rectangle.");
        break;
    case CMD_CIRCLE:
        arm_selection(SELECT_CIRCLE, "[Arial,12,100] Left mouse for centred circle, right mouse to set center. "
                                      "Drag mouse to set circle radius.");
        break;
    case CMD_FAN:
        arm_selection(SELECT_FAN, "[Arial,12,100] Left mouse for initial fan angle. Drag mouse for set final fan "
                                   "angle.");
        break;
    case CMD_IMAGE_POWER: image_power_command(); break;
    case CMD_VALUE: value_command(); break;
    case CMD_CASCADE: SendMessage(program.clientwindow, WM_MDICASCADE, 0, 0); break;
    case CMD_TILE: SendMessage(program.clientwindow, WM_MDITILE, 0, 0); break;
    case CMD_ARRANGE_ICONS: SendMessage(program.clientwindow, WM_MDIICONARRANGE, 0, 0); break;
    case CMD_INVERSE_PREVIEW: toggle_preview_command(); break;
    case CMD_PHASE: toggle_phase_command(); break;
    case CMD_UNDO_FILTER: undo_filter_command(); break;
    case CMD_EDGE:
        DialogBox(program.appinstance, MAKEINTRESOURCE(EDGE_DIALOG), program.framewindow, EdgeDlgProc);
        break;
    default: return false;
    }
    return true;
}

}  // namespace

// Returns 0 when the palette cannot be created; the caller then owns nothing, and users of
// greypalette test it before use. Otherwise WM_DESTROY deletes the palette.
HPALETTE make_grey_palette()
{
    LOGPALETTE one{};
    one.palVersion = 0x300;
    // LOGPALETTE itself has room for one entry only, so the palette is created with one and then
    // resized to its full length.
    one.palNumEntries = 1;
    HPALETTE palette = CreatePalette(&one);
    if (!palette) return 0;
    ResizePalette(palette, GREY_PALETTE_ENTRIES);
    PALETTEENTRY entries[GREY_PALETTE_ENTRIES];
    for (int k = 0; k < GREY_PALETTE_ENTRIES; ++k) {
        if (k < 128) {
            // The first 128 entries hold the even greys: entry 0 is 0, entry 100 is 200 and entry
            // 127 is 254. PC_NOCOLLAPSE asks for a system slot of its own instead of a match with
            // an existing colour.
            const BYTE grey = static_cast<BYTE>(2 * k);
            entries[k] = PALETTEENTRY{grey, grey, grey, PC_NOCOLLAPSE};
        } else {
            // The entries from 128 up are black, and only the even ones carry PC_NOCOLLAPSE.
            entries[k] = PALETTEENTRY{0, 0, 0, static_cast<BYTE>(k % 2 == 0 ? PC_NOCOLLAPSE : 0)};
        }
    }
    SetPaletteEntries(palette, 0, GREY_PALETTE_ENTRIES, entries);
    return palette;
}

void CheckZoomItem(int16_t zoom, UINT check)
{
    CheckMenuItem(program.mainmenu, static_cast<UINT>(zoom_menu_command(zoom)), MF_BYCOMMAND | check);
}

LRESULT CALLBACK FrameWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        create_frame_parts(hwnd);
        return 0;
    case WM_SIZE:
        LayoutStatusBars(hwnd, program.clientwindow);
        return 0;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_DROPFILES:
        open_dropped_files(static_cast<HDROP>(wParam));
        return 0;
    case WM_DESTROY:
        if (program.greypalette) DeleteObject(program.greypalette);
        // The frame gets WM_DESTROY before its child windows do. Clearing the handle keeps their
        // palette handling from selecting a deleted object.
        program.greypalette = 0;
        PostQuitMessage(0);
        return 0;
    case WM_COMMAND:
        if (run_command(hwnd, static_cast<int>(wParam))) return 0;
        return DefFrameProc(hwnd, program.clientwindow, message, wParam, lParam);
    default:
        // An MDI frame must use DefFrameProc with its client window, not DefWindowProc, for the
        // child windows' menu and activation handling to work.
        return DefFrameProc(hwnd, program.clientwindow, message, wParam, lParam);
    }
}

BOOL CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (answer_common_dialog_message(dialog, message)) return FALSE;
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemText(dialog, ID_ABOUT_TITLE, "[Times,24,200]2D Fast Fourier Transform");
        break;
    case WM_COMMAND:
        if (wParam == 1) EndDialog(dialog, 1);
        break;
    default:
        break;
    }
    return FALSE;
}

}  // namespace planespec
