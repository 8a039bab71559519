// The composed push-button faces: sizes, rims, the dotted frame of the focused face
// and the shifted picture of the pressed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/face_layout.h"
#include "resources/palette.h"

namespace {

using bevelctl::art::compose_face;
using bevelctl::art::FaceDesign;
using bevelctl::art::FaceLook;

// Composes every listed design in its three looks and checks the returned rows, one character per
// pixel, for size, legend colours, rim and focus frame. The designs with a symbol leave their size
// to the defaults of FaceDesign, while the last has no symbol and gives 64 and 30 itself. The
// order matters: the frame test takes indexes 0 to 2 only, so a new entry placed before the last
// changes what it covers.
const FaceDesign designs[] = {
    {&bevelctl::art::tick_symbol(), "Ok"},
    {&bevelctl::art::cross_symbol(), "Cancel"},
    {&bevelctl::art::question_symbol(), "Help"},
    {nullptr, "Ok", 64, 30},
};

// Linear search over the legend; a character it lacks would have no colour when the rows become
// pixels.
bool in_legend(char c)
{
    for (const PixelLegendEntry& e : bevelctl::art::legend)
        if (e.symbol == c) return true;
    return false;
}

TEST(Faces, HaveTheirSizeAndOnlyLegendColours)
{
    for (const FaceDesign& d : designs)
        for (FaceLook look : {FaceLook::normal, FaceLook::focused, FaceLook::pressed}) {
            const std::vector<std::string> rows = compose_face(d, look);
            ASSERT_EQ(rows.size(), size_t(d.height)) << d.word;
            for (const std::string& row : rows) {
                ASSERT_EQ(row.size(), size_t(d.width)) << d.word;
                // ASSERT stops at the first bad pixel, which keeps one wrong face from reporting
                // thousands of failures.
                for (char c : row) ASSERT_TRUE(in_legend(c)) << d.word << ": '" << c << "'";
            }
        }
}

TEST(Faces, RaisedRimWhenUpSunkenWhenPressed)
{
    for (const FaceDesign& d : designs) {
        const std::vector<std::string> up = compose_face(d, FaceLook::normal);
        const std::vector<std::string> down = compose_face(d, FaceLook::pressed);
        // Each side is sampled at its middle, away from the corners where light and dark edges
        // meet.
        const size_t w = size_t(d.width), h = size_t(d.height);
        EXPECT_EQ(up[0][w / 2], 'K');
        EXPECT_EQ(up[1][w / 2], 'W') << "highlight at the top";
        EXPECT_EQ(up[h / 2][1], 'W') << "and on the left";
        EXPECT_EQ(up[h - 2][w / 2], 'G') << "shadow at the bottom";
        EXPECT_EQ(up[h / 2][w - 2], 'G') << "and on the right";
        EXPECT_EQ(down[1][w / 2], 'G') << "pressed: shadow at the top";
        EXPECT_EQ(down[h / 2][1], 'G');
        EXPECT_EQ(down[h - 2][w / 2], '.') << "and no highlight";
    }
}

// Inside the rim, the focused face is the normal one plus a dotted frame, and the
// pressed face is the focused picture moved one pixel down and right.
TEST(Faces, FocusedAddsADottedFrameAndPressedMovesThePicture)
{
    for (size_t i = 0; i < 3; ++i) {
        const FaceDesign& d = designs[i];
        const std::vector<std::string> normal = compose_face(d, FaceLook::normal);
        const std::vector<std::string> focused = compose_face(d, FaceLook::focused);
        const std::vector<std::string> pressed = compose_face(d, FaceLook::pressed);
        int dots = 0;
        // Three pixels are skipped on every side because the rim differs between the looks and
        // would count as dots.
        for (int y = 3; y < d.height - 3; ++y)
            for (int x = 3; x < d.width - 3; ++x) {
                const char n = normal[size_t(y)][size_t(x)], f = focused[size_t(y)][size_t(x)];
                if (n != f) {
                    EXPECT_EQ(f, 'K') << d.word << " at " << x << ", " << y;
                    EXPECT_EQ((x + y) % 2, 0) << "dots on a checkerboard";
                    ++dots;
                }
                // The source pixel must lie inside the margin too: pressed (4, 4) is compared with
                // focused (3, 3), but pressed (3, 3) would need (2, 2) from the rim.
                if (x > 3 && y > 3) {
                    EXPECT_EQ(pressed[size_t(y)][size_t(x)], focused[size_t(y - 1)][size_t(x - 1)])
                        << d.word << " at " << x << ", " << y;
                }
            }
        // Without this count, a focused face equal to the normal one would pass the loop above.
        EXPECT_GT(dots, 20) << d.word;
    }
}

}  // namespace
