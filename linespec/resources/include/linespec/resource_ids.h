// The numbers that tie the program's code to its dialog templates: template ids,
// control ids, the timer and the named resources.
#pragma once

namespace linespec {

enum template_id : int {
    MAIN_DIALOG = 500,
    ABOUT_DIALOG = 300,
};

// Controls and commands of the main dialog.
enum control_id : int {
    ID_EXIT = 2,              // the Exit button; also Escape and the close box
    ID_RESTORE_EQUATION = 3,  // posted by the dialog itself
    ID_INPUT_PANEL = 100,
    ID_EQUATION = 101,
    ID_START = 102,
    ID_END = 103,
    ID_SAMPLES = 104,
    ID_DRAW = 105,
    ID_SIGNAL_PANEL = 106,
    ID_SPECTRUM_PANEL = 107,
    ID_CLEAR_LIST = 108,
    ID_SIGNAL_UPPER_LABEL = 120,
    ID_SIGNAL_LOWER_LABEL = 121,
    ID_SPECTRUM_UPPER_LABEL = 122,
    ID_SPECTRUM_LOWER_LABEL = 123,
    ID_ANIMATE = 140,
    ID_ABOUT = 156,
    ID_STATUS_LINE = 550,
    ID_VIEW = 597,
};

// Controls and commands of the About box.
enum about_control_id : int {
    ID_ABOUT_OK = 1,
    ID_ABOUT_TITLE = 50,
};

// Commands of the dialog's system menu (multiples of 16, below the system's own).
enum system_command_id : unsigned {
    ID_PLAY_SIGNAL = 0x1000,
    ID_EXPORT_DATA = 0x1010,
    ID_EXPORT_PLOTS = 0x1020,
};

inline constexpr unsigned ANIMATION_TIMER = 1;
inline constexpr unsigned ANIMATION_PERIOD_MS = 25;

inline constexpr const char* BACKGROUND_BITMAP = "BackGround";
inline constexpr const char* PROGRAM_ICON = "LinespecIcon";

}  // namespace linespec
