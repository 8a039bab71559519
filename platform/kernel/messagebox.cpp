// MessageBox: a modal dialog made on the fly from a template with an icon, the text
// and the buttons of the MB_ type. The text is measured in the box's font first, so
// the template has its final size (a box that is the program's only window gives the
// host window its size); once made, the box is centred over its owner or the screen.
#include <algorithm>
#include <string>
#include <vector>

#include "kernel/messagebox_layout.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/messages.h"
#include "platform/resources.h"
#include "platform/user.h"
#include "user/dialog_rules.h"
#include "user/dialog_state.h"
#include "user/frame_draw.h"
#include "user/nonclient_layout.h"

namespace platform::kernel {

namespace {

constexpr int16_t icon_id = 20;
constexpr int16_t text_id = 21;
constexpr const char* box_font_name = "MS Sans Serif";
constexpr int box_point_size = 8;
constexpr DWORD box_style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

struct BoxState {
    UINT type = 0;
    std::string text;
    std::vector<MessageBoxButton> buttons;
    HICON icon = 0;
};

HICON icon_for(UINT type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND: return LoadIcon(0, IDI_HAND);
        case MB_ICONQUESTION: return LoadIcon(0, IDI_QUESTION);
        case MB_ICONEXCLAMATION: return LoadIcon(0, IDI_EXCLAMATION);
        case MB_ICONASTERISK: return LoadIcon(0, IDI_ASTERISK);
        default: return 0;
    }
}

// The box's font, made as the dialog manager makes a template's font, so that the text
// measured here is the text shown there.
HFONT make_box_font() {
    HDC screen = GetDC(0);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(0, screen);
    int height = -((box_point_size * (dpi > 0 ? dpi : 96) + 36) / 72);
    return CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, box_font_name);
}

int ceiling_division(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

// The sizes of the text and the icon in the box's dialog units.
void measure(const BoxState& state, SIZE& text, SIZE& icon) {
    HFONT font = make_box_font();
    platform::user::BaseUnits base = platform::user::base_units_of(font);
    RECT measured = {0, 0, static_cast<int16_t>(message_box_text_limit(GetSystemMetrics(SM_CXSCREEN))), 0};
    HDC dc = GetDC(0);
    HGDIOBJ old_font = SelectObject(dc, font != 0 ? font : GetStockObject(SYSTEM_FONT));
    DrawText(dc, state.text.c_str(), -1, &measured, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, old_font);
    ReleaseDC(0, dc);
    if (font != 0) DeleteObject(font);
    // Rounded up, and a unit to spare, so that the static control wraps no earlier.
    text = {static_cast<int16_t>(ceiling_division((measured.right - measured.left) * 4, base.x) + 1),
            static_cast<int16_t>(ceiling_division((measured.bottom - measured.top) * 8, base.y))};
    icon = state.icon == 0 ? SIZE{0, 0}
                           : SIZE{static_cast<int16_t>(ceiling_division(32 * 4, base.x)),
                                  static_cast<int16_t>(ceiling_division(32 * 8, base.y))};
}

// The narrowest client area, in the box's dialog units, whose caption shows the
// whole caption text with a little room on both sides.
int caption_client_width(const char* caption) {
    HDC dc = GetDC(0);
    HGDIOBJ old_font = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    const int text = platform::user::text_width(dc, caption, static_cast<int>(std::char_traits<char>::length(caption)));
    SelectObject(dc, old_font);
    ReleaseDC(0, dc);
    // What the frame takes beside the title and beside the client area, from a trial width.
    constexpr int trial = 1000;
    const user::Layout frame = user::layout_frame(trial, trial, user::look_of(box_style, 0, 0), user::system_metrics());
    const int title_overhead = trial - (frame.title.right - frame.title.left);
    const int client_overhead = trial - (frame.client.right - frame.client.left);
    const int pixels = text + 8 + title_overhead - client_overhead;
    HFONT font = make_box_font();
    const platform::user::BaseUnits base = platform::user::base_units_of(font);
    if (font != 0) DeleteObject(font);
    return ceiling_division(pixels * 4, base.x);
}

bool alone_on_screen(HWND box) {
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w != 0; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w != box && IsWindowVisible(w)) return false;
    }
    return true;
}

