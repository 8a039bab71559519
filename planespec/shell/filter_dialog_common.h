// What the four filter dialogs share: their remembered values, reading and
// refusing fields, and the rebuilding of the filtered window's picture.
#pragma once

#include <cstdint>

#include "planespec.h"
#include "fourier_tools.h"

namespace planespec {

struct region_memory {
    float factor = 0.0f;
    int16_t outside = 0;
};

struct filter_memory {
    region_memory rectangle;
    region_memory circle;
    region_memory fan;
    double percent = 0.1;
};

extern filter_memory remembered;

// The active window's record, or null.
windowextra* filter_target();
// A field read as an unsigned number; 0 when its text is no number.
int32_t field_number(HWND dialog, int id);
// A field read as an unsigned number and taken as signed 16 bits; false when it is no number.
bool field_signed(HWND dialog, int id, int16_t& value);
// The text of a field (at most 254 characters).
void field_text(HWND dialog, int id, char* text, int size);
// Shows a refused entry, owned by the dialog.
void refuse_entry(HWND dialog, const char* text);
// Writes v into a field as a signed number and selects it for typing over.
void show_spun_value(HWND dialog, HWND bar, int field, int32_t v);
// The picture of the filtered data replaces the window's, the window is
// repainted and the dialog ends with 1.
void finish_filter(HWND dialog, windowextra& record);
// The selection drawn with the invert mix on the active window, around `change`.
template <typename Change>
void redraw_selection(Change change, void (*draw)(HDC))
{
    HWND window = program.activeimage;
    HDC hdc = GetDC(window);
    SetROP2(hdc, R2_NOT);
    if (selection.bandshown) draw(hdc);
    change();
    draw(hdc);
    selection.bandshown = 1;
    ReleaseDC(window, hdc);
    preview_selection_changed(window);
}

}  // namespace planespec
