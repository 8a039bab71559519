// Message box geometry and button sets (see messagebox_layout.h).
#include "kernel/messagebox_layout.h"

#include <algorithm>

#include "platform/kernel.h"

namespace platform::kernel {

// Works out what a message box of a given type offers and where its parts go, as plain
// calculations that share no state. The number of buttons returned here goes into
// message_box_default and lay_out_message_box, and entry i of the layout's buttons is the place of
// button i, so both lists must keep the same order.
std::vector<MessageBoxButton> message_box_buttons(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
        case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
        case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
        case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
        case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
        default: return {{IDOK, "OK"}};
    }
}

int message_box_default(UINT type, int button_count) {
    // The masked field counts buttons from zero: MB_DEFBUTTON2 is 0x100 and gives 1. A number past
    // the last button, such as MB_DEFBUTTON3 with two buttons, falls back to the first.
    int index = static_cast<int>((type & MB_DEFMASK) >> 8);
    return index < button_count ? index : 0;
}

int message_box_escape(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
        case MB_YESNOCANCEL:
        case MB_RETRYCANCEL: return IDCANCEL;
        case MB_YESNO:
        case MB_ABORTRETRYIGNORE: return 0;
        default: return IDOK;
    }
}

// Five eighths of the screen, so 640 pixels give 400; below 256 pixels the floor of 160 takes
// over.
int message_box_text_limit(int screen_width) { return std::max(160, screen_width * 5 / 8); }

MessageBoxLayout lay_out_message_box(SIZE text_size, SIZE icon_size, int button_count, int minimum_width) {
    constexpr int margin_x = 10, margin_y = 10;
    constexpr int button_width = 40, button_height = 14, button_gap = 6;
    auto rect = [](int left, int top, int width, int height) {
        return RECT{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(left + width),
                    static_cast<int16_t>(top + height)};
    };

    MessageBoxLayout layout;
    bool has_icon = icon_size.cx > 0 && icon_size.cy > 0;
    int text_left = margin_x;
    int content_height = text_size.cy;
    if (has_icon) {
        layout.icon = rect(margin_x, margin_y, icon_size.cx, icon_size.cy);
        text_left = margin_x + icon_size.cx + 8;
        content_height = std::max<int>(content_height, icon_size.cy);
    }
    // A text shorter than the icon is centred beside it.
    layout.text = rect(text_left, margin_y + (content_height - text_size.cy) / 2, text_size.cx, text_size.cy);

    int row_width = button_count * button_width + (button_count - 1) * button_gap;
    // The widest of three needs decides. Three buttons take 3 * 40 + 2 * 6 = 132 units, 152 with
    // margins; if the caption asks for 200, the row starts at (200 - 132) / 2 = 34.
    int width = std::max({text_left + text_size.cx + margin_x, row_width + 2 * margin_x, minimum_width});
    int buttons_top = margin_y + content_height + 8;
    int left = (width - row_width) / 2;
    for (int i = 0; i < button_count; ++i) {
        layout.buttons.push_back(rect(left + i * (button_width + button_gap), buttons_top, button_width, button_height));
    }
    layout.client = {static_cast<int16_t>(width), static_cast<int16_t>(buttons_top + button_height + 7)};
    return layout;
}

}  // namespace platform::kernel
