// Matching a keystroke against an accelerator table. Virtual-key entries match
// key-down messages with exactly their Shift / Ctrl / Alt flags; character
// entries match character messages by the character code (Ctrl+O arrives as
// the control character 15), and their Alt flag must agree with the Alt key.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::user {

// Flag bits of an entry, with the classic values.
constexpr uint8_t virtkey = 0x01;
constexpr uint8_t noinvert = 0x02;
constexpr uint8_t shift = 0x04;
constexpr uint8_t control = 0x08;
constexpr uint8_t alt = 0x10;

struct Entry {
    uint8_t flags = 0;
    uint16_t key = 0;  // virtual key or character code
    uint16_t command = 0;
};

enum class Stroke { key_down, character };

struct Modifiers {
    bool shift = false, control = false, alt = false;
};

std::optional<uint16_t> match(const std::vector<Entry>& table, Stroke stroke, uint16_t code,
                              Modifiers held);

}  // namespace platform::user
