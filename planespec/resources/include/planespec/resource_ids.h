// The numbers and names that tie planespec's code to its resources: the menu
// commands, the dialog templates and their controls, and the named resources.
#pragma once

namespace planespec {

// Menu commands ("PLANESPEC_MENU"); the zoom items are ranges.
enum command_id : int {
    CMD_NORMAL_ZOOM = 101,
    CMD_ZOOM_IN_FIRST = 102,   // 1:2 ... 1:16 is 100 + n
    CMD_ZOOM_IN_LAST = 116,
    CMD_ZOOM_OUT_FIRST = 122,  // 2:1 ... 16:1 is 120 + n
    CMD_ZOOM_OUT_LAST = 136,
    CMD_OPEN = 151,
    CMD_SAVE = 152,
    CMD_CLOSE = 154,
    CMD_EXIT = 155,
    CMD_ABOUT = 156,
    CMD_TRANSFORM = 160,
    CMD_BUILD_IMAGE = 161,
    CMD_RECTANGLE = 162,
    CMD_CIRCLE = 163,
    CMD_FAN = 164,
    CMD_IMAGE_POWER = 165,
    CMD_VALUE = 166,
    CMD_CASCADE = 171,
    CMD_TILE = 173,
    CMD_ARRANGE_ICONS = 174,
    CMD_EXPORT = 180,  // Export Picture: the shown picture as a PNG file
    // Added beside the original commands: the live inverse preview, the phase
    // picture, undoing a filter and the soft filter edges.
    CMD_INVERSE_PREVIEW = 185,
    CMD_PHASE = 186,
    CMD_UNDO_FILTER = 187,
    CMD_EDGE = 188,
};

// The MDI client and its window list.
inline constexpr int MDI_CLIENT_ID = 4015;
inline constexpr int FIRST_CHILD_ID = 500;
inline constexpr int WINDOW_MENU_INDEX = 3;

enum template_id : int {
    ABOUT_DIALOG = 300,
    BUILD_IMAGE_DIALOG = 500,
    CIRCLE_DIALOG = 600,
    RECTANGLE_DIALOG = 700,
    FAN_DIALOG = 800,
    VALUE_DIALOG = 900,
    EDGE_DIALOG = 1100,
};

// About box.
inline constexpr int ID_ABOUT_TITLE = 50;

// Build Image.
enum build_control_id : int {
    ID_EQUATION = 501,
    ID_SIZE_X = 502,
    ID_SIZE_Y = 503,
    ID_UX_FROM = 504,
    ID_UX_TO = 505,
    ID_UY_FROM = 506,
    ID_UY_TO = 507,
};

// Filter dialogs: each spin bar is its field's id plus one.
enum filter_control_id : int {
    ID_FIELD_X = 601,   // Xc, Theta1, Value (%)
    ID_SPIN_X = 602,
    ID_FIELD_Y = 603,   // Yc, Theta2
    ID_SPIN_Y = 604,
    ID_FIELD_SX = 605,  // radius, Sx
    ID_SPIN_SX = 606,
    ID_FIELD_SY = 607,  // Sy
    ID_SPIN_SY = 608,
    ID_FACTOR = 610,
    ID_OUTSIDE = 611,
};

// The Edge dialog.
enum edge_control_id : int {
    ID_EDGE_SHARP = 1101,
    ID_EDGE_COSINE = 1102,
    ID_EDGE_BUTTERWORTH = 1103,
    ID_EDGE_WIDTH = 1104,
    ID_EDGE_ORDER = 1105,
};

inline constexpr const char* FRAME_CLASS = "PLANESPEC_FRAME_CLASS";
inline constexpr const char* CHILD_CLASS = "PLANESPEC_CHILD_CLASS";
inline constexpr const char* MAIN_MENU = "PLANESPEC_MENU";
inline constexpr const char* ACCELERATORS = "PLANESPEC_ACCEL";
inline constexpr const char* PROGRAM_ICON = "PLANESPEC_ICON";
inline constexpr const char* PROGRAM_CURSOR = "PLANESPEC_CURSOR";
inline constexpr const char* DIALOG_BACKGROUND = "BackGround";
inline constexpr const char* IMAGE_BACKGROUND = "ImageBackGround";

}  // namespace planespec
