// Dialog templates 300 (About), 500 (Build Image), 600 to 900 (the filters) and
// 1100 (the filters' edge), in dialog units. Bevel statics take their kind from the style (0x200 a panel
// whose caption gives the bevel width, 5 a horizontal rule); the OK (1) and
// Cancel (2) bevel buttons show the library's faces and take their size.
#include <algorithm>
#include <array>

#include "planespec/resource_ids.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/user.h"
#include "resource_parts.h"

namespace planespec {

namespace {

constexpr DWORD V = WS_VISIBLE;
constexpr DWORD TAB = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD FIELD = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD SPIN = WS_VISIBLE | SBS_VERT;
constexpr DWORD BEVEL_PANEL = 0x200;
constexpr DWORD BEVEL_LINE = 0x5;
constexpr DWORD OUTSIDE_CHECK = TAB | BS_AUTOCHECKBOX | BS_LEFTTEXT;

constexpr DWORD DIALOG_STYLE = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

const DialogControlResource about_controls[] = {
    {"BvlStatic", -1, "1", 12, 12, 180, 72, V | BEVEL_PANEL},
    {"BvlStatic", -1, "Lumira", 20, 44, 164, 8, V | SS_CENTER},
    {"BvlStatic", -1, "Image transforms and filters: the Lumira team", 20, 55, 164, 8, V | SS_CENTER},
    {"BvlStatic", -1, "3-D controls: the bevelctl library", 20, 66, 164, 8, V | SS_CENTER},
    {"BvlButton", 1, "Ok", 86, 92, 32, 20, TAB | BS_DEFPUSHBUTTON},
    {"BvlStatic", ID_ABOUT_TITLE, "", 20, 18, 164, 16, V | SS_CENTER},
    {"BvlStatic", 1, "", 37, 37, 130, 2, V | BEVEL_LINE},
};

// Dialog units, from the sums of the group helpers below.
constexpr int16_t du(int v) { return static_cast<int16_t>(v); }

// The groups of controls several templates repeat, joined in order into one array.
template <size_t... N>
constexpr std::array<DialogControlResource, (N + ...)> join(const std::array<DialogControlResource, N>&... groups)
{
    std::array<DialogControlResource, (N + ...)> all{};
    auto at = all.begin();
    ((at = std::copy(groups.begin(), groups.end(), at)), ...);
    return all;
}

template <size_t N>
constexpr ResourceList<DialogControlResource> list_of(const std::array<DialogControlResource, N>& controls)
{
    return {controls.data(), controls.size()};
}

// One axis of the Build Image dialog: its label and the From and To fields.
constexpr std::array<DialogControlResource, 5> axis_range(const char* label, int16_t from_id, int16_t to_id, int16_t y)
{
    return {{
        {"BvlStatic", -2, label, 24, y, 40, 12, V | SS_RIGHT},
        {"BvlStatic", -2, "From:", 72, y, 32, 12, V | SS_RIGHT},
        {"edit", from_id, "", 112, y, 40, 12, FIELD},
        {"BvlStatic", -2, "To:", 160, y, 24, 12, V | SS_RIGHT},
        {"edit", to_id, "", 188, y, 40, 12, FIELD},
    }};
}

// The frame of a shaped filter: the Position/Size group box and the panel behind the factor.
constexpr std::array<DialogControlResource, 2> position_group(int16_t cx, int16_t cy, int16_t panel_x)
{
    return {{
        {"BvlButton", 1, " Position/Size", 12, 12, cx, cy, V | BS_GROUPBOX},
        {"BvlStatic", -1, "1", panel_x, 12, 96, 40, V | BEVEL_PANEL},
    }};
}

// A filter's position or size field: the label, the field and its spin arrows.
constexpr std::array<DialogControlResource, 3> spin_field(const char* label, int16_t label_x, int16_t label_cx,
                                                          int16_t field_id, int16_t spin_id, int16_t field_x,
                                                          int16_t y)
{
    return {{
        {"BvlStatic", -1, label, label_x, y, label_cx, 12, V | SS_LEFT},
        {"edit", field_id, "", field_x, y, 24, 12, FIELD},
        {"scrollbar", spin_id, nullptr, du(field_x + 24), y, 9, 12, SPIN},
    }};
}

// The right-hand side of a shaped filter: the factor, the outside check box, OK and Cancel.
constexpr std::array<DialogControlResource, 5> factor_and_buttons(int16_t x, int16_t buttons_y)
{
    return {{
        {"BvlStatic", -1, "Multiply by:", x, 18, 48, 12, V | SS_LEFT},
        {"edit", ID_FACTOR, "", du(x + 52), 18, 28, 12, FIELD},
        {"BvlButton", ID_OUTSIDE, "Outside Selection", x, 34, 80, 12, OUTSIDE_CHECK},
        {"BvlButton", 1, nullptr, du(x - 4), buttons_y, 40, 28, TAB | BS_DEFPUSHBUTTON},
        {"BvlButton", 2, nullptr, du(x + 44), buttons_y, 40, 28, TAB | BS_PUSHBUTTON},
    }};
}

constexpr auto build_controls = join(
    std::to_array<DialogControlResource>({
        {"BvlStatic", -2, "1", 12, 12, 228, 96, V | BEVEL_PANEL},
        {"BvlStatic", -1, "Equation:", 24, 24, 36, 12, V | SS_LEFT},
        {"edit", ID_EQUATION, "", 64, 24, 164, 12, FIELD},
        {"BvlStatic", -1, "Image Size:", 24, 44, 44, 12, V | SS_LEFT},
        {"BvlStatic", -1, "Sx:", 88, 44, 16, 12, V | SS_LEFT},
        {"edit", ID_SIZE_X, "", 112, 44, 40, 12, FIELD},
        {"BvlStatic", -1, "Sy:", 168, 44, 16, 12, V | SS_LEFT},
        {"edit", ID_SIZE_Y, "", 188, 44, 40, 12, FIELD},
    }),
    axis_range("Ux:", ID_UX_FROM, ID_UX_TO, 64),
    axis_range("Uy:", ID_UY_FROM, ID_UY_TO, 84),
    std::to_array<DialogControlResource>({
        {"BvlButton", 1, nullptr, 80, 120, 40, 28, TAB | BS_DEFPUSHBUTTON},
        {"BvlButton", 2, nullptr, 132, 120, 40, 28, TAB | BS_PUSHBUTTON},
    }));

constexpr auto circle_controls = join(
    position_group(84, 76, 108),
    spin_field("Xc:", 24, 16, ID_FIELD_X, ID_SPIN_X, 52, 28),
    spin_field("Yc:", 24, 16, ID_FIELD_Y, ID_SPIN_Y, 52, 48),
    spin_field("Radius:", 20, 28, ID_FIELD_SX, ID_SPIN_SX, 52, 68),
    factor_and_buttons(116, 60));

constexpr auto rectangle_controls = join(
    position_group(84, 80, 108),
    spin_field("Xc:", 20, 28, ID_FIELD_X, ID_SPIN_X, 52, 28),
    spin_field("Yc:", 20, 28, ID_FIELD_Y, ID_SPIN_Y, 52, 42),
    spin_field("Sx:", 20, 28, ID_FIELD_SX, ID_SPIN_SX, 52, 60),
    spin_field("Sy:", 20, 28, ID_FIELD_SY, ID_SPIN_SY, 52, 74),
    factor_and_buttons(116, 64));

constexpr auto fan_controls = join(
    position_group(92, 56, 112),
    spin_field("Theta1:", 20, 28, ID_FIELD_X, ID_SPIN_X, 60, 28),
    spin_field("Theta2:", 20, 28, ID_FIELD_Y, ID_SPIN_Y, 60, 48),
    factor_and_buttons(120, 60));

const DialogControlResource value_controls[] = {
    {"BvlButton", 1, " Remove", 12, 14, 92, 36, V | BS_GROUPBOX},
    {"BvlStatic", -1, "Value (%):", 21, 33, 37, 12, V | SS_LEFT},
    {"edit", ID_FIELD_X, "", 61, 33, 32, 12, FIELD},
    {"BvlButton", 1, nullptr, 115, 15, 40, 28, TAB | BS_DEFPUSHBUTTON},
    {"BvlButton", 2, nullptr, 116, 49, 40, 28, TAB | BS_PUSHBUTTON},
};

constexpr DWORD RADIO = TAB | BS_AUTORADIOBUTTON;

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

const DialogResource dialogs[] = {
    {.name = ABOUT_DIALOG, .caption = "About", .style = DIALOG_STYLE,
     .x = 24, .y = 38, .cx = 204, .cy = 124, .font_name = "MS Sans Serif", .point_size = 8,
     .controls = about_controls},
    {.name = BUILD_IMAGE_DIALOG, .caption = "Build Image", .style = DIALOG_STYLE,
     .x = 19, .y = 35, .cx = 252, .cy = 160, .font_name = "MS Sans Serif", .point_size = 8,
     .controls = list_of(build_controls)},
    {.name = CIRCLE_DIALOG, .caption = "Circular Filter", .style = DIALOG_STYLE,
     .x = 23, .y = 36, .cx = 216, .cy = 101, .font_name = "MS Sans Serif", .point_size = 8,
     .controls = list_of(circle_controls)},
    {.name = RECTANGLE_DIALOG, .caption = "Retangular Filter", .style = DIALOG_STYLE,
     .x = 23, .y = 33, .cx = 216, .cy = 104, .font_name = "MS Sans Serif", .point_size = 8,
     .controls = list_of(rectangle_controls)},
    {.name = FAN_DIALOG, .caption = "Fan Filter", .style = DIALOG_STYLE,
     .x = 24, .y = 28, .cx = 220, .cy = 101, .font_name = "MS Sans Serif", .point_size = 8,
     .controls = list_of(fan_controls)},
    {.name = VALUE_DIALOG, .caption = "Value Filter", .style = DIALOG_STYLE,
     .x = 24, .y = 28, .cx = 168, .cy = 91, .font_name = "MS Sans Serif", .point_size = 8,
     .controls = value_controls},
    {.name = EDGE_DIALOG, .caption = "Filter Edge", .style = DIALOG_STYLE,
     .x = 24, .y = 28, .cx = 200, .cy = 92, .font_name = "MS Sans Serif", .point_size = 8,
     .controls = edge_controls},
};

}  // namespace

ResourceList<DialogResource> program_dialogs() { return dialogs; }

}  // namespace planespec
