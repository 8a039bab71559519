// The phase picture: -pi ... pi on the 256 grey levels, level 0 for -pi.
#include "frequency_fixtures.h"
#include "frequency/phase_image.h"

namespace {

TEST(PhaseImage, LevelsOfKnownAngles)
{
    constexpr double PI = 3.14159265358979323846;
    struct Row {
        double radians;
        int level;
    };
    // A full turn spans 256 steps, so -pi/2 gives (pi/2) / (2 pi) * 256 = 64; pi itself would give
    // 256 and must be held at 255.
    const Row rows[] = {{-PI, 0}, {-PI / 2, 64}, {0.0, 128}, {PI / 2, 192}, {PI, 255}, {PI - 1e-9, 255}};
    for (const Row& r : rows) EXPECT_EQ(frequency::phase_level(r.radians), r.level) << r.radians;
}

TEST(PhaseImage, PictureOfASpectrum)
{
    auto data = frequency_test::makedata(4, 2);
    // Angle pi/4 gives 128 + 32 = 160 and -3 pi/4 gives 32; the zero element has no direction and
    // shares level 128 with angle 0.
    const frequency::fftelement elements[2][4] = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, {{1, 1}, {-1, -1}, {0, 0}, {-1, -0.0f}}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) data->rows[y][x] = elements[y][x];
    auto picture = frequency::tophaseimage(*data);
    // Fatal checks, because the loop below indexes the rows by these sizes.
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 4);
    ASSERT_EQ(picture->height, 2);
    // atan2 of -0 imaginary with a negative real part is -pi: level 0; +0: pi, 255.
    const int expected[2][4] = {{128, 192, 255, 64}, {160, 32, 128, 0}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(picture->rows[y][x], expected[y][x]) << x << "," << y;
    // Palette entries are three bytes apart.
    EXPECT_EQ(picture->palette[3 * 200], 200);

    // Only the domain changes, so the refusal cannot come from the elements or the size.
    data->domain = frequency::SPACE_DOMAIN;
    EXPECT_FALSE(frequency::tophaseimage(*data)) << "space-domain data have no phase picture";
}

}  // namespace
