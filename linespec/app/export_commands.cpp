// The two export commands: the save dialog, the file contents, the replacement.
#include "export_commands.h"

#include <cstdio>
#include <string>
#include <vector>

#include "data_export.h"
#include "linespec/resource_ids.h"
#include "lumira/file_replace.h"
#include "platform/commdlg.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "png_encode.h"
#include "pointer_readout.h"
#include "program_state.h"

namespace linespec {

namespace {

// Turns the current plots into files in two ways. export_data does everything in one call, from
// the file name to the written text. export_plots only asks for the name, leaves it in this static
// string and posts a message; when the dialog handles that message, take_plot_picture picks the
// name up, reads the pixels off the screen and writes them. Both end in lumira::replace_file and
// report through tell_failure.
std::string& pending_picture_path()
{
    static std::string path;
    return path;
}

// The save dialog for one kind of file; an empty text when the user cancelled.
std::string ask_file_name(HWND dialog, const char* filter, const char* extension, const char* title)
{
    char file[260] = "";
    OPENFILENAME ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = dialog;
    // The filter is pairs of label and pattern, each ended by a zero, with one more zero after the
    // last; the literal's own terminator supplies that one.
    ofn.lpstrFilter = filter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrTitle = title;
    ofn.lpstrDefExt = extension;
    ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
    if (!GetSaveFileName(&ofn)) return {};
    return file;
}

void tell_failure(HWND dialog, const std::string& path, const char* caption)
{
    char text[400];
    std::snprintf(text, sizeof text, "Unable to write '%s' !", path.c_str());
    MessageBox(dialog, text, caption, MB_ICONEXCLAMATION | MB_OK);
}

}  // namespace

void export_data(HWND dialog)
{
    const std::string path =
        ask_file_name(dialog, "Comma separated (*.CSV)\0*.CSV\0", "CSV", "Export Data");
    if (path.empty()) return;
    const program_state& p = program();
    // The range is the one the arrays were sampled with, not start_value and sample_step, which
    // validate_inputs can change before the signal is built again.
    const std::string text = plot_data_csv(p.signal_array, p.spectrum_array, p.sampled_start, p.sampled_step);
    if (!lumira::replace_file(path, text)) tell_failure(dialog, path, "Export Data");
}

void export_plots(HWND dialog)
{
    const std::string path = ask_file_name(dialog, "PNG image (*.PNG)\0*.PNG\0", "PNG", "Export Plots");
    if (path.empty()) return;
    pending_picture_path() = path;
    // What the save dialog covered is painted now; the panels then post their
    // repaint notices, whose plots are drawn before the message posted after them.
    UpdateWindow(dialog);
    for (int id : {ID_SIGNAL_PANEL, ID_SPECTRUM_PANEL}) UpdateWindow(GetDlgItem(dialog, id));
    PostMessage(dialog, WM_TAKE_PLOT_PICTURE, 0, 0);
}

RECT plot_picture_rect(HWND dialog)
{
    RECT both = {};
    for (int id : {ID_SIGNAL_PANEL, ID_SPECTRUM_PANEL}) {
        RECT r;
        GetWindowRect(GetDlgItem(dialog, id), &r);
        // GetWindowRect answers in screen pixels, so both corners are converted to the dialog's
        // client pixels before the panels are joined.
        POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        for (POINT& c : corners) ScreenToClient(dialog, &c);
        const RECT inside = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        // The first panel is taken as it is. Panels at (10,10)-(210,110) and (10,130)-(210,230)
        // give (10,10)-(210,230), the gap between them included.
        if (IsRectEmpty(&both)) both = inside;
        else UnionRect(&both, &both, &inside);
    }
    return both;
}

void take_plot_picture(HWND dialog)
{
    const std::string path = pending_picture_path();
    // The name is used up before the work starts, so another message without a new export_plots
    // finds it empty and does nothing.
    pending_picture_path().clear();
    if (path.empty()) return;
    // The marker is drawn over the plots and would otherwise be in the picture.
    hide_readout_marker(dialog);
    const RECT r = plot_picture_rect(dialog);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    std::vector<std::uint32_t> pixels;
    HDC dc = GetDC(dialog);
    if (dc && width > 0 && height > 0) {
        pixels.reserve(static_cast<std::size_t>(width) * height);
        // Rows run from top to bottom and pixels from left to right, right and bottom excluded,
        // which gives width * height entries.
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                // A pixel that cannot be read comes back as CLR_INVALID and is stored as black.
                // Pure red, 0x000000FF here, is stored as 0x00FF0000.
                const COLORREF c = GetPixel(dc, x, y);
                // COLORREF is 0x00BBGGRR; the picture wants 0x00RRGGBB.
                pixels.push_back(c == CLR_INVALID ? 0u : (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
            }
    }
    if (dc) ReleaseDC(dialog, dc);
    std::string png;
    // When the encoding fails, replace_file is not called, and the user gets the same message as
    // for a failed write.
    if (!encode_png(width, height, pixels, png) || !lumira::replace_file(path, png))
        tell_failure(dialog, path, "Export Plots");
}

}  // namespace linespec
