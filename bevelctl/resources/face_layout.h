// Push-button faces composed from their pieces: a rim that is raised (normal and
// focused faces) or sunken (pressed), the symbol and the word side by side in the
// middle, and for focused and pressed faces a dotted frame around the word. Pressed
// faces move their picture one pixel down and right.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "resources/face_pieces.h"

namespace bevelctl::art {

enum class FaceLook { normal, focused, pressed };

struct FaceDesign {
    const Piece* symbol = nullptr;  // null: the word alone
    std::string_view word;
    int width = 63;
    int height = 39;
};

// Rows of legend characters, top row first.
std::vector<std::string> compose_face(const FaceDesign& design, FaceLook look);

// Width of a word in the face font (letters it lacks count as nothing).
int word_width(std::string_view word);

}  // namespace bevelctl::art
