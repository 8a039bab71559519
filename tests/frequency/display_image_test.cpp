// The display picture: log-scaled spectra, space-domain data cut and divided back
// to the image, limits at both ends, and the failure message.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "frequency_fixtures.h"
#include "recording_reporter.h"

using namespace frequency_test;
using lumira::test_support::recording_reporter;

namespace {

// Three palette bytes per entry, all equal to the index. A failed ASSERT leaves only this helper,
// so the calling test still goes on to its pixel checks.
void expect_gray_palette(const imaging::picture8& image)
{
    ASSERT_EQ(image.ncolors, 256);
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) ASSERT_EQ(image.palette[3 * i + c], i);
}

}  // namespace

TEST(Toimage, AllZeroSpectrumIsBlack)
{
    auto data = makedata(8, 4);
    // The maximum becomes 0, so log10(1 + maximum) is 0 as well. The scaling has to yield black
    // here instead of dividing by that zero.
    data->findmax();
    auto image = frequency::toimage(*data);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 8);
    EXPECT_EQ(image->height, 4);
    EXPECT_EQ(image->bits, 8);
    expect_gray_palette(*image);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(image->rows[y][x], 0);
}

TEST(Toimage, SpectrumLevelsAreLogScaledToTheMaximum)
{
    // The expected level is 255 * log10(1 + magnitude) / log10(1 + maximum), cut to an integer.
    // With a maximum of 99 the divisor is 2, which gives the factor 127.5 used below.
    auto data = makedata(4, 4);
    data->rows[0][0] = {0.0f, 99.0f};      // the maximum
    data->rows[1][2] = {9.0f, 0.0f};       // log10(10) / log10(100) of the range
    data->rows[3][3] = {-3.0f, 4.0f};      // magnitude 5
    data->rows[2][1] = {0.25f, 0.0f};
    data->findmax();
    recording_reporter reports;
    auto image = frequency::toimage(*data);
    ASSERT_NE(image, nullptr);
    // Rounding may put the maximum just under 255 before the cut, so 254 is accepted too.
    EXPECT_GE(image->rows[0][0], 254);
    // Magnitude 9 gives log10(10) * 127.5 = 127.5, cut to 127. In the same way magnitude 5 gives
    // 99 and magnitude 0.25 gives 12.
    EXPECT_EQ(image->rows[1][2], 127);
    EXPECT_EQ(image->rows[3][3], static_cast<int>(static_cast<float>(std::log10(6.0) * 127.5f)));
    EXPECT_EQ(image->rows[2][1], static_cast<int>(static_cast<float>(std::log10(1.25) * 127.5f)));
    EXPECT_EQ(image->rows[0][1], 0);
    EXPECT_EQ(reports.statuses, (std::vector<std::string>{"[Arial,12,100] Building image from FFT data ...", ""}));
    EXPECT_EQ(reports.progresses, (std::vector<int>{25, 50, 75, 100}));
}

TEST(Toimage, SpaceDomainIsDividedCutAndLimited)
{
    auto data = makedata(4, 2, frequency::SPACE_DOMAIN);
    data->imagewidth = 3;
    data->imageheight = 1;
    // Space-domain values are held multiplied by the element count, 4 * 2 = 8. After division the
    // row reads -0.5, 255.9, 256 and 17.5: the first is limited to 0, the second cut to 255, the
    // third limited to 255, and the fourth lies beyond the image width of 3.
    const float n = 8.0f;
    const float values[4] = {-0.5f * n, 255.9f * n, 256.0f * n, 17.5f * n};
    // The large imaginary part must have no influence: a magnitude taken here would turn the
    // expected 0 in column 0 into 125.
    for (int x = 0; x < 4; ++x) data->rows[0][x] = {values[x], 1000.0f};
    data->rows[1][0] = {100.0f * n, 0.0f};  // below the image: not shown
    auto image = frequency::toimage(*data);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 1);
    expect_gray_palette(*image);
    EXPECT_EQ(image->rows[0][0], 0);
    EXPECT_EQ(image->rows[0][1], 255);
    EXPECT_EQ(image->rows[0][2], 255);
}

TEST(Toimage, ForwardAndBackShowsThePictureAgain)
{
    auto picture = makepicture(200, 100, [](int x, int y) { return static_cast<uint8_t>((x * x + 3 * y) % 256); });
    auto data = frequency::fromimage(*picture);
    data->transform();
    // The spectrum is scaled to the stored maximum, so findmax has to run after the transform and
    // before toimage.
    data->findmax();
    auto spectrum = frequency::toimage(*data);
    ASSERT_NE(spectrum, nullptr);
    EXPECT_EQ(spectrum->width, 256);
    EXPECT_EQ(spectrum->height, 128);
    // The second transform leads back to the space domain, with values 256 * 128 times the
    // picture's. It works on the same data, so drawing the spectrum in between must not have
    // changed the elements.
    data->transform();
    auto back = frequency::toimage(*data);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->width, 200);
    ASSERT_EQ(back->height, 100);
    // Counts the pixels that came back one level lower. Fewer than half of the 20000 may do so,
    // which a systematic loss of one level would exceed.
    int lower = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const int shown = back->rows[y][x], original = picture->rows[y][x];
            // Float rounding may leave a value just below its integer: one level lower.
            EXPECT_TRUE(shown == original || shown == original - 1) << x << "," << y;
            lower += shown != original;
        }
    EXPECT_LT(lower, 200 * 100 / 2);
}

TEST(Toimage, NonFiniteValuesShowAsLimitsWithoutUndefinedConversions)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto space = makedata(4, 2, frequency::SPACE_DOMAIN);
    // Converting a float that is NaN or out of range to an integer is undefined in C++, so the
    // limits must be applied before the conversion. NaN has no order and is expected as black.
    space->rows[0][0] = {nan, 0};
    space->rows[0][1] = {inf, 0};
    space->rows[0][2] = {-inf, 0};
    auto image = frequency::toimage(*space);
    EXPECT_EQ(image->rows[0][0], 0);
    EXPECT_EQ(image->rows[0][1], 255);
    EXPECT_EQ(image->rows[0][2], 0);

    auto spectrum = makedata(4, 2);
    spectrum->rows[0][0] = {inf, 0};
    spectrum->rows[0][1] = {nan, 1};
    spectrum->rows[0][2] = {1, 1};
    spectrum->findmax();  // infinity: every finite magnitude scales to 0
    auto shown = frequency::toimage(*spectrum);
    EXPECT_EQ(shown->rows[0][1], 0);
    EXPECT_EQ(shown->rows[0][2], 0);
}

TEST(Toimage, FailureToMakeThePictureIsReported)
{
    auto data = makedata(8, 8);
    data->findmax();
    recording_reporter reports;
    const long before = lumira::alloc_hooks::live_blocks();
    // The picture is a temporary that is gone when the lambda returns, so even the successful
    // attempt leaves no block behind. Each failed attempt must add exactly one message, which the
    // size check below relies on.
    const int failures = fail_each_allocation([&] { return frequency::toimage(*data) != nullptr; });
    EXPECT_GT(failures, 0);
    EXPECT_EQ(lumira::alloc_hooks::live_blocks(), before);
    ASSERT_EQ(static_cast<int>(reports.messages.size()), failures);
    EXPECT_EQ(reports.messages[0].text, "Unable to create image !");
    EXPECT_EQ(reports.messages[0].caption, "planespec");
    EXPECT_EQ(reports.messages[0].icon, lumira::message_icon::exclamation);
    EXPECT_TRUE(reports.messages[0].owned);
}
