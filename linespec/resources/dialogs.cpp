// Dialog templates 500 (the whole program) and 300 (the About box), in dialog
// units. Bevel statics take their kind from the style value and, for panels, the
// bevel width from the caption ("1" sunken, "-1" raised).
#include "linespec/resource_ids.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/user.h"
#include "resource_parts.h"

namespace linespec {

namespace {

// Describes both dialogs as constant tables. Each control row gives class, id, caption, x, y,
// width, height and style; a dialog entry joins such a table to its frame, and program_dialogs
// hands out the entries. Row order matters: Tab follows template order, and WS_GROUP starts a new
// arrow-key group.
constexpr DWORD V = WS_VISIBLE;
constexpr DWORD TAB = WS_VISIBLE | WS_TABSTOP;

// Bevel static kinds used here.
constexpr DWORD BEVEL_ID_FRAME = 0x4;
constexpr DWORD BEVEL_LINE = 0x5;
// The kinds share the style word with SS_LEFT, SS_CENTER and SS_RIGHT (0, 1 and 2), which text
// labels pass to the same class, so they need values distinct from those.
constexpr DWORD BEVEL_PANEL = 0x200;
constexpr DWORD BEVEL_STATUS = 0x600;

// The rows fit the 325 x 241 dialog: the status line starts at 228 and is 13 high, ending at 241.
// Input panel (20 + 284) and plot panels (47 + 257) share the right edge 304; the labels beside
// the plots end at 45, two units before them. A combobox height includes its dropped list.
const DialogControlResource main_controls[] = {
    {"BvlStatic", -1, "", 0, 0, 325, 20, V | BEVEL_ID_FRAME},
    {"BvlStatic", 2, "", 0, 20, 325, 2, V | BEVEL_LINE},
    {"button", ID_DRAW, "&Draw", 11, 2, 34, 16, TAB | WS_GROUP | BS_DEFPUSHBUTTON},
    {"button", ID_ANIMATE, "&Animate", 49, 2, 34, 16, TAB | BS_PUSHBUTTON},
    {"combobox", ID_VIEW, "", 90, 3, 88, 33, TAB | WS_VSCROLL | CBS_DROPDOWNLIST},
    {"button", ID_CLEAR_LIST, "&Clear List", 185, 2, 43, 16, TAB | BS_PUSHBUTTON},
    {"button", ID_ABOUT, "A&bout", 256, 2, 31, 16, TAB | BS_PUSHBUTTON},
    {"button", ID_EXIT, "&Exit", 291, 2, 24, 16, TAB | BS_PUSHBUTTON},
    {"BvlStatic", ID_STATUS_LINE, "", 0, 228, 325, 13, V | BEVEL_STATUS},
    {"BvlStatic", 2, "", 0, 227, 325, 2, V | BEVEL_LINE},
    {"BvlStatic", ID_INPUT_PANEL, "-1", 20, 30, 284, 39, V | BEVEL_PANEL},
    {"BvlStatic", -1, "Equation:", 33, 38, 34, 8, V | SS_LEFT},
    // CBS_AUTOHSCROLL lets an equation grow past the width of the field.
    {"combobox", ID_EQUATION, "", 75, 35, 217, 90, TAB | WS_GROUP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL},
    {"BvlStatic", -1, "Start:", 46, 54, 22, 8, V | SS_LEFT},
    {"edit", ID_START, "", 75, 52, 38, 12, TAB | WS_BORDER | ES_AUTOHSCROLL},
    {"BvlStatic", -1, "End:", 133, 54, 20, 8, V | SS_LEFT},
    {"edit", ID_END, "", 156, 52, 38, 12, TAB | WS_BORDER | ES_AUTOHSCROLL},
    {"BvlStatic", -1, "Samples:", 215, 54, 33, 8, V | SS_LEFT},
    {"edit", ID_SAMPLES, "", 253, 52, 38, 12, TAB | WS_BORDER | ES_AUTOHSCROLL},
    {"BvlStatic", ID_SIGNAL_PANEL, "1", 47, 76, 257, 68, V | BEVEL_PANEL},
    {"BvlStatic", ID_SPECTRUM_PANEL, "1", 47, 150, 257, 68, V | BEVEL_PANEL},
    {"BvlStatic", ID_SIGNAL_UPPER_LABEL, "", 20, 74, 25, 8, V | SS_RIGHT},
    {"BvlStatic", ID_SIGNAL_LOWER_LABEL, "", 20, 138, 25, 8, V | SS_RIGHT},
    {"BvlStatic", ID_SPECTRUM_UPPER_LABEL, "", 20, 148, 25, 8, V | SS_RIGHT},
    {"BvlStatic", ID_SPECTRUM_LOWER_LABEL, "", 20, 212, 25, 8, V | SS_RIGHT},
};

// All rows are centred on x = 102, half the dialog's width of 204: the panel at 12 + 180 / 2, the
// button at 86 + 32 / 2.
const DialogControlResource about_controls[] = {
    {"BvlStatic", -1, "1", 12, 12, 180, 72, V | BEVEL_PANEL},
    {"BvlStatic", ID_ABOUT_TITLE, "", 20, 18, 164, 16, V | SS_CENTER},
    {"BvlStatic", 1, "", 37, 37, 130, 2, V | BEVEL_LINE},
    {"BvlStatic", -1, "Lumira", 20, 44, 164, 8, V | SS_CENTER},
    {"BvlStatic", -1, "Sampling, transform and plots: the Lumira team", 20, 55, 164, 8, V | SS_CENTER},
    {"BvlStatic", -1, "3-D controls: the bevelctl library", 20, 66, 164, 8, V | SS_CENTER},
    {"BvlButton", ID_ABOUT_OK, "Ok", 86, 92, 32, 20, TAB | BS_DEFPUSHBUTTON},
};

// Dialog units scale with the font, so another font or point size resizes the whole layout.
// WS_SYSMENU gives the main dialog the system menu that its own commands are appended to.
const DialogResource dialogs[] = {
    {.name = MAIN_DIALOG,
     .caption = "Lumira - 1D Fast Fourier Transform",
     .style = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT,
     .x = 6, .y = 19, .cx = 325, .cy = 241,
     .font_name = "MS Sans Serif",
     .point_size = 8,
     .controls = main_controls},
    {.name = ABOUT_DIALOG,
     .caption = "About",
     .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     .x = 24, .y = 38, .cx = 204, .cy = 124,
     .font_name = "MS Sans Serif",
     .point_size = 8,
     .controls = about_controls},
};

}  // namespace

ResourceList<DialogResource> program_dialogs() { return dialogs; }

}  // namespace linespec
