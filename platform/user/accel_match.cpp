// The accelerator matching rules.
#include "user/accel_match.h"

namespace platform::user {

// Returns the command of the first entry in table order that fits, so a later duplicate is never
// reached; nullopt means that no entry fits.
std::optional<uint16_t> match(const std::vector<Entry>& table, Stroke stroke, uint16_t code,
                              Modifiers held)
{
    for (const Entry& e : table) {
        if (e.key != code) continue;
        const bool wants_alt = (e.flags & alt) != 0;
        if (e.flags & virtkey) {
            if (stroke != Stroke::key_down) continue;
            // Modifiers must agree both ways: an entry with only the control flag rejects
            // Ctrl+Shift with the same key.
            if (((e.flags & shift) != 0) != held.shift) continue;
            if (((e.flags & control) != 0) != held.control) continue;
            if (wants_alt != held.alt) continue;
        } else {
            // Shift and Ctrl are already folded into the character itself.
            if (stroke != Stroke::character) continue;
            if (wants_alt != held.alt) continue;
        }
        return e.command;
    }
    return std::nullopt;
}

}  // namespace platform::user
