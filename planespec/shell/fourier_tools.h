// The tools around a spectrum window beyond the original commands: the live
// inverse preview, the phase picture, undoing filters, the soft filter edges
// and the values under the cursor. Each keeps its state beside the window's
// record, keyed by the window, and lets go of it when the window is destroyed.
#pragma once

#include <cstddef>
#include <memory>

#include "planespec.h"
#include "frequency/soft_edges.h"

namespace planespec {

// ---- the display picture (fourier_views.cpp) ----
// The picture a Fourier-domain window shows of its data: the log magnitude, or
// the phase in phase view. Null after "Unable to create image !".
std::unique_ptr<imaging::picture8> display_picture_of(HWND window, const frequency::fftdata2D& data);
bool in_phase_view(HWND window);
void toggle_phase_command();
// The window's title without the phase view's mark ("FFT of X").
void spectrum_base_title(HWND window, char* title, int size);
// Greys, enables and checks the new items for the active window.
void update_tool_items();
// The window's data changed (a filter, an undo): its picture is rebuilt and
// repainted, and its preview follows.
void spectrum_data_changed(HWND window, windowextra& record);
// The window is going: every tool forgets it.
void forget_window_tools(HWND window);

// ---- undo (undo_history.cpp) ----
inline constexpr std::size_t UNDO_BUDGET_BYTES = std::size_t{256} << 20;
// Keeps a copy of `data` before a filter changes it; older steps (of any
// window) go first when the budget would be exceeded.
void remember_before_filter(HWND window, const frequency::fftdata2D& data);
bool can_undo(HWND window);
void undo_filter_command();
void forget_undo_steps(HWND window);
std::size_t undo_bytes_held();
void reset_undo_history();

// ---- the inverse preview (preview_window.cpp) ----
void toggle_preview_command();
HWND preview_of(HWND spectrum);
bool is_preview(HWND window);
// The band of a selection over `spectrum` moved (a drag, a dialog's field).
void preview_selection_changed(HWND spectrum);
// The spectrum shown as it is (a dialog cancelled) or its data changed.
void preview_show_unfiltered(HWND spectrum, bool data_changed);
// WM_TIMER of an image window: true when it was the preview's collection timer.
bool preview_timer(HWND window, WPARAM id);
// True while any preview still computes or has a picture to hand over.
bool previews_pending();
void forget_preview(HWND window);

// ---- soft edges (edge_dialog.cpp) ----
frequency::edge_settings& filter_edge();
void reset_filter_edge();
BOOL CALLBACK EdgeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// ---- values under the cursor (value_readout.cpp) ----
void show_value_under_cursor(HWND window, int16_t client_x, int16_t client_y);
void reset_value_readout();

// Back to a fresh start: no previews, phase views, undo steps; sharp edges.
void reset_fourier_tools();

}  // namespace planespec
