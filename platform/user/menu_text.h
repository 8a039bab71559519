// The text of a menu item as the user sees it: "&File" underlines F and makes
// it the mnemonic, "&&" is a plain ampersand, and what follows a tab is the
// shortcut text shown right-aligned ("&Open Image ...\t^O").
#pragma once

#include <string>
#include <string_view>

namespace platform::user {

struct ItemText {
    std::string label;     // without the mnemonic marks
    std::string shortcut;  // after the first tab; empty when none
    int underline = -1;    // index into `label` of the mnemonic, -1 when none
    char mnemonic = 0;     // the mnemonic, upper-cased; 0 when none
};

ItemText parse_item_text(std::string_view text);

// Upper-cases an ASCII letter, leaves everything else.
char mnemonic_key(char c);

}  // namespace platform::user
