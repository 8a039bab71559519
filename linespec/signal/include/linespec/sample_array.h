// A growable series of complex samples (pairs of 32-bit floats), as the 1-D program
// keeps its signal and its spectrum. The series owns its block, which comes from
// lumira::block_realloc and grows by one element per append.
#pragma once

#include <cstdint>

namespace linespec {

struct sample_array {
    // Element k is (items[2k], items[2k+1]): real part, then imaginary part.
    // Null when the series is empty.
    float* items = nullptr;
    std::int16_t count = 0;
    std::int16_t transformed = 0;  // 1 when the elements hold a forward transform

    sample_array() = default;
    sample_array(const sample_array&) = delete;
    sample_array& operator=(const sample_array&) = delete;
    sample_array(sample_array&& other) noexcept;
    sample_array& operator=(sample_array&& other) noexcept;
    ~sample_array();

    float real(int k) const { return items[2 * k]; }
    float imag(int k) const { return items[2 * k + 1]; }
};

// Adds (re, im) at index `count` and returns 1; when the larger block cannot be
// obtained returns 0 and leaves the series exactly as it was.
std::int16_t append_sample(sample_array& series, float re, float im);

// Releases the block; the series is empty and not transformed.
void clear_samples(sample_array& series);

}  // namespace linespec
