// Drawing of the "button" kinds in the classic 3-D look: push buttons with a black
// frame (two pixels for the default one), check boxes in a sunken white well,
// round radio buttons, and etched group boxes under their caption.
#pragma once

#include "platform/types.h"

namespace platform::controls {

struct ButtonLook {
    int kind = 0;           // BS_* kind (low four bits of the style)
    bool left_text = false; // BS_LEFTTEXT
    WORD state = 0;         // the state word
    bool enabled = true;
    bool focused = false;
};

// Paints the whole client rectangle `client` of the button on `dc`, whose font and
// colours (from WM_CTLCOLOR) are already selected; `background` fills what lies
// outside the button's face.
void paint_button(HDC dc, const RECT& client, const char* text, const ButtonLook& look, HBRUSH background);

}  // namespace platform::controls
