// The six 16 x 16 glyphs of check boxes and radio buttons: unchecked, pressed and
// checked, named "Check1" ... "Check3" and "RCheck1" ... "RCheck3".
#pragma once

#include "platform/resources.h"

namespace bevelctl::art {

extern const BitmapResource glyph_bitmaps[6];

}  // namespace bevelctl::art
