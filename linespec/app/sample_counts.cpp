// Which sample counts the program takes.
#include "sample_counts.h"

namespace linespec {

// Checks a count against a fixed list; settings values that fail are replaced by the default.
bool is_allowed_sample_count(unsigned value)
{
    switch (value) {
    case 8: case 16: case 32: case 64: case 128: case 256: case 512: case 1024: return true;
    default: return false;
    }
}

std::uint16_t sample_count_from_settings(long value)
{
    // The range is tested before narrowing: with a 64-bit long, 4294967424 would otherwise turn
    // into 128.
    if (value < 0 || value > 1024 || !is_allowed_sample_count(static_cast<unsigned>(value)))
        return DEFAULT_SAMPLE_COUNT;
    return static_cast<std::uint16_t>(value);
}

}  // namespace linespec
