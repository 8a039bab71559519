// Accelerator matching: character entries by code and Alt, virtual-key entries
// by key and exact modifiers.
#include <gtest/gtest.h>

#include "user/accel_match.h"

using namespace platform::user;

TEST(AcceleratorMatch, CharacterAndVirtualKeyEntries)
{
    const std::vector<Entry> table = {
        {0, 15, 151},                      // Ctrl+O as its control character
        {alt, '1', 101},                   // Alt+1
        {virtkey | control, 0x73, 900},    // Ctrl+F4
        {virtkey | shift | control, 0x73, 901},
        {virtkey, 0x70, 902},              // F1 alone
    };
    const Modifiers none{}, ctrl{false, true, false}, alt_held{false, false, true},
        ctrl_shift{true, true, false};
    struct Case {
        Stroke stroke;
        uint16_t code;
        Modifiers held;
        int command;  // -1: no match
    } cases[] = {
        {Stroke::character, 15, ctrl, 151},
        {Stroke::character, 15, none, 151},       // Shift/Ctrl are inside the character
        {Stroke::key_down, 15, ctrl, -1},         // a key-down never matches a character entry
        {Stroke::character, 15, alt_held, -1},    // Alt must agree
        {Stroke::character, '1', alt_held, 101},
        {Stroke::character, '1', none, -1},
        {Stroke::key_down, 0x73, ctrl, 900},
        {Stroke::key_down, 0x73, ctrl_shift, 901},
        {Stroke::key_down, 0x73, none, -1},
        {Stroke::character, 0x73, ctrl, -1},      // 's' typed is no F4
        {Stroke::key_down, 0x70, none, 902},
        {Stroke::key_down, 0x70, alt_held, -1},
    };
    for (const Case& c : cases) {
        const auto got = match(table, c.stroke, c.code, c.held);
        EXPECT_EQ(got ? *got : -1, c.command) << c.code;
    }
}

TEST(AcceleratorMatch, FirstMatchingEntryWins)
{
    const std::vector<Entry> table = {{0, 3, 163}, {0, 3, 999}};
    EXPECT_EQ(match(table, Stroke::character, 3, {}), 163);
}
