// The numbers of samples the program accepts: the powers of two from 8 to 1024.
#pragma once

#include <cstdint>

namespace linespec {

inline constexpr std::uint16_t DEFAULT_SAMPLE_COUNT = 128;

bool is_allowed_sample_count(unsigned value);

// A count read from the settings file: kept when allowed, otherwise the default,
// so that a hand-edited file can never ask the transform for what it cannot do.
std::uint16_t sample_count_from_settings(long value);

}  // namespace linespec
