// Message box contents and geometry: the buttons of each type, the default and Escape
// answers, and a layout in which nothing overlaps and everything fits the box.
#include <gtest/gtest.h>

#include <cstdlib>

#include "kernel/messagebox_layout.h"
#include "platform/kernel.h"

namespace {

using platform::kernel::lay_out_message_box;

// Reduces the button records to their ids, so that one vector comparison checks which buttons a
// type has, how many and in what order.
std::vector<int> ids_of(UINT type) {
    std::vector<int> ids;
    for (const auto& button : platform::kernel::message_box_buttons(type)) ids.push_back(button.id);
    return ids;
}

TEST(MessageBoxContents, ButtonsDefaultsAndEscapePerType) {
    struct Case {
        UINT type;
        std::vector<int> buttons;
        // 0 stands for no answer to Escape; it fits because the button ids start at 1.
        int escape;
    } cases[] = {
        {MB_OK | MB_ICONSTOP, {IDOK}, IDOK},
        {MB_OKCANCEL, {IDOK, IDCANCEL}, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, {IDYES, IDNO}, 0},
        {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDCANCEL},
        {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids_of(c.type), c.buttons) << c.type;
        EXPECT_EQ(platform::kernel::message_box_escape(c.type), c.escape) << c.type;
    }
    // The default is a zero-based index into the row, not a button id: MB_DEFBUTTON2 with two
    // buttons gives 1, the No button.
    EXPECT_EQ(platform::kernel::message_box_default(MB_YESNO | MB_DEFBUTTON2, 2), 1);
    // Index 2 would lie past a row of two, so the answer falls back to the first button.
    EXPECT_EQ(platform::kernel::message_box_default(MB_YESNO | MB_DEFBUTTON3, 2), 0) << "no third button";
    EXPECT_EQ(platform::kernel::message_box_default(MB_YESNOCANCEL | MB_DEFBUTTON3, 3), 2);
}

// The right and bottom edges are exclusive, so they may equal the client size.
bool inside(const RECT& r, SIZE client) { return r.left >= 0 && r.top >= 0 && r.right <= client.cx && r.bottom <= client.cy; }
bool overlap(const RECT& a, const RECT& b) {
    // Strict comparisons let rectangles touch: spans 0..10 and 10..20 share an edge but do not
    // overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(MessageBoxLayout, NothingOverlapsAndEverythingFits) {
    struct Case {
        SIZE text;
        bool icon;
        int buttons;
    } cases[] = {{{200, 16}, true, 1}, {{12, 8}, true, 3}, {{330, 80}, false, 2}, {{6, 8}, false, 1}};
    const SIZE icon_size = {22, 20};
    for (const Case& c : cases) {
        // A size of 0 by 0 stands for no icon, and the icon rectangle is then left unchecked.
        auto layout = lay_out_message_box(c.text, c.icon ? icon_size : SIZE{0, 0}, c.buttons);
        // Fatal on a wrong count, because front() and back() below need at least one button.
        ASSERT_EQ(layout.buttons.size(), static_cast<size_t>(c.buttons));
        EXPECT_TRUE(inside(layout.text, layout.client));
        EXPECT_EQ(layout.text.right - layout.text.left, c.text.cx);
        EXPECT_EQ(layout.text.bottom - layout.text.top, c.text.cy);
        if (c.icon) {
            EXPECT_TRUE(inside(layout.icon, layout.client));
            EXPECT_FALSE(overlap(layout.icon, layout.text));
        }
        for (size_t i = 0; i < layout.buttons.size(); ++i) {
            const RECT& b = layout.buttons[i];
            EXPECT_TRUE(inside(b, layout.client));
            EXPECT_FALSE(overlap(b, layout.text));
            if (c.icon) {
                EXPECT_FALSE(overlap(b, layout.icon));
            }
            if (i > 0) {
                EXPECT_FALSE(overlap(b, layout.buttons[i - 1]));
            }
        }
        // The row of buttons is centred.
        int left_gap = layout.buttons.front().left;
        int right_gap = layout.client.cx - layout.buttons.back().right;
        // An odd remainder cannot be halved evenly: 101 spare units split into 50 and 51, hence
        // the tolerance of 1.
        EXPECT_LE(std::abs(left_gap - right_gap), 1);
    }
    // A caption wider than the contents widens the box; the buttons stay centred.
    auto wide = lay_out_message_box({6, 8}, icon_size, 2, 150);
    EXPECT_EQ(wide.client.cx, 150);
    EXPECT_LE(std::abs(wide.buttons.front().left - (150 - wide.buttons.back().right)), 1);
    // A one-line text beside the icon is centred on it.
    auto layout = lay_out_message_box({120, 8}, icon_size, 1);
    // Each sum is twice a centre, which avoids halving. With the icon at top t, its sum is 2t +
    // 20; a text 8 high placed 6 lower gives (t + 6) + (t + 14), the same.
    EXPECT_LE(std::abs((layout.text.top + layout.text.bottom) - (layout.icon.top + layout.icon.bottom)), 1);
}

}  // namespace
