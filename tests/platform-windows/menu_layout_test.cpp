// Menu texts (mnemonics, shortcuts) and the placement of bar and pop-up items.
#include <gtest/gtest.h>

#include "user/menu_layout.h"
#include "user/menu_text.h"

using namespace platform::user;

TEST(MenuText, MnemonicsAndShortcutsAreSplitOut)
{
    struct Case {
        const char* text;
        const char* label;
        const char* shortcut;
        // Zero-based index into the label once the marks are removed, so "Zoom &In" gives 5; -1
        // when nothing is underlined.
        int underline;
        // Upper case whatever the text holds, so "E&xit" gives 'X'; 0 when there is no mnemonic.
        char mnemonic;
    } cases[] = {
        {"&File", "File", "", 0, 'F'},
        {"&Open Image ...\t^O", "Open Image ...", "^O", 0, 'O'},
        {"E&xit", "Exit", "", 1, 'X'},
        {"Zoom &In", "Zoom In", "", 5, 'I'},
        {"Fish && &Chips", "Fish & Chips", "", 7, 'C'},
        {"1:2", "1:2", "", -1, 0},
        {"&1 PHOTO.BMP", "1 PHOTO.BMP", "", 0, '1'},
        {"Trailing &", "Trailing ", "", -1, 0},
        {"A&b&c", "Abc", "", 1, 'B'},  // the first mark wins
    };
    for (const Case& c : cases) {
        const ItemText t = parse_item_text(c.text);
        // The streamed text names the failing row, since all rows share these four checks.
        EXPECT_EQ(t.label, c.label) << c.text;
        EXPECT_EQ(t.shortcut, c.shortcut) << c.text;
        EXPECT_EQ(t.underline, c.underline) << c.text;
        EXPECT_EQ(t.mnemonic, c.mnemonic) << c.text;
    }
}

TEST(MenuLayout, BarItemsWrapOntoNewRows)
{
    // Rows are 18 high and a label gets 8 on both sides: 30 + 2 * 8 = 46.
    const BarMetrics m{18, 8};
    std::vector<Measured> items(4);
    for (auto& it : items) it.label_width = 30;  // 46 wide each
    MenuBarLayout one = layout_menu_bar(items, 200, m);
    EXPECT_EQ(one.height, 18);
    // Three items of 46 lie before it; its right edge, 184, still fits in 200.
    EXPECT_EQ(one.items[3].left, 138);
    EXPECT_EQ(one.items[3].right, 184);

    // Two items end at 92; a third would reach 138, past the width of 100.
    MenuBarLayout two = layout_menu_bar(items, 100, m);  // two per row
    EXPECT_EQ(two.height, 36);
    EXPECT_EQ(two.items[2].left, 0);
    EXPECT_EQ(two.items[2].top, 18);
    // x 50 lies in the second item's 46..92 and y 20 in the second row's 18..36.
    EXPECT_EQ(item_at(two.items, 50, 20), 3);
    EXPECT_EQ(item_at(two.items, 95, 5), -1);  // beyond the row's last item

    MenuBarLayout narrow = layout_menu_bar(items, 10, m);  // never an empty row
    EXPECT_EQ(narrow.height, 4 * 18);
}

TEST(MenuLayout, RightJustifiedItemsGoToTheRightEnd)
{
    const BarMetrics m{18, 8};
    std::vector<Measured> items(3);
    // A fixed width is used as it is, without the label padding, so the next item starts at 18.
    items[0].fixed_width = 18;  // a button at the left
    items[1].label_width = 30;
    items[2].fixed_width = 18;
    items[2].right_justify = true;
    MenuBarLayout bar = layout_menu_bar(items, 300, m);
    EXPECT_EQ(bar.items[0].left, 0);
    EXPECT_EQ(bar.items[1].left, 18);
    // 300 - 18: the item leaves a gap after the second one, which ends at 18 + 46 = 64.
    EXPECT_EQ(bar.items[2].left, 282);
    EXPECT_EQ(bar.items[2].right, 300);
    EXPECT_EQ(bar.height, 18);
}

TEST(MenuLayout, PopupColumnsForLabelsAndShortcuts)
{
    const PopupMetrics m{};
    std::vector<Measured> items(3);
    // The leading numbers are the label and shortcut widths; the first flag, set on the next item,
    // makes a separator.
    items[0] = {60, 14, false, false, false, 0};
    items[1] = {0, 0, true, false, false, 0};
    items[2] = {40, 0, false, false, false, 0};
    PopupLayout p = layout_popup(items, m);
    // The widest label, 60, places the shortcut column for all items, even those with shorter
    // labels.
    EXPECT_EQ(p.shortcut_x, m.check_margin + 60 + m.shortcut_gap);
    const int item_w = p.shortcut_x + 14 + m.arrow_margin;
    EXPECT_EQ(p.width, item_w + 2 * m.border);
    EXPECT_EQ(p.height, 2 * m.item_height + m.separator_height + 2 * m.border);
    EXPECT_EQ(p.items[2].top, m.border + m.item_height + m.separator_height);

    items[2].column_break = true;  // a second column beside the first
    PopupLayout cols = layout_popup(items, m);
    EXPECT_EQ(cols.items[2].left, m.border + item_w);
    EXPECT_EQ(cols.items[2].top, m.border);
    // The taller column sets the height: an item and the separator against a single item.
    EXPECT_EQ(cols.height, m.item_height + m.separator_height + 2 * m.border);
}