// Over the owner, or the middle of the screen; a box that is the program's only window
// already fills the host window and stays where it is.
void centre(HWND box) {
    HWND owner = GetParent(box);
    if (owner == 0 && alone_on_screen(box)) return;
    RECT frame;
    GetWindowRect(box, &frame);
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    RECT area = {0, 0, static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN)),
                 static_cast<int16_t>(GetSystemMetrics(SM_CYSCREEN))};
    if (owner != 0) GetWindowRect(owner, &area);
    int x = area.left + (area.right - area.left - width) / 2;
    int y = area.top + (area.bottom - area.top - height) / 2;
    x = std::max(0, std::min(x, GetSystemMetrics(SM_CXSCREEN) - width));
    y = std::max(0, std::min(y, GetSystemMetrics(SM_CYSCREEN) - height));
    SetWindowPos(box, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL message_box_proc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            auto* state = reinterpret_cast<BoxState*>(lParam);
            SetWindowLongPtr(box, DWL_USER, lParam);
            if (state->icon != 0) SendDlgItemMessage(box, icon_id, STM_SETICON, state->icon, 0);
            centre(box);
            int chosen = message_box_default(state->type, static_cast<int>(state->buttons.size()));
            if ((state->type & MB_NOFOCUS) == 0) SetFocus(GetDlgItem(box, state->buttons[static_cast<size_t>(chosen)].id));
            return FALSE;  // the focus is set
        }
        case WM_COMMAND: {
            auto* state = reinterpret_cast<BoxState*>(GetWindowLongPtr(box, DWL_USER));
            if (state == nullptr) return FALSE;
            int id = static_cast<int16_t>(wParam);
            for (const MessageBoxButton& button : state->buttons) {
                if (button.id == id) {
                    EndDialog(box, id);
                    return TRUE;
                }
            }
            if (id == IDCANCEL) {
                if (int answer = message_box_escape(state->type)) EndDialog(box, answer);
            }
            return TRUE;
        }
        default:
            return FALSE;
    }
}

}  // namespace

}  // namespace platform::kernel

int MessageBox(HWND hWndOwner, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
    using namespace platform::kernel;
    BoxState state;
    state.type = uType;
    state.text = lpText != nullptr ? lpText : "";
    state.buttons = message_box_buttons(uType);
    state.icon = icon_for(uType);

    SIZE text_size, icon_size;
    measure(state, text_size, icon_size);
    const char* caption = lpCaption != nullptr ? lpCaption : "Error";
    MessageBoxLayout layout = lay_out_message_box(text_size, icon_size, static_cast<int>(state.buttons.size()),
                                                  caption_client_width(caption));
    auto control = [](const char* class_name, int16_t id, const char* text, const RECT& r, DWORD style) {
        return DialogControlResource{class_name, id, text, r.left, r.top, static_cast<int16_t>(r.right - r.left),
                                     static_cast<int16_t>(r.bottom - r.top), style};
    };

    std::vector<DialogControlResource> controls;
    if (state.icon != 0) controls.push_back(control("static", icon_id, "", layout.icon, SS_ICON | WS_VISIBLE));
    controls.push_back(control("static", text_id, state.text.c_str(), layout.text,
                               SS_LEFT | SS_NOPREFIX | WS_VISIBLE | WS_GROUP));
    int chosen = message_box_default(uType, static_cast<int>(state.buttons.size()));
    for (size_t i = 0; i < state.buttons.size(); ++i) {
        DWORD style = (static_cast<int>(i) == chosen ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_VISIBLE | WS_TABSTOP;
        if (i == 0) style |= WS_GROUP;
        controls.push_back(control("button", static_cast<int16_t>(state.buttons[i].id), state.buttons[i].text,
                                   layout.buttons[i], style));
    }
    DialogResource box;
    box.caption = caption;
    box.style = box_style;
    box.cx = layout.client.cx;
    box.cy = layout.client.cy;
    box.font_name = box_font_name;
    box.point_size = box_point_size;
    box.controls = ResourceList<DialogControlResource>(controls.data(), controls.size());

    int answer = DialogBoxIndirectParam(0, &box, hWndOwner, message_box_proc, reinterpret_cast<LPARAM>(&state));
    return answer < 0 ? 0 : answer;
}
