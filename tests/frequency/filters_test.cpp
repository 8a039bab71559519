// The region filters drawn as maps of the elements they scaled, the fan angle,
// and the value filter's threshold, removal and message.
#include <cmath>

#include <gtest/gtest.h>

#include "frequency_fixtures.h"
#include "recording_reporter.h"

using namespace frequency_test;
using lumira::test_support::recording_reporter;

namespace {

// Runs `filter` with factor 0 on all-ones data and draws the removed elements as
// '#', one line per row.
std::string removed_map(int w, int h, const std::function<void(frequency::fftdata2D&)>& filter)
{
    // The elements start as ones and the filters run with factor 0, so a zero afterwards marks
    // exactly the elements that were scaled.
    auto data = makedata(w, h);
    // This text can equal no map, so a failed allocation shows up as a mismatch instead of a null
    // access.
    if (!data) return "no data";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) data->rows[y][x] = {1.0f, 1.0f};
    filter(*data);
    std::string map;
    for (int y = 0; y < h; ++y) {
        // Only the real part is drawn. That the imaginary part is scaled too is checked in the
        // Regionfilters test.
        for (int x = 0; x < w; ++x) map += data->rows[y][x].re == 0.0f ? '#' : '.';
        map += '\n';
    }
    return map;
}

std::string lines(std::initializer_list<const char*> rows)
{
    std::string map;
    // Each row ends in a newline, the last one included, to match the form that removed_map
    // builds.
    for (const char* r : rows) (map += r) += '\n';
    return map;
}

// A region filter with factor 0 and the map of the elements it must remove.
struct region_example {
    const char* what;
    std::function<void(frequency::fftdata2D&)> filter;
    std::string map;
};

void expect_removed_maps(const std::vector<region_example>& examples)
{
    for (const region_example& e : examples) EXPECT_EQ(removed_map(8, 8, e.filter), e.map) << e.what;
}

auto circle(int16_t cx, int16_t cy, int16_t r1, int16_t r2, int16_t flags)
{
    // The arguments are captured by value because the closure outlives this call: it is stored in
    // a region_example and run later.
    return [=](frequency::fftdata2D& d) { d.circlefilter(cx, cy, r1, r2, 0.0f, flags); };
}

auto rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t flags)
{
    return [=](frequency::fftdata2D& d) { d.rectfilter(x1, y1, x2, y2, 0.0f, flags); };
}

auto fan(float t1, float t2, int16_t flags)
{
    // The limits are in radians, in the measure that fanangle returns.
    return [=](frequency::fftdata2D& d) { d.fanfilter(t1, t2, 0.0f, flags); };
}

}  // namespace

// All maps are 8 x 8 spectra, zero frequency at (3, 3).
const std::string none = lines({"........", "........", "........", "........", "........", "........", "........", "........"});
const std::string all = lines({"########", "########", "########", "########", "########", "########", "########", "########"});

// An element is inside when its distance d from the centre satisfies r1 <= d < r2. Radius 1
// therefore holds the centre alone, radius 2 adds the diagonal neighbours at 1.41 but not those at
// 2, and the ring from 2 to 3 takes both 2 and 2.83. With mirror and outside together, an element
// is scaled only if it lies outside both circles. A centre off the array makes the call do
// nothing, even with the outside flag.
TEST(Circlefilter, RegionsInsideOutsideAndMirrored)
{
    expect_removed_maps({
        {"radius 0 inside", circle(3, 2, 0, 0, 0), none},
        {"radius 0 outside", circle(3, 2, 0, 0, frequency::FILTER_OUTSIDE), all},
        {"radius 1 is the centre", circle(3, 2, 0, 1, 0),
         lines({"........", "........", "...#....", "........", "........", "........", "........", "........"})},
        {"radius 2 takes the diagonal", circle(3, 2, 0, 2, 0),
         lines({"........", "..###...", "..###...", "..###...", "........", "........", "........", "........"})},
        {"ring 2 to 3", circle(3, 2, 2, 3, 0),
         lines({".#####..", ".#...#..", ".#...#..", ".#...#..", ".#####..", "........", "........", "........"})},
        {"mirror twin at (W-1-x, H-1-y)", circle(1, 2, 0, 1, frequency::FILTER_MIRROR),
         lines({"........", "........", ".#......", "........", "........", "......#.", "........", "........"})},
        {"mirror and outside", circle(1, 1, 0, 2, frequency::FILTER_MIRROR | frequency::FILTER_OUTSIDE),
         lines({"...#####", "...#####", "...#####", "########", "########", "#####...", "#####...", "#####..."})},
        {"centre beyond the last column", circle(8, 2, 0, 5, frequency::FILTER_OUTSIDE), none},
        {"negative centre", circle(-1, 2, 0, 5, 0), none},
    });
}

