// Region operations against a brute-force bitmask: seeded random rectangles,
// edge coordinates that touch and share borders, and the banded invariant
// checked on every result.
#include "gdi/region.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using platform::gdi::Rect;
using platform::gdi::Region;

namespace {

// Regions are compared with plain grids of booleans that follow the same steps. random_region
// builds a region and its Mask together, mask_of reads a region back through contains, and
// expect_canonical checks the form of its rectangle list. The set operation test runs that form
// check on its inputs first, so a later failure points at the operation and not at the building.
// Fixed seeds make a failing round repeatable, and the last three tests use small shapes worked
// out by hand.
constexpr int kSize = 24;  // the bitmask covers [-2, kSize) in both axes
constexpr int kLow = -2;

// Both accessors shift by kLow, so -2 maps to index 0 and 23 to index 25. Nothing checks the
// range; callers must stay within [kLow, kSize).
struct Mask {
    bool bit[kSize - kLow][kSize - kLow] = {};
    bool& at(int x, int y) { return bit[y - kLow][x - kLow]; }
    bool at(int x, int y) const { return bit[y - kLow][x - kLow]; }
};

Mask mask_of(const Region& r)
{
    Mask m;
    for (int y = kLow; y < kSize; ++y)
        for (int x = kLow; x < kSize; ++x) m.at(x, y) = r.contains(x, y);
    return m;
}

// The ASSERT macros only leave this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
// stop as well. An empty region passes.
void expect_canonical(const Region& r)
{
    const auto& rs = r.rects();
    for (size_t i = 0; i < rs.size(); ++i) {
        ASSERT_FALSE(rs[i].empty());
        if (i == 0) continue;
        const Rect &p = rs[i - 1], &q = rs[i];
        if (p.top == q.top) {
            ASSERT_EQ(p.bottom, q.bottom) << "band members share top and bottom";
            // Strictly less: spans 0..5 and 5..9 in one band would have to be the single span
            // 0..9.
            ASSERT_LT(p.right, q.left) << "spans of a band neither touch nor overlap";
        } else {
            ASSERT_LE(p.bottom, q.top) << "bands are sorted and disjoint";
        }
    }
    // Neighbouring bands that touch must differ in their spans.
    size_t start = 0;
    std::vector<std::pair<size_t, size_t>> bands;
    // The index runs one past the end so that the last band is closed too. Tops 0, 0, 5 give the
    // bands {0, 2} and {2, 3}.
    for (size_t i = 1; i <= rs.size(); ++i)
        if (i == rs.size() || rs[i].top != rs[start].top) {
            bands.push_back({start, i});
            start = i;
        }
    for (size_t b = 1; b < bands.size(); ++b) {
        auto [a0, a1] = bands[b - 1];
        auto [b0, b1] = bands[b];
        // A gap between the bands or a different number of spans already rules out a merge.
        if (rs[a0].bottom != rs[b0].top || a1 - a0 != b1 - b0) continue;
        bool same = true;
        for (size_t k = 0; k < a1 - a0; ++k)
            same = same && rs[a0 + k].left == rs[b0 + k].left && rs[a0 + k].right == rs[b0 + k].right;
        ASSERT_FALSE(same) << "touching bands with equal spans must be merged";
    }
}

Region random_region(std::mt19937& rng, Mask& mask)
{
    // Edges reach at most kSize - 1 and right and bottom are exclusive, so writes to the mask stay
    // in range. Two equal coordinates make an empty rectangle, which must change neither the
    // region nor the mask.
    std::uniform_int_distribution<int> coord(kLow, kSize - 1);
    std::uniform_int_distribution<int> count(0, 5);
    Region r;
    int n = count(rng);
    for (int i = 0; i < n; ++i) {
        int x0 = coord(rng), x1 = coord(rng), y0 = coord(rng), y1 = coord(rng);
        Rect rect{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
        bool cut = (rng() % 4) == 0;  // some holes, so complex shapes occur
        if (cut)
            r.subtract(rect);
        else
            r.unite(rect);
        // Later rectangles overwrite earlier ones, just as unite and subtract do in sequence.
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) mask.at(x, y) = !cut;
    }
    return r;
}

// apply changes its first operand in place; truth gives the same operation for one pixel, from its
// membership in a and in b.
struct Operation {
    const char* name;
    std::function<void(Region&, const Region&)> apply;
    std::function<bool(bool, bool)> truth;
};

}  // namespace

TEST(Region, SetOperationsMatchBitmask)
{
    const Operation ops[] = {
        {"unite", [](Region& a, const Region& b) { a.unite(b); }, [](bool a, bool b) { return a || b; }},
        {"intersect", [](Region& a, const Region& b) { a.intersect(b); }, [](bool a, bool b) { return a && b; }},
        {"subtract", [](Region& a, const Region& b) { a.subtract(b); }, [](bool a, bool b) { return a && !b; }},
        {"xor", [](Region& a, const Region& b) { a.exclusive_or(b); }, [](bool a, bool b) { return a != b; }},
    };
    std::mt19937 rng(20240611);
    for (int round = 0; round < 400; ++round) {
        Mask ma, mb;
        Region a = random_region(rng, ma);
        Region b = random_region(rng, mb);
        ASSERT_NO_FATAL_FAILURE(expect_canonical(a));
        Mask seen = mask_of(a);
        for (int y = kLow; y < kSize; ++y)
            for (int x = kLow; x < kSize; ++x) ASSERT_EQ(seen.at(x, y), ma.at(x, y));
        for (const Operation& op : ops) {
            // Each operation works on a fresh copy, as apply would otherwise spoil a for the next
            // one.
            Region r = a;
            op.apply(r, b);
            SCOPED_TRACE(op.name);
            ASSERT_NO_FATAL_FAILURE(expect_canonical(r));
            Mask got = mask_of(r);
            bool any = false;
            for (int y = kLow; y < kSize; ++y)
                for (int x = kLow; x < kSize; ++x) {
                    bool want = op.truth(ma.at(x, y), mb.at(x, y));
                    ASSERT_EQ(got.at(x, y), want) << "round " << round << " at " << x << "," << y;
                    any = any || want;
                }
            EXPECT_EQ(r.empty(), !any);
        }
    }
}

