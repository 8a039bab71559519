// The bevel both control classes draw: rings of one-pixel lines inside a rectangle,
// shadow over highlight for a sunken look, the other way round for a raised one.
#pragma once

#include "platform/windows.h"

namespace bevelctl {

// |size| rings inside rect; size > 0 sunken, size < 0 raised, 0 draws nothing.
void border3D(HDC hdc, const RECT& rect, int size);

}  // namespace bevelctl