// The corner lines themselves do not belong to the region. Corners (5, 4) and (1, 0) are put in
// order first and then select columns 2 to 4 and rows 1 to 3. Unlike a circle's centre, corners
// may lie off the array: -5 to 20 covers all eight columns and rows.
TEST(Rectfilter, StrictInsideOrderedCornersAndMirror)
{
    expect_removed_maps({
        {"no column strictly between 3 and 4", rectangle(3, 3, 4, 5, 0), none},
        {"corners in any order", rectangle(5, 4, 1, 0, 0),
         lines({"........", "..###...", "..###...", "..###...", "........", "........", "........", "........"})},
        {"mirror twin", rectangle(0, 0, 3, 2, frequency::FILTER_MIRROR),
         lines({"........", ".##.....", "........", "........", "........", "........", ".....##.", "........"})},
        {"outside", rectangle(0, 0, 3, 2, frequency::FILTER_OUTSIDE),
         lines({"########", "#..#####", "########", "########", "########", "########", "########", "########"})},
        {"corners beyond the array", rectangle(-5, -5, 20, 20, 0), all},
    });
}

TEST(Fanfilter, DoubleConesThroughTheZeroFrequency)
{
    // Equal limits select a single angle by exact float comparison, so this value has to be
    // rounded to float just as fanangle rounds its result.
    const float quarter = static_cast<float>(std::atan(1.0));
    const float half_pi = static_cast<float>(M_PI / 2);
    // Both limits belong to the fan. The centre has the special angle -1000, below all real
    // limits, so inside fans skip it and outside fans scale it. In the diagonal example it stays
    // although its mirror position (4, 4) is removed. Straight up is +pi/2 and straight down
    // -pi/2, which is why only the upper half of the column goes. The limits 1.6 and -1.6 reach
    // just past pi/2 and so cover all directions.
    expect_removed_maps({
        {"zero angle is its row", fan(0.0f, 0.0f, 0),
         lines({"........", "........", "........", "###.####", "........", "........", "........", "........"})},
        {"outside keeps the row, scales the centre", fan(0.0f, 0.0f, frequency::FILTER_OUTSIDE),
         lines({"########", "########", "########", "...#....", "########", "########", "########", "########"})},
        {"the diagonal through the centre; the mirror adds nothing", fan(quarter, quarter, frequency::FILTER_MIRROR),
         lines({"#.......", ".#......", "..#.....", "........", "....#...", ".....#..", "......#.", ".......#"})},
        {"straight up", fan(half_pi, half_pi, 0),
         lines({"...#....", "...#....", "...#....", "........", "........", "........", "........", "........"})},
        {"all angles but the centre, ends in either order", fan(1.6f, -1.6f, 0),
         lines({"########", "########", "########", "###.####", "########", "########", "########", "########"})},
    });
}

TEST(Regionfilters, ScaleBothPartsAndReportProgress)
{
    auto data = makedata(4, 2);
    data->rows[0][1] = {1.5f, -3.0f};
    recording_reporter reports;
    // Radius 1 around (1, 0) scales that element alone, and the factor 2 doubles both of its
    // parts. With two rows, progress comes in steps of 50.
    data->circlefilter(1, 0, 0, 1, 2.0f, 0);
    EXPECT_EQ(data->rows[0][1].re, 3.0f);
    EXPECT_EQ(data->rows[0][1].im, -6.0f);
    EXPECT_EQ(reports.statuses, (std::vector<std::string>{"[Arial,12,100] Aplaing Circular Filter ...", ""}));
    EXPECT_EQ(reports.progresses, (std::vector<int>{50, 100}));
    // Cleared between the calls so that each comparison sees only the start text of one filter and
    // the empty text that ends it.
    reports.statuses.clear();
    data->fanfilter(0, 1, 1.0f, 0);
    EXPECT_EQ(reports.statuses, (std::vector<std::string>{"[Arial,12,100] Aplaing Fan Filter ...", ""}));
    reports.statuses.clear();
    data->rectfilter(0, 0, 3, 1, 1.0f, 0);
    EXPECT_EQ(reports.statuses, (std::vector<std::string>{"[Arial,12,100] Applying Rectangle Filter ...", ""}));
    reports.statuses.clear();
    data->circlefilter(4, 0, 0, 1, 2.0f, 0);  // centre outside: nothing at all
    EXPECT_TRUE(reports.statuses.empty());
}