TEST(Region, BoundsIntersectsAndOffsetMatchBitmask)
{
    std::mt19937 rng(77);
    std::uniform_int_distribution<int> coord(kLow, kSize - 1);
    for (int round = 0; round < 300; ++round) {
        Mask m;
        Region r = random_region(rng, m);
        Rect probe{coord(rng), coord(rng), 0, 0};
        // Widths and heights run from 0 to 5, so empty probes occur and must hit nothing.
        probe.right = probe.left + int(rng() % 6);
        probe.bottom = probe.top + int(rng() % 6);

        bool hit = false;
        int minx = INT32_MAX, miny = INT32_MAX, maxx = INT32_MIN, maxy = INT32_MIN;
        for (int y = kLow; y < kSize; ++y)
            for (int x = kLow; x < kSize; ++x) {
                if (!m.at(x, y)) continue;
                // The right and bottom edges are exclusive, hence the + 1: a lone pixel at x 7
                // gives the bounds 7..8.
                minx = std::min(minx, x), maxx = std::max(maxx, x + 1);
                miny = std::min(miny, y), maxy = std::max(maxy, y + 1);
                hit = hit || probe.contains(x, y);
            }
        EXPECT_EQ(r.intersects(probe), hit) << "round " << round;
        Rect b = r.bounds();
        if (r.empty()) {
            EXPECT_TRUE(b.empty());
        } else {
            EXPECT_EQ(b.left, minx);
            EXPECT_EQ(b.top, miny);
            EXPECT_EQ(b.right, maxx);
            EXPECT_EQ(b.bottom, maxy);
        }
        Region moved = r;
        moved.offset(3, -2);
        // The pixel at (0, 0) must turn up at (3, -2). The outermost three rows and columns of the
        // mask are left out.
        for (int y = kLow; y < kSize - 3; ++y)
            for (int x = kLow; x < kSize - 3; ++x) ASSERT_EQ(moved.contains(x + 3, y - 2), m.at(x, y));
    }
}

TEST(Region, EqualityIsShapeNotHistory)
{
    // The same L shape built two ways must compare equal; a one-pixel difference must not.
    Region a(Rect{0, 0, 10, 10});
    a.subtract(Rect{5, 5, 10, 10});
    Region b(Rect{0, 0, 5, 10});
    b.unite(Rect{5, 0, 10, 5});
    // Both ways must end in the bands 0..10 by 0..5 and 0..5 by 5..10, although b began as one
    // tall rectangle that had to be split at y 5.
    EXPECT_TRUE(a == b);
    b.unite(Rect{9, 9, 10, 10});
    EXPECT_FALSE(a == b);

    // Splitting and re-joining a rectangle gives back a single rectangle.
    Region c(Rect{0, 0, 8, 8});
    // The cut leaves bands 0..3 and 4..8; putting row 3 back must merge it with both neighbours.
    c.subtract(Rect{0, 3, 8, 4});
    c.unite(Rect{0, 3, 8, 4});
    ASSERT_EQ(c.rects().size(), 1u);
    EXPECT_TRUE(c == Region(Rect{0, 0, 8, 8}));
}

TEST(Region, EmptyRectanglesAddNothing)
{
    Region r(Rect{5, 5, 5, 9});
    EXPECT_TRUE(r.empty());
    r.unite(Rect{1, 1, 3, 3});
    // Left 4 lies beyond right 2, and such a reversed rectangle counts as empty instead of being
    // turned round.
    r.unite(Rect{4, 4, 2, 6});
    EXPECT_EQ(r.rects().size(), 1u);
    EXPECT_FALSE(r.contains(3, 1));  // right edge is outside
    EXPECT_TRUE(r.contains(2, 2));
}

TEST(Region, FromBandsEqualsTheUnionOfItsRows)
{
    // Rows of a staircase with repeated rows: merged bands, same pixels.
    std::vector<Rect> rows;
    Region united;
    // Rows 0, 3 and 6 also get a second span at 10..12, so only rows 1 and 2 are equal neighbours
    // that merge.
    const int lefts[] = {0, 0, 0, 2, 2, 5, 5, 5, 0};
    for (int y = 0; y < 9; ++y) {
        rows.push_back(Rect{lefts[y], y, lefts[y] + 3, y + 1});
        if (y % 3 == 0) rows.push_back(Rect{10, y, 12, y + 1});
        // When two spans were pushed, the stair is the last but one; the second span is united on
        // the next line.
        united.unite(rows[rows.size() - 1 - (y % 3 == 0 ? 1 : 0)]);
        if (y % 3 == 0) united.unite(rows.back());
    }
    Region built = Region::from_bands(rows);
    ASSERT_NO_FATAL_FAILURE(expect_canonical(built));
    EXPECT_TRUE(built == united);
}
