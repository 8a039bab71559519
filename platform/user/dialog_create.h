// Making a dialog window and its controls from a template (dialog_create.cpp).
#pragma once

#include "platform/types.h"

struct DialogResource;

namespace platform::user {

// The dialog, initialised (WM_INITDIALOG answered) and shown when modal or
// WS_VISIBLE; 0 when the template is missing or a window could not be made.
HWND create_from_template(HINSTANCE instance, const DialogResource* dialog_template, HWND owner, DLGPROC proc,
                          LPARAM param, bool modal);

}  // namespace platform::user
