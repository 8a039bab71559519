// The drawn pieces of the push-button faces: the three symbols and a small bold
// pixel font for their words. face_layout.h puts them together.
#pragma once

#include <string_view>
#include <vector>

namespace bevelctl::art {

// A piece of pixel art: rows of legend characters (palette.h); ' ' and '.' leave the
// face showing through.
struct Piece {
    std::vector<std::string_view> rows;
    int width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
};

const Piece& tick_symbol();      // blue
const Piece& cross_symbol();     // red
const Piece& question_symbol();  // yellow

// Letter height of the font: 8 rows above the base line and 2 below for descenders.
inline constexpr int letter_rows = 10;
inline constexpr int cap_rows = 8;
// One letter of the word font, or null for a letter it does not have.
const Piece* letter(char c);

}  // namespace bevelctl::art
