// Growing and releasing the sample series.
#include "linespec/sample_array.h"

#include "lumira/blocks.h"

#include <cstddef>
#include <limits>
#include <utility>

namespace linespec {

// Moves, grows and releases the block a series owns. Moving empties the source, so one series at a
// time frees a block; assignment and destruction release through clear_samples.
sample_array::sample_array(sample_array&& other) noexcept
    : items(std::exchange(other.items, nullptr)),
      count(std::exchange(other.count, std::int16_t{0})),
      transformed(std::exchange(other.transformed, std::int16_t{0}))
{
}

sample_array& sample_array::operator=(sample_array&& other) noexcept
{
    // Without this test a self-move would free the block and lose its samples.
    if (this != &other) {
        clear_samples(*this);
        items = std::exchange(other.items, nullptr);
        count = std::exchange(other.count, std::int16_t{0});
        transformed = std::exchange(other.transformed, std::int16_t{0});
    }
    return *this;
}

sample_array::~sample_array() { clear_samples(*this); }

std::int16_t append_sample(sample_array& series, float re, float im)
{
    // One more would overflow the 16-bit count.
    if (series.count == std::numeric_limits<std::int16_t>::max()) return 0;
    // With 3 elements held: 4 * 2 * 4 = 32 bytes.
    const std::size_t bytes = (static_cast<std::size_t>(series.count) + 1) * 2 * sizeof(float);
    void* grown = lumira::block_realloc(series.items, bytes);
    // items still points to the old block here.
    if (!grown) return 0;
    series.items = static_cast<float*>(grown);
    series.items[2 * series.count] = re;
    series.items[2 * series.count + 1] = im;
    ++series.count;
    return 1;
}

void clear_samples(sample_array& series)
{
    lumira::block_free(series.items);
    series.items = nullptr;
    series.count = 0;
    series.transformed = 0;
}

}  // namespace linespec
