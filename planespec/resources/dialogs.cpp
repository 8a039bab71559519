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

constexpr auto about_controls = std::to_array<DialogControlResource>({
    {"BvlStatic", -1, "1", 12, 12, 180, 72, V | BEVEL_PANEL},
    {"BvlStatic", -1, "Lumira", 20, 44, 164, 8, V | SS_CENTER},
    {"BvlStatic", -1, "Image transforms and filters: the Lumira team", 20, 55, 164, 8, V | SS_CENTER},
    {"BvlStatic", -1, "3-D controls: the bevelctl library", 20, 66, 164, 8, V | SS_CENTER},
    {"BvlButton", 1, "Ok", 86, 92, 32, 20, TAB | BS_DEFPUSHBUTTON},
    {"BvlStatic", ID_ABOUT_TITLE, "", 20, 18, 164, 16, V | SS_CENTER},
    {"BvlStatic", 1, "", 37, 37, 130, 2, V | BEVEL_LINE},
});

// Dialog units, from the sums of the group helpers below.
constexpr int16_t du(int v) { return static_cast<int16_t>(v); }

// Groups of controls joined in order into one array.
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

// One position or size field of a shaped filter: its label, the field and its spin arrows.
struct SpinField {
    const char* label;
    int16_t label_x, label_cx;
    int16_t field_id, spin_id;
    int16_t y;
};

// The circle, rectangle and fan filters: on the left the Position/Size group of spin
// fields, every field at field_x; on the right a panel with the factor and the
// outside check box, OK and Cancel below it.
template <size_t N>
constexpr std::array<DialogControlResource, 3 * N + 7> shaped_filter(int16_t group_cx, int16_t group_cy,
                                                                    int16_t field_x, const SpinField (&fields)[N],
                                                                    int16_t factor_x, int16_t buttons_y)
{
    std::array<DialogControlResource, 3 * N + 7> all{};
    size_t i = 0;
    all[i++] = {"BvlButton", 1, " Position/Size", 12, 12, group_cx, group_cy, V | BS_GROUPBOX};
    all[i++] = {"BvlStatic", -1, "1", du(factor_x - 8), 12, 96, 40, V | BEVEL_PANEL};
    for (const SpinField& field : fields) {
        all[i++] = {"BvlStatic", -1, field.label, field.label_x, field.y, field.label_cx, 12, V | SS_LEFT};
        all[i++] = {"edit", field.field_id, "", field_x, field.y, 24, 12, FIELD};
        all[i++] = {"scrollbar", field.spin_id, nullptr, du(field_x + 24), field.y, 9, 12, SPIN};
    }
    all[i++] = {"BvlStatic", -1, "Multiply by:", factor_x, 18, 48, 12, V | SS_LEFT};
    all[i++] = {"edit", ID_FACTOR, "", du(factor_x + 52), 18, 28, 12, FIELD};
    all[i++] = {"BvlButton", ID_OUTSIDE, "Outside Selection", factor_x, 34, 80, 12, OUTSIDE_CHECK};
    all[i++] = {"BvlButton", 1, nullptr, du(factor_x - 4), buttons_y, 40, 28, TAB | BS_DEFPUSHBUTTON};
    all[i++] = {"BvlButton", 2, nullptr, du(factor_x + 44), buttons_y, 40, 28, TAB | BS_PUSHBUTTON};
    return all;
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

constexpr auto circle_controls = shaped_filter(84, 76, 52,
                                               {{"Xc:", 24, 16, ID_FIELD_X, ID_SPIN_X, 28},
                                                {"Yc:", 24, 16, ID_FIELD_Y, ID_SPIN_Y, 48},
                                                {"Radius:", 20, 28, ID_FIELD_SX, ID_SPIN_SX, 68}},
                                               116, 60);

constexpr auto rectangle_controls = shaped_filter(84, 80, 52,
                                                  {{"Xc:", 20, 28, ID_FIELD_X, ID_SPIN_X, 28},
                                                   {"Yc:", 20, 28, ID_FIELD_Y, ID_SPIN_Y, 42},
                                                   {"Sx:", 20, 28, ID_FIELD_SX, ID_SPIN_SX, 60},
                                                   {"Sy:", 20, 28, ID_FIELD_SY, ID_SPIN_SY, 74}},
                                                  116, 64);

constexpr auto fan_controls = shaped_filter(92, 56, 60,
                                            {{"Theta1:", 20, 28, ID_FIELD_X, ID_SPIN_X, 28},
                                             {"Theta2:", 20, 28, ID_FIELD_Y, ID_SPIN_Y, 48}},
                                            120, 60);

constexpr auto value_controls = std::to_array<DialogControlResource>({
    {"BvlButton", 1, " Remove", 12, 14, 92, 36, V | BS_GROUPBOX},
    {"BvlStatic", -1, "Value (%):", 21, 33, 37, 12, V | SS_LEFT},
    {"edit", ID_FIELD_X, "", 61, 33, 32, 12, FIELD},
    {"BvlButton", 1, nullptr, 115, 15, 40, 28, TAB | BS_DEFPUSHBUTTON},
    {"BvlButton", 2, nullptr, 116, 49, 40, 28, TAB | BS_PUSHBUTTON},
});

constexpr DWORD RADIO = TAB | BS_AUTORADIOBUTTON;

constexpr auto edge_controls = std::to_array<DialogControlResource>({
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
});

// Every template is a modal dialog in 8-point MS Sans Serif.
constexpr DialogResource modal_dialog(ResourceName name, const char* caption, int16_t x, int16_t y, int16_t cx,
                                      int16_t cy, ResourceList<DialogControlResource> controls)
{
    return {.name = name, .caption = caption, .style = DIALOG_STYLE, .x = x, .y = y, .cx = cx, .cy = cy,
            .font_name = "MS Sans Serif", .point_size = 8, .controls = controls};
}

const DialogResource dialogs[] = {
    modal_dialog(ABOUT_DIALOG, "About", 24, 38, 204, 124, list_of(about_controls)),
    modal_dialog(BUILD_IMAGE_DIALOG, "Build Image", 19, 35, 252, 160, list_of(build_controls)),
    modal_dialog(CIRCLE_DIALOG, "Circular Filter", 23, 36, 216, 101, list_of(circle_controls)),
    modal_dialog(RECTANGLE_DIALOG, "Retangular Filter", 23, 33, 216, 104, list_of(rectangle_controls)),
    modal_dialog(FAN_DIALOG, "Fan Filter", 24, 28, 220, 101, list_of(fan_controls)),
    modal_dialog(VALUE_DIALOG, "Value Filter", 24, 28, 168, 91, list_of(value_controls)),
    modal_dialog(EDGE_DIALOG, "Filter Edge", 24, 28, 200, 92, list_of(edge_controls)),
};

}  // namespace

ResourceList<DialogResource> program_dialogs() { return dialogs; }

}  // namespace planespec
