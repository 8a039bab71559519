// Resource records the test programs declare again and again, in one place.
#pragma once

#include "platform/resources.h"
#include "platform/windows.h"

namespace platform::testing {

// A modal dialog template as the programs' own dialogs are made: a caption with a
// system menu, the modal frame and the 8-point dialog font, placed at (10, 10).
constexpr DialogResource modal_dialog(ResourceName name, const char* caption, int16_t cx, int16_t cy,
                                      ResourceList<DialogControlResource> controls)
{
    return {.name = name,
            .caption = caption,
            .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
            .x = 10, .y = 10, .cx = cx, .cy = cy,
            .font_name = "MS Sans Serif",
            .point_size = 8,
            .controls = controls};
}

}  // namespace platform::testing
