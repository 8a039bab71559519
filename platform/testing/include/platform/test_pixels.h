// Pixel comparisons that say where a picture differs: the coordinates of the
// first wrong pixel with its expected and shown values, not only how many are wrong.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace platform::testing {

// The pixels of a comparison that are not what they should be: how many, and the
// first one checked. Compares equal to a count, so EXPECT_EQ(wrong, 0) reads as
// before and its failure names the pixel.
class WrongPixels {
public:
    // Counts (x, y) as wrong unless `shown` is `expected`.
    void check(int x, int y, uint32_t expected, uint32_t shown);
    int count() const { return count_; }
    friend bool operator==(const WrongPixels& wrong, int count) { return wrong.count_ == count; }
    friend void PrintTo(const WrongPixels& wrong, std::ostream* out);

private:
    int count_ = 0;
    int x_ = 0, y_ = 0;
    uint32_t expected_ = 0, shown_ = 0;
};

// Whether two areas of pixels, row by row and `width` to a row, are the same; if
// not, which pixel differs first and how many do.
::testing::AssertionResult same_pixels(const std::vector<uint32_t>& shown, const std::vector<uint32_t>& expected,
                                       int width);

}  // namespace platform::testing
