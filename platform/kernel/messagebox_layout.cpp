// Message box geometry and button sets (see messagebox_layout.h).
#include "kernel/messagebox_layout.h"

#include <algorithm>

#include "platform/kernel.h"

namespace platform::kernel {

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

int message_box_text_limit(int screen_width) { return std::max(160, screen_width * 5 / 8); }

MessageBoxLayout lay_out_message_box(SIZE text_size, bool has_icon, int button_count, int base_x, int base_y) {
    // Spacing in dialog units (x: quarter characters, y: eighth lines), as dialogs are laid out.
    auto ux = [base_x](int units) { return units * base_x / 4; };
    auto uy = [base_y](int units) { return units * base_y / 8; };
    const int margin_x = ux(10), margin_y = uy(10);
    const int icon_side = 32;
    const int button_width = std::max(ux(40), 0), button_height = uy(14), button_gap = ux(6);

    MessageBoxLayout layout;
    int text_left = margin_x;
    int content_height = text_size.cy;
    if (has_icon) {
        layout.icon = {static_cast<int16_t>(margin_x), static_cast<int16_t>(margin_y),
                       static_cast<int16_t>(margin_x + icon_side), static_cast<int16_t>(margin_y + icon_side)};
        text_left = margin_x + icon_side + ux(8);
        content_height = std::max(content_height, icon_side);
    }
    // A text shorter than the icon is centred beside it.
    int text_top = margin_y + (content_height - text_size.cy) / 2;
    layout.text = {static_cast<int16_t>(text_left), static_cast<int16_t>(text_top),
                   static_cast<int16_t>(text_left + text_size.cx), static_cast<int16_t>(text_top + text_size.cy)};

    int row_width = button_count * button_width + (button_count - 1) * button_gap;
    int width = std::max(text_left + text_size.cx + margin_x, row_width + 2 * margin_x);
    int buttons_top = margin_y + content_height + uy(8);
    int left = (width - row_width) / 2;
    for (int i = 0; i < button_count; ++i) {
        int x = left + i * (button_width + button_gap);
        layout.buttons.push_back({static_cast<int16_t>(x), static_cast<int16_t>(buttons_top),
                                  static_cast<int16_t>(x + button_width),
                                  static_cast<int16_t>(buttons_top + button_height)});
    }
    layout.client = {static_cast<int16_t>(width), static_cast<int16_t>(buttons_top + button_height + uy(7))};
    return layout;
}

}  // namespace platform::kernel
