// The image power measure: shares and text for a known spectrum, the radii and
// circles drawn into the picture, and the command's order of events.
#include <gtest/gtest.h>

#include <set>

#include "frequency/image_power.h"
#include "frequency_fixtures.h"
#include "recording_reporter.h"

using namespace frequency_test;
using lumira::test_support::recording_reporter;

namespace {

std::string power_text(const frequency::fftdata2D& data, imaging::picture8& picture)
{
    char text[160];
    frequency::formatimagepower(frequency::measureimagepower(data, picture), text, sizeof text);
    return text;
}

// Distances below the zero frequency, in its column, at which the picture is white.
std::set<int> white_below_centre(const frequency::fftdata2D& data, const imaging::picture8& picture)
{
    std::set<int> found;
    const int x = data.width / 2 - 1;
    for (int y = data.height / 2 - 1; y < data.height; ++y)
        if (picture.rows[y][x] == 255) found.insert(y - (data.height / 2 - 1));
    return found;
}

}  // namespace

TEST(Imagepower, SharesAndTextOfAKnownSpectrum)
{
    // 16 x 16: radii 0, 1, 2, 3 and 5 around the zero frequency at (7, 7).
    auto data = makedata(16, 16);
    data->rows[7][7] = {2, 0};    // power 4 at distance 0
    data->rows[7][8] = {1, 0};    // 1 at distance 1
    data->rows[7][10] = {0, 3};   // 9 at distance 3
    data->rows[7][14] = {1, -1};  // 2 at distance 7
    auto picture = makepicture(16, 16, [](int, int) { return 0; });
    EXPECT_EQ(power_text(*data, *picture),
              "%Radii \t= %Power\n\n5 \t= 25.00%\n15 \t= 31.25%\n25 \t= 31.25%\n40 \t= 87.50%\n70 \t= 87.50%");
    EXPECT_EQ(white_below_centre(*data, *picture), (std::set<int>{0, 1, 2, 3, 5}));
    // Running it again draws over the same circles and says the same.
    EXPECT_EQ(power_text(*data, *picture),
              "%Radii \t= %Power\n\n5 \t= 25.00%\n15 \t= 31.25%\n25 \t= 31.25%\n40 \t= 87.50%\n70 \t= 87.50%");
}

TEST(Imagepower, RadiiArePercentagesOfHalfTheHeight)
{
    struct example {
        int w, h;
        std::set<int> radii;
    };
    for (const example& e : {example{256, 256, {6, 19, 32, 51, 89}}, example{1024, 2048, {51, 153, 256, 409, 716}}}) {
        auto data = makedata(e.w, e.h);
        data->rows[0][0] = {1, 0};
        auto picture = makepicture(e.w, e.h, [](int, int) { return 0; });
        frequency::measureimagepower(*data, *picture);
        EXPECT_EQ(white_below_centre(*data, *picture), e.radii) << e.h;
    }
}

TEST(Imagepower, SpecialSpectra)
{
    const std::string all_hundred =
        "%Radii \t= %Power\n\n5 \t= 100.00%\n15 \t= 100.00%\n25 \t= 100.00%\n40 \t= 100.00%\n70 \t= 100.00%";
    auto centre_only = makedata(32, 8);
    centre_only->rows[3][15] = {0, 1e6f};
    auto picture = makepicture(32, 8, [](int, int) { return 0; });
    EXPECT_EQ(power_text(*centre_only, *picture), all_hundred);

    // H = 2: every radius is 0, only the zero frequency counts and is drawn.
    auto flat = makedata(4, 2);
    flat->rows[0][1] = {3, 4};
    flat->rows[1][3] = {1, 1};
    auto small = makepicture(4, 2, [](int, int) { return 7; });
    EXPECT_EQ(power_text(*flat, *small),
              "%Radii \t= %Power\n\n5 \t= 92.59%\n15 \t= 92.59%\n25 \t= 92.59%\n40 \t= 92.59%\n70 \t= 92.59%");
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(small->rows[y][x], (x == 1 && y == 0) ? 255 : 7) << x << "," << y;

    // No power at all: the shares are undefined and shown as 0.
    auto zero = makedata(8, 8);
    auto dark = makepicture(8, 8, [](int, int) { return 0; });
    EXPECT_EQ(power_text(*zero, *dark),
              "%Radii \t= %Power\n\n5 \t= 0.00%\n15 \t= 0.00%\n25 \t= 0.00%\n40 \t= 0.00%\n70 \t= 0.00%");
}

TEST(Imagepower, CommandRepaintsBeforeItShowsTheResult)
{
    auto data = makedata(8, 8);
    fillrandom(*data, 2);
    auto picture = makepicture(8, 8, [](int, int) { return 0; });
    recording_reporter reports;
    std::size_t messages_at_repaint = 99;
    frequency::imagepower(*data, *picture, [&] { messages_at_repaint = reports.messages.size(); });
    EXPECT_EQ(reports.busy_calls, 1);
    EXPECT_EQ(messages_at_repaint, 0u);
    ASSERT_EQ(reports.messages.size(), 1u);
    EXPECT_EQ(reports.messages[0].caption, "Image Power");
    EXPECT_EQ(reports.messages[0].icon, lumira::message_icon::none);
    EXPECT_FALSE(reports.messages[0].owned);
    EXPECT_EQ(reports.messages[0].text.rfind("%Radii \t= %Power\n\n5 \t= ", 0), 0u);
    EXPECT_EQ(picture->rows[3][3], 255);  // the zero frequency lies on the smallest circle (radius 0)
}