TEST(Fanangle, QuadrantsAxesAndTheCentre)
{
    const float half_pi = static_cast<float>(M_PI / 2);
    struct example {
        int16_t a, b;
        float angle;
    };
    // The arguments are one less than the offsets from the zero frequency, so -1 means no offset.
    // The angle is atan((b + 1) / (a + 1)): for (2, 0) that is atan(1 / 3). A zero horizontal
    // offset would divide by zero and is answered with -pi/2 below the centre and +pi/2 above it.
    const example examples[] = {
        {-1, -1, -1000.0f},
        {-1, 4, -half_pi},
        {-1, -6, half_pi},
        {5, -1, 0.0f},
        {-7, -1, 0.0f},
        {0, 0, static_cast<float>(std::atan(1.0))},             // right and below: positive
        {-3, 1, static_cast<float>(std::atan(-1.0))},           // left and below: negative
        {1, -3, static_cast<float>(std::atan(static_cast<double>(-2.0f / 2.0f)))},
        {2, 0, static_cast<float>(std::atan(static_cast<double>(1.0f / 3.0f)))},
    };
    for (const example& e : examples) EXPECT_EQ(frequency::fanangle(e.a, e.b), e.angle) << e.a << "," << e.b;
    // The float nearest to -pi/2, written out so that the rounding is pinned down without going
    // through the same cast as the table.
    EXPECT_EQ(frequency::fanangle(-1, 4), -1.5707963705062866f);
}

TEST(Valuefilter, ThresholdIsAShareOfTheRangeNotOffsetBySmallest)
{
    auto data = makedata(2, 2);
    data->rows[0][0] = {10, 0};
    data->rows[0][1] = {0, 11};
    data->rows[1][0] = {12, 0};
    data->rows[1][1] = {-12, -16};  // magnitude 20
    recording_reporter reports;
    // Threshold (20 - 10) x 100 % = 10: nothing lies below it, although the range
    // spans 10 .. 20.
    data->valuefilter(100.0);
    EXPECT_EQ(data->rows[0][0].re, 10.0f);
    EXPECT_EQ(data->rows[0][1].im, 11.0f);
    ASSERT_EQ(reports.messages.size(), 1u);
    EXPECT_EQ(reports.messages[0].text, "Removed 0.00 % of fft coefficients.");
    EXPECT_EQ(reports.messages[0].caption, "Value Filter");
    EXPECT_EQ(reports.messages[0].icon, lumira::message_icon::none);
    EXPECT_FALSE(reports.messages[0].owned);
    // Unlike the region filters, this one shows no status text and no progress, just the closing
    // message.
    EXPECT_TRUE(reports.statuses.empty());
    EXPECT_TRUE(reports.progresses.empty());
}

TEST(Valuefilter, PercentagesCountAgainstAllElements)
{
    // 256 x 128 elements of magnitude 0, 1, ..., 99 repeating: magnitudes below 68
    // occur 328 times, the others 327 times; the range is 99.
    struct example {
        double percent;
        int nonzero;  // elements still non-zero afterwards
        const char* text;
    };
    // The threshold is 99 * percent / 100 and an element must lie strictly below it. 0.5 gives
    // 0.495 and takes the 328 zeros; they change no value but still count as removed, so only the
    // text tells the first two examples apart. 2.0 gives 1.98 and takes magnitudes 0 and 1, 656
    // elements or 2.00 %. 100 gives 99 and keeps the 327 elements that equal it.
    const example examples[] = {
        {0.0, 32768 - 328, "Removed 0.00 % of fft coefficients."},
        {0.5, 32768 - 328, "Removed 1.00 % of fft coefficients."},    // removes the zeros: 328 / 32768
        {2.0, 32768 - 656, "Removed 2.00 % of fft coefficients."},    // below 1.98
        {100.0, 327, "Removed 99.00 % of fft coefficients."},         // all but the largest
    };
    for (const example& e : examples) {
        // Built anew for each example because the filter overwrites the elements.
        auto data = makedata(256, 128);
        // With the real part 0, the magnitude is exactly the imaginary part and no rounding can
        // move an element across the threshold.
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 256; ++x) data->rows[y][x] = {0.0f, static_cast<float>((y * 256 + x) % 100)};
        recording_reporter reports;
        data->valuefilter(e.percent);
        int nonzero = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 256; ++x) nonzero += data->rows[y][x].re != 0.0f || data->rows[y][x].im != 0.0f;
        EXPECT_EQ(nonzero, e.nonzero) << e.percent;
        ASSERT_EQ(reports.messages.size(), 1u);
        EXPECT_EQ(reports.messages[0].text, e.text) << e.percent;
    }
}
