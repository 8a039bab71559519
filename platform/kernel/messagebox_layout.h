// Where the parts of a message box go: the icon, the text and the row of buttons, in
// dialog units, from the measured sizes of the text and the icon. Pure geometry, so
// that it can be checked without windows, and so that the box's template has its final
// size before the box is made.
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform::kernel {

struct MessageBoxButton {
    int id;           // IDOK ... IDNO
    const char* text;
};

// The buttons of an MB_ type (MB_OK when unknown), left to right.
std::vector<MessageBoxButton> message_box_buttons(UINT type);
// The index of the default button for MB_DEFBUTTONn, kept within the buttons.
int message_box_default(UINT type, int button_count);
// The answer to Escape or the close box: IDCANCEL where there is a Cancel button,
// IDOK for a box with OK only, 0 (ignored) otherwise.
int message_box_escape(UINT type);

struct MessageBoxLayout {
    SIZE client;                  // the client area of the box (all in dialog units)
    RECT icon;                    // empty when there is no icon
    RECT text;
    std::vector<RECT> buttons;
};

// Sizes in dialog units; an icon of size 0 x 0 means none. The client area is at
// least `minimum_width` wide (what the caption needs); the buttons stay centred.
MessageBoxLayout lay_out_message_box(SIZE text_size, SIZE icon_size, int button_count, int minimum_width = 0);

// The widest text before it is wrapped onto further lines, in pixels.
int message_box_text_limit(int screen_width);

}  // namespace platform::kernel
