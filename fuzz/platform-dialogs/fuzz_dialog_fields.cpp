// Bytes as a user's typing: the whole input is read as a dialog number (signed and
// unsigned), and replayed as keys on an edit field's text and a list's entries.
// Every answer must stay within its documented bounds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "controls/edit_text.h"
#include "controls/list_items.h"
#include "user/dialog_rules.h"

namespace {

void check(bool ok)
{
    if (!ok) std::abort();
}

void read_numbers(std::string_view text)
{
    for (bool is_signed : {false, true}) {
        const auto value = platform::user::parse_dialog_int(text, is_signed);
        if (!value) continue;
        check(is_signed ? (*value >= -32768 && *value <= 32767) : (*value >= 0 && *value <= 65535));
        // What SetDlgItemInt writes reads back as the same number.
        char written[16];
        std::snprintf(written, sizeof written, "%d", static_cast<int>(*value));
        check(platform::user::parse_dialog_int(written, is_signed) == value);
    }
    (void)platform::user::mnemonic_of(text);
}

void replay_keys(const uint8_t* data, size_t size)
{
    platform::controls::EditText field;
    platform::controls::ListItems list;
    field.set_limit(size > 0 ? data[0] % 40 : 0);
    for (size_t i = 1; i + 1 < size; i += 2) {
        const uint8_t op = data[i] % 8, arg = data[i + 1];
        switch (op) {
        case 0: field.replace_selection(std::string(1, static_cast<char>(arg))); break;
        case 1: field.erase_backward(); break;
        case 2: field.erase_forward(); break;
        case 3: field.select(arg % 50, (arg * 7) % 50); break;
        case 4: field.move_caret(arg % 50, (arg & 1) != 0); break;
        case 5: {
            const auto [a, b] = field.word_at(arg % 50);
            check(a <= b && b <= field.size());
            break;
        }
        case 6: list.add(field.text(), (arg & 1) != 0); break;
        case 7:
            if (arg & 1) list.remove(static_cast<int8_t>(arg) % 8);
            else list.select(static_cast<int8_t>(arg) % 8);
            check(list.find_prefix(static_cast<int8_t>(arg) % 8, field.text()) < list.count());
            break;
        }
        check(field.caret() <= field.size() && field.anchor() <= field.size());
        check(field.size() <= field.limit());
        check(list.selection() >= -1 && list.selection() < list.count());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    read_numbers(std::string_view(reinterpret_cast<const char*>(data), size));
    replay_keys(data, size);
    return 0;
}
