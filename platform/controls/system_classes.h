// Registration of the standard control classes and the dialog class, and the
// documented sizes of their window extra bytes (controls.h describes the words).
#pragma once

#include "platform/types.h"

namespace platform::controls {

constexpr int button_extra_bytes = 4;
constexpr int static_extra_bytes = 4;
constexpr int record_extra_bytes = static_cast<int>(sizeof(LONG_PTR));

// The class of a combo box's drop-down list (a list box that floats as a pop-up).
constexpr const char* drop_list_class_name = "ComboLBox";

void register_button_class();
void register_static_class();
void register_edit_class();
void register_listbox_class();
void register_combobox_class();
void register_scrollbar_class();

}  // namespace platform::controls

namespace platform::user {

void register_dialog_class();

}  // namespace platform::user

namespace platform {

// Registers every class above as a system class (global, instance 0). Called once
// when the window system starts; a second call changes nothing.
void register_dialog_and_control_classes();

}  // namespace platform
