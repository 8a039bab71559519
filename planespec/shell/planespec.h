// The chief header of the planespec shell: the program-wide handles and
// scratch buffers, the image window's record `windowextra`, the one mouse
// selection `selectionstate`, and the operations the shell's files share.
#pragma once

#include <cstdint>
#include <memory>

#include "frequency/fftdata2D.h"
#include "imaging/picture.h"
#include "platform/windows.h"

namespace planespec {

// Source codes of OpenImageWindow and file types of AskOpenFile (0: no file).
inline constexpr int16_t FILE_TGA = 1;
inline constexpr int16_t FILE_BMP = 2;
inline constexpr int16_t FILE_PICTURE = 3;
inline constexpr int16_t FILE_FRQ = 4;
inline constexpr int16_t FILE_PNG = 5;
inline constexpr int16_t FILE_JPEG = 6;

inline constexpr int16_t SELECT_NONE = 0;
inline constexpr int16_t SELECT_RECTANGLE = 1;
inline constexpr int16_t SELECT_CIRCLE = 2;
inline constexpr int16_t SELECT_FAN = 4;

inline constexpr int TEXT_BUFFER_SIZE = 256;
inline constexpr int GREY_PALETTE_ENTRIES = 236;
inline constexpr int GREY_PALETTE_REALISED = 230;

// The record of an image window; the window owns it and what it holds.
struct windowextra {
    std::unique_ptr<imaging::picture8> image;       // the shown 8-bit grey picture; null when it could not be rebuilt
    int16_t scrollx = 0;                   // first image column at the left edge
    int16_t scrolly = 0;                   // first image row at the top edge
    int16_t zoom = 1;                      // 1; 2..16 magnify; -2..-16 reduce
    std::unique_ptr<frequency::fftdata2D> freqdata;  // not null exactly for Fourier-domain windows
};

// The mouse selection of the program, in client pixels of the window it runs in.
struct selectionstate {
    int16_t mode = SELECT_NONE;
    int16_t leftdrag = 0;
    int16_t rightdrag = 0;
    int16_t anchorx = 0, anchory = 0;
    int16_t pointx = 0, pointy = 0;
    int16_t mirrorx = 0, mirrory = 0;  // mirrorx -1: no twin
    // 1 while the band of the current shape is on the screen: from the first
    // draw after the press until the selection ends. Only then does a repaint
    // draw it again or a redraw invert it away first: before its press an armed
    // mode still holds the last selection's shape, and the point-sized shape of
    // the press is never drawn (a fan's would leave a line behind).
    int16_t bandshown = 0;
};

struct program_globals {
    HINSTANCE appinstance = 0;
    HWND framewindow = 0;
    HWND clientwindow = 0;
    HMENU mainmenu = 0;
    HACCEL accelerators = 0;
    HBRUSH dialogbrush = 0;
    HBRUSH imagebrush = 0;
    HCURSOR waitcursor = 0;
    int16_t displaybits = 24;
    HPALETTE greypalette = 0;
    HWND statusbar = 0;
    HWND activeimage = 0;
    int16_t imagecount = 0;
    int16_t currentzoom = 1;
    int16_t untitledcount = 1;
    char titlebuffer[TEXT_BUFFER_SIZE] = {};
    char titlebuffer2[TEXT_BUFFER_SIZE] = {};
    uint8_t devicemap[256] = {};
};

extern program_globals program;
extern selectionstate selection;

// Back to the state of a fresh start (the test driver runs the program more than
// once in one process).
void reset_program_state();

// ---- program entry and frame (entry.cpp, frame_window.cpp) ----
// `command_line` names the files to open once the frame is shown (may be null).
int run_program(HINSTANCE instance, HINSTANCE previous, int show, const char* command_line = nullptr);
BOOL RegisterClasses();
LRESULT CALLBACK FrameWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void CheckZoomItem(int16_t zoom, UINT check);
BOOL CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
HPALETTE make_grey_palette();

// ---- image windows (image_window.cpp, draw_picture.cpp) ----
LRESULT CALLBACK ImageWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
windowextra* record_of(HWND image_window);
void UpdateScrollBars(HWND hwnd);
int16_t DrawPicture(const imaging::picture8* picture, HDC hdc, int16_t x, int16_t y, int16_t w, int16_t h, int16_t zoom,
                    int16_t dx, int16_t dy);
void DrawIconPicture(const imaging::picture8* picture, HDC hdc, const RECT& rect);
int16_t SelectGreyPalette(HDC hdc, HPALETTE palette, int16_t count);

// ---- selection (selection.cpp) ----
LRESULT selection_mouse(HWND hwnd, UINT message, LPARAM lParam);
void DrawSelection(HDC hdc);
void DrawFan(HDC hdc);
void UpdateMirror();
// The selection drawn with the invert mix on `hwnd`'s device context.
void invert_selection(HWND hwnd);

// ---- opening, saving, transforming (open_save.cpp, transform_command.cpp) ----
int16_t AskOpenFile(char* path, const char* filters, const char* default_extension, const char* title);
int16_t AskSaveFile(char* path, const char* filters, const char* default_extension, const char* title);
const char* FileNamePart(const char* path);
// `path`, when given, is the file the readers open (the title stays `name`).
HWND OpenImageWindow(int16_t source, const char* name, std::unique_ptr<imaging::picture8> picture,
                     const char* path = nullptr);
void open_image_command();
void save_image_command();
// Opens a file named outside the open dialog (the command line, a drop), its
// reader chosen by its extension; a file of no known type says so.
void open_named_file(const char* path);
// Saves the active window's picture as shown as a PNG file.
void export_picture_command();
void transform_command();

// ---- dialogs (build_image.cpp, filter dialogs) ----
BOOL CALLBACK BuildImageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK CircleFilterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK RectFilterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK FanFilterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK ValueFilterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void reset_filter_memory();
void reset_build_image_memory();

// Fills a dialog's update area with `dialogbrush` (every dialog's WM_PAINT).
void paint_dialog_background(HWND dialog);
// Answers the messages every dialog answers alike: WM_PAINT paints the
// background, WM_CLOSE ends the dialog with 0. False for any other message.
bool answer_common_dialog_message(HWND dialog, UINT message);
// Shows the hourglass before a long operation.
void show_wait_cursor();

// ---- the core's reporter (reporter.cpp) ----
void install_reporter();
void remove_reporter();

}  // namespace planespec
