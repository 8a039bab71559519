// Dialog templates 300 (About), 500 (Build Image), 600 to 900 (the filters) and
// 1100 (the filters' edge), in dialog units. Bevel statics take their kind from the style (0x200 a panel
// whose caption gives the bevel width, 5 a horizontal rule); the OK (1) and
// Cancel (2) bevel buttons show the library's faces and take their size.
#include "planespec/resource_ids.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/user.h"
#include "resource_parts.h"

namespace planespec {

namespace {

// The control tables, one per dialog, give each row as window class, id, caption, position, size
// and style. modal_dialog wraps a table with its title, place and size, dialogs gathers the
// results, and program_dialogs hands that list to program_resources. Row order matters: Tab walks
// the controls in the order they are listed, and radio button groups run from one WS_GROUP row to
// the next. A dialog's code reaches its controls by the ids in resource_ids.h, so an id changed
// here must be changed there too.
constexpr DWORD V = WS_VISIBLE;
constexpr DWORD TAB = WS_VISIBLE | WS_TABSTOP;
// ES_AUTOHSCROLL lets the text run past the visible box; without it a long equation could not be
// typed into its 164-unit field.
constexpr DWORD FIELD = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// No WS_TABSTOP here, so Tab goes from one edit field to the next and skips the spin bars.
constexpr DWORD SPIN = WS_VISIBLE | SBS_VERT;
constexpr DWORD BEVEL_PANEL = 0x200;
constexpr DWORD BEVEL_LINE = 0x5;
// BS_LEFTTEXT puts the caption to the left of the box, and the auto style toggles the mark without
// help from the dialog procedure.
constexpr DWORD OUTSIDE_CHECK = TAB | BS_AUTOCHECKBOX | BS_LEFTTEXT;

// DS_SETFONT announces that the template carries a font, which modal_dialog fills in; the two
// belong together.
constexpr DWORD DIALOG_STYLE = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// The title static starts empty and is reached through ID_ABOUT_TITLE. Id 1 is carried by both the
// OK button and the closing rule, so the id alone does not tell them apart. The button is centred:
// (204 - 32) / 2 = 86.
const DialogControlResource about_controls[] = {
    {"BvlStatic", -1, "1", 12, 12, 180, 72, V | BEVEL_PANEL},
    {"BvlStatic", -1, "Lumira", 20, 44, 164, 8, V | SS_CENTER},
    {"BvlStatic", -1, "Image transforms and filters: the Lumira team", 20, 55, 164, 8, V | SS_CENTER},
    {"BvlStatic", -1, "3-D controls: the bevelctl library", 20, 66, 164, 8, V | SS_CENTER},
    {"BvlButton", 1, "Ok", 86, 92, 32, 20, TAB | BS_DEFPUSHBUTTON},
    {"BvlStatic", ID_ABOUT_TITLE, "", 20, 18, 164, 16, V | SS_CENTER},
    {"BvlStatic", 1, "", 37, 37, 130, 2, V | BEVEL_LINE},
};

// The fields start empty because fill_fields in build_image.cpp writes the kept entries into them.
// Rows are 20 units apart, and the size fields share the columns of the From and To fields at x
// 112 and 188. The buttons span 80 to 172, which centres the pair on 126, half the dialog's width
// of 252.
const DialogControlResource build_controls[] = {
    {"BvlStatic", -2, "1", 12, 12, 228, 96, V | BEVEL_PANEL},
    {"BvlStatic", -1, "Equation:", 24, 24, 36, 12, V | SS_LEFT},
    {"edit", ID_EQUATION, "", 64, 24, 164, 12, FIELD},
    {"BvlStatic", -1, "Image Size:", 24, 44, 44, 12, V | SS_LEFT},
    {"BvlStatic", -1, "Sx:", 88, 44, 16, 12, V | SS_LEFT},
    {"edit", ID_SIZE_X, "", 112, 44, 40, 12, FIELD},
    {"BvlStatic", -1, "Sy:", 168, 44, 16, 12, V | SS_LEFT},
    {"edit", ID_SIZE_Y, "", 188, 44, 40, 12, FIELD},
    {"BvlStatic", -2, "Ux:", 24, 64, 40, 12, V | SS_RIGHT},
    {"BvlStatic", -2, "From:", 72, 64, 32, 12, V | SS_RIGHT},
    {"edit", ID_UX_FROM, "", 112, 64, 40, 12, FIELD},
    {"BvlStatic", -2, "To:", 160, 64, 24, 12, V | SS_RIGHT},
    {"edit", ID_UX_TO, "", 188, 64, 40, 12, FIELD},
    {"BvlStatic", -2, "Uy:", 24, 84, 40, 12, V | SS_RIGHT},
    {"BvlStatic", -2, "From:", 72, 84, 32, 12, V | SS_RIGHT},
    {"edit", ID_UY_FROM, "", 112, 84, 40, 12, FIELD},
    {"BvlStatic", -2, "To:", 160, 84, 24, 12, V | SS_RIGHT},
    {"edit", ID_UY_TO, "", 188, 84, 40, 12, FIELD},
    {"BvlButton", 1, nullptr, 80, 120, 40, 28, TAB | BS_DEFPUSHBUTTON},
    {"BvlButton", 2, nullptr, 132, 120, 40, 28, TAB | BS_PUSHBUTTON},
};

// Each spin bar starts where its field ends (52 + 24 = 76), so the two look like one control. The
// radius uses ID_FIELD_SX, and no ID_FIELD_SY exists here. The group box has the same id as OK, so
// class or order must separate them.
const DialogControlResource circle_controls[] = {
    {"BvlButton", 1, " Position/Size", 12, 12, 84, 76, V | BS_GROUPBOX},
    {"BvlStatic", -1, "1", 108, 12, 96, 40, V | BEVEL_PANEL},
    {"BvlStatic", -1, "Xc:", 24, 28, 16, 12, V | SS_LEFT},
    {"edit", ID_FIELD_X, "", 52, 28, 24, 12, FIELD},
    {"scrollbar", ID_SPIN_X, nullptr, 76, 28, 9, 12, SPIN},
    {"BvlStatic", -1, "Yc:", 24, 48, 16, 12, V | SS_LEFT},
    {"edit", ID_FIELD_Y, "", 52, 48, 24, 12, FIELD},
    {"scrollbar", ID_SPIN_Y, nullptr, 76, 48, 9, 12, SPIN},
    {"BvlStatic", -1, "Radius:", 20, 68, 28, 12, V | SS_LEFT},
    {"edit", ID_FIELD_SX, "", 52, 68, 24, 12, FIELD},
    {"scrollbar", ID_SPIN_SX, nullptr, 76, 68, 9, 12, SPIN},
    {"BvlStatic", -1, "Multiply by:", 116, 18, 48, 12, V | SS_LEFT},
    {"edit", ID_FACTOR, "", 168, 18, 28, 12, FIELD},
    {"BvlButton", ID_OUTSIDE, "Outside Selection", 116, 34, 80, 12, OUTSIDE_CHECK},
    {"BvlButton", 1, nullptr, 112, 60, 40, 28, TAB | BS_DEFPUSHBUTTON},
    {"BvlButton", 2, nullptr, 160, 60, 40, 28, TAB | BS_PUSHBUTTON},
};

// The centre rows (28, 42) and the size rows (60, 74) form two pairs, 14 units apart inside a pair
// and 18 between them. The buttons end at 64 + 28 = 92, level with the bottom of the group box.
const DialogControlResource rectangle_controls[] = {
    {"BvlButton", 1, " Position/Size", 12, 12, 84, 80, V | BS_GROUPBOX},
    {"BvlStatic", -1, "1", 108, 12, 96, 40, V | BEVEL_PANEL},
    {"BvlStatic", -1, "Xc:", 20, 28, 28, 12, V | SS_LEFT},
    {"edit", ID_FIELD_X, "", 52, 28, 24, 12, FIELD},
    {"scrollbar", ID_SPIN_X, nullptr, 76, 28, 9, 12, SPIN},
    {"BvlStatic", -1, "Yc:", 20, 42, 28, 12, V | SS_LEFT},
    {"edit", ID_FIELD_Y, "", 52, 42, 24, 12, FIELD},
    {"scrollbar", ID_SPIN_Y, nullptr, 76, 42, 9, 12, SPIN},
    {"BvlStatic", -1, "Sx:", 20, 60, 28, 12, V | SS_LEFT},
    {"edit", ID_FIELD_SX, "", 52, 60, 24, 12, FIELD},
    {"scrollbar", ID_SPIN_SX, nullptr, 76, 60, 9, 12, SPIN},
    {"BvlStatic", -1, "Sy:", 20, 74, 28, 12, V | SS_LEFT},
    {"edit", ID_FIELD_SY, "", 52, 74, 24, 12, FIELD},
    {"scrollbar", ID_SPIN_SY, nullptr, 76, 74, 9, 12, SPIN},
    {"BvlStatic", -1, "Multiply by:", 116, 18, 48, 12, V | SS_LEFT},
    {"edit", ID_FACTOR, "", 168, 18, 28, 12, FIELD},
    {"BvlButton", ID_OUTSIDE, "Outside Selection", 116, 34, 80, 12, OUTSIDE_CHECK},
    {"BvlButton", 1, nullptr, 112, 64, 40, 28, TAB | BS_DEFPUSHBUTTON},
    {"BvlButton", 2, nullptr, 160, 64, 40, 28, TAB | BS_PUSHBUTTON},
};

// The two angles reuse the ids of the centre fields, and there are no size fields. Longer labels
// push the fields 8 units right of the circle's, to x 60, so the group box is 8 wider and the
// right-hand column sits 4 further along.
const DialogControlResource fan_controls[] = {
    {"BvlButton", 1, " Position/Size", 12, 12, 92, 56, V | BS_GROUPBOX},
    {"BvlStatic", -1, "1", 112, 12, 96, 40, V | BEVEL_PANEL},
    {"BvlStatic", -1, "Theta1:", 20, 28, 28, 12, V | SS_LEFT},
    {"edit", ID_FIELD_X, "", 60, 28, 24, 12, FIELD},
    {"scrollbar", ID_SPIN_X, nullptr, 84, 28, 9, 12, SPIN},
    {"BvlStatic", -1, "Theta2:", 20, 48, 28, 12, V | SS_LEFT},
    {"edit", ID_FIELD_Y, "", 60, 48, 24, 12, FIELD},
    {"scrollbar", ID_SPIN_Y, nullptr, 84, 48, 9, 12, SPIN},
    {"BvlStatic", -1, "Multiply by:", 120, 18, 48, 12, V | SS_LEFT},
    {"edit", ID_FACTOR, "", 172, 18, 28, 12, FIELD},
    {"BvlButton", ID_OUTSIDE, "Outside Selection", 120, 34, 80, 12, OUTSIDE_CHECK},
    {"BvlButton", 1, nullptr, 116, 60, 40, 28, TAB | BS_DEFPUSHBUTTON},
    {"BvlButton", 2, nullptr, 164, 60, 40, 28, TAB | BS_PUSHBUTTON},
};

// One field only: no spin bar, factor or outside check box exists here, so code that serves
// several filter dialogs must not count on finding them.
const DialogControlResource value_controls[] = {
    {"BvlButton", 1, " Remove", 12, 14, 92, 36, V | BS_GROUPBOX},
    {"BvlStatic", -1, "Value (%):", 21, 33, 37, 12, V | SS_LEFT},
    {"edit", ID_FIELD_X, "", 61, 33, 32, 12, FIELD},
    {"BvlButton", 1, nullptr, 115, 15, 40, 28, TAB | BS_DEFPUSHBUTTON},
    {"BvlButton", 2, nullptr, 116, 49, 40, 28, TAB | BS_PUSHBUTTON},
};

// The auto style clears the other radio buttons of the same group on a click; where a group begins
// and ends is set by WS_GROUP in the rows below.
constexpr DWORD RADIO = TAB | BS_AUTORADIOBUTTON;

// WS_GROUP on Sharp opens the radio group and WS_GROUP on the width field closes it, so a further
// choice has to be listed between those two. Width stands on the cosine row (y 44) and Order on
// the Butterworth row (y 62), beside the edge each belongs to.
const DialogControlResource edge_controls[] = {
    {"BvlButton", 1, " Edge", 12, 12, 124, 68, V | BS_GROUPBOX},
    {"BvlButton", ID_EDGE_SHARP, "Sharp", 20, 26, 60, 12, RADIO | WS_GROUP},
    {"BvlButton", ID_EDGE_COSINE, "Cosine taper", 20, 44, 60, 12, RADIO},
    {"BvlButton", ID_EDGE_BUTTERWORTH, "Butterworth", 20, 62, 60, 12, RADIO},
    {"BvlStatic", -1, "Width:", 84, 44, 24, 12, V | SS_LEFT},
    {"edit", ID_EDGE_WIDTH, "", 108, 44, 20, 12, FIELD | WS_GROUP},
    {"BvlStatic", -1, "Order:", 84, 62, 24, 12, V | SS_LEFT},
    {"edit", ID_EDGE_ORDER, "", 108, 62, 20, 12, FIELD},
    {"BvlButton", 1, nullptr, 148, 14, 40, 28, TAB | BS_DEFPUSHBUTTON},
    {"BvlButton", 2, nullptr, 148, 50, 40, 28, TAB | BS_PUSHBUTTON},
};

// Every template is a modal dialog in 8-point MS Sans Serif.
constexpr DialogResource modal_dialog(ResourceName name, const char* caption, int16_t x, int16_t y, int16_t cx,
                                      int16_t cy, ResourceList<DialogControlResource> controls)
{
    // Designated initialisers must keep the order in which DialogResource declares its members.
    // Style and font are fixed here, so a change reaches all the templates at once.
    return {.name = name, .caption = caption, .style = DIALOG_STYLE, .x = x, .y = y, .cx = cx, .cy = cy,
            .font_name = "MS Sans Serif", .point_size = 8, .controls = controls};
}

// The four numbers are x, y, width and height. A new dialog needs its control table, an id in
// template_id and a row here; without the row it never reaches the resource table.
const DialogResource dialogs[] = {
    modal_dialog(ABOUT_DIALOG, "About", 24, 38, 204, 124, about_controls),
    modal_dialog(BUILD_IMAGE_DIALOG, "Build Image", 19, 35, 252, 160, build_controls),
    modal_dialog(CIRCLE_DIALOG, "Circular Filter", 23, 36, 216, 101, circle_controls),
    modal_dialog(RECTANGLE_DIALOG, "Retangular Filter", 23, 33, 216, 104, rectangle_controls),
    modal_dialog(FAN_DIALOG, "Fan Filter", 24, 28, 220, 101, fan_controls),
    modal_dialog(VALUE_DIALOG, "Value Filter", 24, 28, 168, 91, value_controls),
    modal_dialog(EDGE_DIALOG, "Filter Edge", 24, 28, 200, 92, edge_controls),
};

}  // namespace

// The array has static storage, so what the returned list describes lasts for the whole run.
ResourceList<DialogResource> program_dialogs() { return dialogs; }

}  // namespace planespec
