// Splitting menu item texts into label, mnemonic and shortcut.
#include "user/menu_text.h"

namespace platform::user {

char mnemonic_key(char c)
{
    // Only a to z are changed, whatever the locale, so typed keys and stored mnemonics compare
    // equal.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

ItemText parse_item_text(std::string_view text)
{
    ItemText out;
    const size_t tab = text.find('\t');
    // Without a tab, `tab` is npos and substr takes the whole text.
    std::string_view label = text.substr(0, tab);
    if (tab != std::string_view::npos) out.shortcut = std::string(text.substr(tab + 1));

    for (size_t i = 0; i < label.size(); ++i) {
        const char c = label[i];
        if (c == '&' && i + 1 < label.size()) {
            ++i;
            // Only the first marked letter counts, and a lone '&' at the end is dropped.
            // "&Open\t^O" gives label "Open", underline 0, mnemonic 'O' and shortcut "^O".
            if (label[i] != '&' && out.underline < 0) {
                out.underline = static_cast<int>(out.label.size());
                out.mnemonic = mnemonic_key(label[i]);
            }
            out.label += label[i];
        } else if (c != '&') {
            out.label += c;
        }
    }
    return out;
}

}  // namespace platform::user
