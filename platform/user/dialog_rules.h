// The dialog manager's rules that need no window: the order of Tab and arrow-key
// moves over a dialog's controls, mnemonics in control texts, the numbers that
// GetDlgItemInt accepts, and dialog units.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform::user {

// What navigation needs to know of one control, in the dialog's child order.
struct ControlTraits {
    bool tabstop = false;  // WS_TABSTOP
    bool group = false;    // WS_GROUP: starts a new group
    bool reachable = true; // visible and enabled
};

// The next (previous) reachable tab stop after `from`, wrapping; `from` -1 starts at
// the ends. -1 when there is none; `from` itself when it is the only one.
int next_tab_stop(std::span<const ControlTraits> controls, int from, bool previous);
// The first and one past the last control of the group that holds `index`: a group
// starts at a WS_GROUP control (or the first control) and runs to the next one.
struct GroupRange {
    int first = 0;
    int end = 0;
};
GroupRange group_of(std::span<const ControlTraits> controls, int index);
// The next (previous) reachable control of the group of `from`, wrapping within it;
// `from` when no other is reachable, -1 for a bad index.
int next_in_group(std::span<const ControlTraits> controls, int from, bool previous);

// The mnemonic of a text: the character after a single '&' ("&&" shows '&'), folded
// to lower case; 0 when there is none.
char mnemonic_of(std::string_view text);
char fold_mnemonic(char c);

// GetDlgItemInt's reading: blanks, for signed an optional '-', at least one decimal
// digit, blanks. Nothing else may follow, and the value must fit 16 bits
// (0..65535, signed -32768..32767).
std::optional<int32_t> parse_dialog_int(std::string_view text, bool is_signed);

// Dialog base units from the font: the width is the average of the 52 letters'
// advance widths (rounded), the height the font's character cell height.
struct BaseUnits {
    int x = 8;
    int y = 16;
};
BaseUnits base_units_from_letters(int total_width_of_52_letters, int cell_height);
int dialog_x_to_pixels(int units, const BaseUnits& base);
int dialog_y_to_pixels(int units, const BaseUnits& base);

}  // namespace platform::user
