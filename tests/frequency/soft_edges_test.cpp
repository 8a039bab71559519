// Soft filter edges: the sharp edge is the specified filter to the bit, the
// weights fall from 1 at the border to 0 far out, outside mode takes the
// complement and a mirrored twin counts where it is nearer.
#include <cmath>

#include "frequency_fixtures.h"
#include "frequency/soft_edges.h"

namespace {

using frequency_test::fillrandom;
using frequency_test::makedata;
using frequency_test::samebits;

// The scale an edged filter applied to each element of an all-ones spectrum.
struct scale_map {
    std::unique_ptr<frequency::fftdata2D> data;
    float at(int x, int y) const { return data->rows[y][x].re; }
};

scale_map ones(int w, int h)
{
    scale_map m{makedata(w, h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m.data->rows[y][x] = {1.0f, 1.0f};
    return m;
}

TEST(SoftEdges, SharpIsTheSpecifiedFilterBitForBit)
{
    const frequency::edge_settings sharp{};
    for (const int16_t flags : {int16_t{0}, frequency::FILTER_OUTSIDE, frequency::FILTER_MIRROR, int16_t(frequency::FILTER_OUTSIDE + frequency::FILTER_MIRROR)}) {
        auto a = makedata(64, 32), b = makedata(64, 32), c = makedata(64, 32), d = makedata(64, 32);
        for (frequency::fftdata2D* e : {a.get(), b.get(), c.get(), d.get()}) fillrandom(*e, 7);
        a->rectfilter(10, 5, 40, 20, 0.1f, flags);
        frequency::rectfilter_edged(*b, 10, 5, 40, 20, 0.1f, flags, sharp);
        c->circlefilter(20, 12, 0, 9, 2.7f, flags);
        frequency::circlefilter_edged(*d, 20, 12, 0, 9, 2.7f, flags, sharp);
        EXPECT_TRUE(samebits(*a, *b)) << "rectangle, flags " << flags;
        EXPECT_TRUE(samebits(*c, *d)) << "circle, flags " << flags;
    }
}

TEST(SoftEdges, WeightProfiles)
{
    const frequency::edge_settings cosine{frequency::edge_shape::cosine, 10, 2};
    const frequency::edge_settings butterworth{frequency::edge_shape::butterworth, 10, 2};
    struct Row {
        const frequency::edge_settings* edge;
        double beyond, size, weight;
    };
    const Row rows[] = {
        {&cosine, 0.0, 5.0, 1.0},         {&cosine, -3.0, 5.0, 1.0},  {&cosine, 5.0, 5.0, 0.5},
        {&cosine, 10.0, 5.0, 0.0},        {&cosine, 50.0, 5.0, 0.0},  {&butterworth, 0.0, 8.0, 1.0},
        {&butterworth, 8.0, 8.0, 0.5},    {&butterworth, 16.0, 8.0, 1.0 / 17.0},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(frequency::edge_weight(*r.edge, r.beyond, r.size), r.weight, 1e-12) << r.beyond << " beyond, size " << r.size;
    // Both fall monotonically and never leave 0..1.
    for (const frequency::edge_settings* e : {&cosine, &butterworth}) {
        double previous = 1.0;
        for (double b = 0.0; b < 40.0; b += 0.25) {
            const double w = frequency::edge_weight(*e, b, 8.0);
            EXPECT_LE(w, previous);
            EXPECT_GE(w, 0.0);
            previous = w;
        }
    }
}

TEST(SoftEdges, CircleTaperInsideOutsideAndTwin)
{
    const frequency::edge_settings taper{frequency::edge_shape::cosine, 4, 2};
    // Inside: exactly the factor; half-way along the taper: half the reduction;
    // past the taper: untouched.
    scale_map in = ones(64, 64);
    frequency::circlefilter_edged(*in.data, 31, 31, 0, 10, 0.0f, 0, taper);
    EXPECT_EQ(in.at(31, 31), 0.0f);
    EXPECT_EQ(in.at(31 + 9, 31), 0.0f);
    EXPECT_NEAR(in.at(31 + 12, 31), 0.5f, 1e-6);
    EXPECT_EQ(in.at(31 + 14, 31), 1.0f);
    EXPECT_EQ(in.at(0, 0), 1.0f);

    // Outside mode scales by the complement of the inside weight.
    scale_map out = ones(64, 64);
    frequency::circlefilter_edged(*out.data, 31, 31, 0, 10, 0.0f, frequency::FILTER_OUTSIDE, taper);
    for (int x : {31, 40, 42, 43, 44, 50})
        EXPECT_NEAR(out.at(x, 31), 1.0f - in.at(x, 31), 1e-6) << x;

    // The twin of a circle off the centre is mirrored through (W-1-x, H-1-y).
    scale_map twin = ones(64, 64);
    frequency::circlefilter_edged(*twin.data, 20, 25, 0, 5, 0.0f, frequency::FILTER_MIRROR, taper);
    EXPECT_EQ(twin.at(20, 25), 0.0f);
    EXPECT_EQ(twin.at(63 - 20, 63 - 25), 0.0f);
    EXPECT_NEAR(twin.at(63 - 20 + 7, 63 - 25), twin.at(20 + 7, 25), 1e-6);
}

TEST(SoftEdges, RectangleFallsWithTheDistanceToItsBorder)
{
    const frequency::edge_settings taper{frequency::edge_shape::cosine, 6, 2};
    scale_map m = ones(64, 64);
    // Inside as the sharp filter has it: 10 < x < 30, 20 < y < 40.
    frequency::rectfilter_edged(*m.data, 10, 20, 30, 40, 3.0f, 0, taper);
    EXPECT_EQ(m.at(11, 21), 3.0f);
    EXPECT_EQ(m.at(29, 39), 3.0f);
    EXPECT_NEAR(m.at(32, 30), 1.0f + 2.0f * 0.5f * (1.0f + std::cos(3.14159265358979 * 3 / 6)), 1e-5);
    EXPECT_EQ(m.at(36, 30), 1.0f);
    // A corner measures the straight-line distance: 3 across and 4 down is 5.
    EXPECT_NEAR(m.at(32, 43), 1.0f + 2.0f * 0.5f * (1.0f + std::cos(3.14159265358979 * 5 / 6)), 1e-5);
    // Butterworth on each axis in units of the half size: one half size beyond is a half.
    const frequency::edge_settings butterworth{frequency::edge_shape::butterworth, 6, 3};
    scale_map b = ones(64, 64);
    frequency::rectfilter_edged(*b.data, 10, 20, 30, 40, 0.0f, 0, butterworth);
    EXPECT_NEAR(b.at(29 + 10, 30), 0.5f, 1e-6);
    EXPECT_NEAR(b.at(20, 39 + 10), 0.5f, 1e-6);
}

}  // namespace
