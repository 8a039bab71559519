// The decimal number a caption holds, as the controls read it for bevel widths and
// bitmap numbers: leading white space, an optional sign, then digits up to the first
// other character; 0 when there are none.
#pragma once

#include <cstdint>

namespace bevelctl {

// Read as a 16-bit integer: a value beyond its range wraps as 16-bit arithmetic would.
int16_t caption_number(const char* text);

}  // namespace bevelctl
