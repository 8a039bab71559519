// What a spectrum window shows of its data (the log magnitude or, in phase
// view, the phase), its title in phase view, and the state of the new menu
// items for the active window.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "frequency/phase_image.h"
#include "planespec/resource_ids.h"
#include "fourier_tools.h"

namespace planespec {

namespace {

// Keeps a set of windows shown in phase view, and rebuilds a window's picture, title and menu
// state when that choice or its frequency data changes. The toggle flips the set before it builds
// the picture, because display_picture_of reads the set to choose the rendering. The set is keyed
// by window handle, so forget_window_tools has to drop a handle when its window goes; otherwise a
// later window given the same handle would start in phase view.
constexpr const char* PHASE_MARK = " (phase)";

std::vector<HWND> phase_windows;

// Adds only when absent, so a handle is held at most once and one erase clears it. Repeating a
// call changes nothing.
void set_phase_view(HWND window, bool phase)
{
    auto it = std::find(phase_windows.begin(), phase_windows.end(), window);
    if (phase && it == phase_windows.end()) phase_windows.push_back(window);
    if (!phase && it != phase_windows.end()) phase_windows.erase(it);
}

void check(int command, bool checked)
{
    CheckMenuItem(program.mainmenu, static_cast<UINT>(command), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void enable(int command, bool enabled)
{
    EnableMenuItem(program.mainmenu, static_cast<UINT>(command), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

std::unique_ptr<imaging::picture8> display_picture_of(HWND window, const frequency::fftdata2D& data)
{
    // Phase view counts only while the data is in the Fourier domain; a listed window with other
    // data gets the ordinary picture.
    if (data.domain == frequency::FOURIER_DOMAIN && in_phase_view(window)) return frequency::tophaseimage(data);
    return frequency::toimage(data);
}

bool in_phase_view(HWND window)
{
    return std::find(phase_windows.begin(), phase_windows.end(), window) != phase_windows.end();
}

void spectrum_base_title(HWND window, char* title, int size)
{
    GetWindowText(window, title, size);
    if (!in_phase_view(window)) return;
    const std::size_t length = std::strlen(title), mark = std::strlen(PHASE_MARK);
    // The length test comes first so the compare never starts before the buffer. The mark has 8
    // characters: "A (phase)" is 9 long and is cut at index 1, leaving "A".
    if (length >= mark && std::strcmp(title + length - mark, PHASE_MARK) == 0) title[length - mark] = '\0';
}

void toggle_phase_command()
{
    HWND window = program.activeimage;
    windowextra* record = window ? record_of(window) : nullptr;
    if (!record || !record->freqdata) return;
    char base[TEXT_BUFFER_SIZE];
    // Read before the flip below, since the mark is stripped only while the window still counts as
    // in phase view.
    spectrum_base_title(window, base, sizeof base);
    set_phase_view(window, !in_phase_view(window));
    char title[TEXT_BUFFER_SIZE];
    // A long title is cut at the buffer's end.
    if (std::snprintf(title, sizeof title, "%s%s", base, in_phase_view(window) ? PHASE_MARK : "") < 0) return;
    SetWindowText(window, title);
    show_wait_cursor();
    record->image.reset();
    record->image = display_picture_of(window, *record->freqdata);
    InvalidateRect(window, nullptr, FALSE);
    UpdateScrollBars(window);
    update_tool_items();
}

void update_tool_items()
{
    HWND window = program.activeimage;
    const windowextra* record = window ? record_of(window) : nullptr;
    const bool spectrum = record && record->freqdata;
    enable(CMD_PHASE, spectrum);
    check(CMD_PHASE, spectrum && in_phase_view(window));
    // A preview window counts too, so the item stays enabled and checked while the preview itself
    // is active.
    enable(CMD_INVERSE_PREVIEW, spectrum || is_preview(window));
    check(CMD_INVERSE_PREVIEW, (spectrum && preview_of(window)) || is_preview(window));
    enable(CMD_UNDO_FILTER, spectrum && can_undo(window));
}

void spectrum_data_changed(HWND window, windowextra& record)
{
    record.image.reset();
    record.image = display_picture_of(window, *record.freqdata);
    InvalidateRect(window, nullptr, FALSE);
    UpdateScrollBars(window);
    preview_show_unfiltered(window, true);
    update_tool_items();
}

void reset_fourier_tools()
{
    phase_windows.clear();
    reset_undo_history();
    reset_filter_edge();
    reset_value_readout();
}

void forget_window_tools(HWND window)
{
    set_phase_view(window, false);
    forget_undo_steps(window);
    forget_preview(window);
}

}  // namespace planespec
