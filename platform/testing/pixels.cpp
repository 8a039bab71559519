// The pixel comparisons of platform/test_pixels.h.
#include "platform/test_pixels.h"

#include <cstdio>

namespace platform::testing {

namespace {

// 0x00RRGGBB values and 8-bit indices alike, as six hex digits.
void print_pixel(std::ostream& out, uint32_t value)
{
    // Six digits is a minimum, not a limit: index 5 prints as 0x000005, while a value with its top
    // byte set prints all eight digits and still fits the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(value));
    out << text;
}

}  // namespace

void WrongPixels::check(int x, int y, uint32_t expected, uint32_t shown)
{
    if (shown == expected) return;
    // Every mismatch raises the count, but only the one that found it at 0 goes on to store its
    // position and values.
    if (count_++ > 0) return;
    x_ = x;
    y_ = y;
    expected_ = expected;
    shown_ = shown;
}

void PrintTo(const WrongPixels& wrong, std::ostream* out)
{
    if (wrong.count_ == 0) {
        *out << "no wrong pixel";
        return;
    }
    *out << wrong.count_ << (wrong.count_ == 1 ? " wrong pixel" : " wrong pixels") << ", the first at (" << wrong.x_
         << ", " << wrong.y_ << "): expected ";
    print_pixel(*out, wrong.expected_);
    *out << ", shown ";
    print_pixel(*out, wrong.shown_);
}

::testing::AssertionResult same_pixels(const std::vector<uint32_t>& shown, const std::vector<uint32_t>& expected,
                                       int width)
{
    // The loop indexes both vectors up to the size of `shown`, so unequal sizes must end here.
    if (shown.size() != expected.size())
        return ::testing::AssertionFailure() << shown.size() << " pixels shown, " << expected.size() << " expected";
    WrongPixels wrong;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // With width 4, index 6 becomes (2, 1). A width of zero or less treats everything as one
        // row, which also avoids dividing by zero.
        const int x = width > 0 ? static_cast<int>(i % static_cast<std::size_t>(width)) : static_cast<int>(i);
        const int y = width > 0 ? static_cast<int>(i / static_cast<std::size_t>(width)) : 0;
        wrong.check(x, y, expected[i], shown[i]);
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(wrong);
}

}  // namespace platform::testing
