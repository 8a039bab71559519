// Registers the standard controls and the dialog class once per process.
#include "controls/system_classes.h"

#include "platform/dialogs.h"
#include "platform/user.h"

namespace platform {

void register_dialog_and_control_classes()
{
    // The class tables may be rebuilt (a new window system in tests); ask them.
    WNDCLASS existing{};
    if (GetClassInfo(0, DIALOG_CLASS_NAME, &existing)) return;
    controls::register_button_class();
    controls::register_static_class();
    controls::register_edit_class();
    controls::register_listbox_class();
    controls::register_combobox_class();
    controls::register_scrollbar_class();
    user::register_dialog_class();
}

}  // namespace platform

namespace {

// The standard classes exist from the moment the platform is loaded, so that a
// library's start-up can already read them (GetClassInfo of "button").
struct RegisterWhenLoaded {
    RegisterWhenLoaded() { platform::register_dialog_and_control_classes(); }
} register_when_loaded;

}  // namespace
