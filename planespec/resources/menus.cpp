// Menu "PLANESPEC_MENU" and accelerator table "PLANESPEC_ACCEL". The fourth
// pop-up is the MDI window menu, to which the platform appends the documents.
#include "planespec/resource_ids.h"
#include "platform/menus.h"
#include "resource_parts.h"

namespace planespec {

namespace {

// The menu is built from the inside out: each pop-up's items come first, because the row that
// opens a pop-up names their array, and bar_items joins them into the bar. Items send the numbers
// of command_id, and accelerator_entries sends the same numbers from the keyboard. program_menus
// and program_accelerators pass both tables to program_resources. Text after a tab in a caption
// only shows the shortcut, so a changed key must be edited in both places.
const MenuItemResource file_items[] = {
    {"&Open Image ...\t^O", CMD_OPEN, 0},
    {"&Save Image ...\t^S", CMD_SAVE, MF_GRAYED},
    {"&Export Picture...\t^E", CMD_EXPORT, MF_GRAYED},
    {"&Close", CMD_CLOSE, MF_GRAYED},
    {nullptr, 0, MF_SEPARATOR},
    {"&About ...", CMD_ABOUT, 0},
    {nullptr, 0, MF_SEPARATOR},
    {"E&xit", CMD_EXIT, 0},
};

// The numbers must stay within CMD_ZOOM_IN_FIRST to CMD_ZOOM_IN_LAST, with the factor as the
// offset from 100: "1:5" sends 105. Factor 1 would be 101, which is CMD_NORMAL_ZOOM.
const MenuItemResource zoom_in_items[] = {
    {"1:2", 102, 0},  {"1:3", 103, 0},  {"1:4", 104, 0},  {"1:5", 105, 0},  {"1:6", 106, 0},
    {"1:7", 107, 0},  {"1:8", 108, 0},  {"1:9", 109, 0},  {"1:10", 110, 0}, {"1:11", 111, 0},
    {"1:12", 112, 0}, {"1:13", 113, 0}, {"1:14", 114, 0}, {"1:15", 115, 0}, {"1:16", 116, 0},
};

// Same scheme with base 120, so "8:1" sends 128.
const MenuItemResource zoom_out_items[] = {
    {"2:1", 122, 0},  {"3:1", 123, 0},  {"4:1", 124, 0},  {"5:1", 125, 0},  {"6:1", 126, 0},
    {"7:1", 127, 0},  {"8:1", 128, 0},  {"9:1", 129, 0},  {"10:1", 130, 0}, {"11:1", 131, 0},
    {"12:1", 132, 0}, {"13:1", 133, 0}, {"14:1", 134, 0}, {"15:1", 135, 0}, {"16:1", 136, 0},
};

// Rows with MF_POPUP carry command 0, since they open a list and send nothing. The last two items
// start greyed and stay so until code enables them.
const MenuItemResource view_items[] = {
    {"&Normal Zoom (1:1)", CMD_NORMAL_ZOOM, 0},
    {"Zoom &In", 0, MF_POPUP, zoom_in_items},
    {"Zoom &Out", 0, MF_POPUP, zoom_out_items},
    {nullptr, 0, MF_SEPARATOR},
    {"Inverse &Preview", CMD_INVERSE_PREVIEW, MF_GRAYED},
    {"P&hase", CMD_PHASE, MF_GRAYED},
};

const MenuItemResource filter_items[] = {
    {"&Rectangle ...\t^R", CMD_RECTANGLE, 0},
    {"&Circle ...\t^C", CMD_CIRCLE, 0},
    {"&Fan ...\t^F", CMD_FAN, 0},
    {"&Value ...\t^V", CMD_VALUE, 0},
    {nullptr, 0, MF_SEPARATOR},
    {"&Edge ...", CMD_EDGE, 0},
};

// The filter list is nested one level down, so filter_items must be declared above this table.
const MenuItemResource image_items[] = {
    {"&Build Image\t^B", CMD_BUILD_IMAGE, 0},
    {"Image &Power\t^P", CMD_IMAGE_POWER, 0},
    {nullptr, 0, MF_SEPARATOR},
    {"FFT &Transform\t^T", CMD_TRANSFORM, 0},
    {nullptr, 0, MF_SEPARATOR},
    {"&Filter", 0, MF_POPUP, filter_items},
    {nullptr, 0, MF_SEPARATOR},
    {"&Undo Filter\tCtrl+Z", CMD_UNDO_FILTER, MF_GRAYED},
};

const MenuItemResource window_items[] = {
    {"&Cascade", CMD_CASCADE, 0},
    {"&Tile", CMD_TILE, 0},
    {"&Arrange Icons", CMD_ARRANGE_ICONS, 0},
};

// WINDOW_MENU_INDEX is 3, counted from zero, and must match the place of the Window row; a pop-up
// inserted before it shifts that number.
const MenuItemResource bar_items[] = {
    {"&File", 0, MF_POPUP, file_items},
    {"&View", 0, MF_POPUP, view_items},
    {"&Image", 0, MF_POPUP, image_items},
    {"&Window", 0, MF_POPUP, window_items},
};

const MenuResource menus[] = {
    {MAIN_MENU, bar_items},
};

// Character accelerators: the Ctrl keys as their control characters.
const AcceleratorEntry accelerator_entries[] = {
    {0, 15, CMD_OPEN},
    {0, 19, CMD_SAVE},
    {0, 5, CMD_EXPORT},
    {0, 6, CMD_FAN},
    {0, 3, CMD_CIRCLE},
    {0, 18, CMD_RECTANGLE},
    {0, 20, CMD_TRANSFORM},
    {0, 2, CMD_BUILD_IMAGE},
    {0, 16, CMD_IMAGE_POWER},
    {0, 22, CMD_VALUE},
    {0, 26, CMD_UNDO_FILTER},
    {FALT, '1', CMD_NORMAL_ZOOM},
    {FALT, '2', CMD_ZOOM_IN_FIRST},
};

// A first member of 0 means the key is a character code: O is the 15th letter, so Ctrl+O is 15.
// FALT entries take Alt with the character, so Alt+2 sends CMD_ZOOM_IN_FIRST, the 1:2 zoom.
const AcceleratorResource accelerators[] = {
    {ACCELERATORS, accelerator_entries},
};

}  // namespace

ResourceList<MenuResource> program_menus() { return menus; }
ResourceList<AcceleratorResource> program_accelerators() { return accelerators; }

}  // namespace planespec
