// Building data from a picture, the centred arrangement, and the 2-D transform:
// worked examples, a naive DFT on random data, and the fast passes held to the
// straightforward one bit for bit.
#include <bit>
#include <cmath>
#include <limits>
#include <vector>
#include <complex>
#include <cstring>

#include <gtest/gtest.h>

#include "frequency/fft_passes.h"
#include "frequency_fixtures.h"
#include "lumira/fft_strips.h"
#include "lumira/parallel.h"
#include "recording_reporter.h"

using namespace frequency_test;
using lumira::test_support::recording_reporter;

TEST(Nextpow2, SmallestPowerOfTwoAtLeastTwo)
{
    const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {2, 2}, {3, 4}, {256, 256}, {257, 512}, {4097, 8192}};
    for (auto [n, expected] : cases) EXPECT_EQ(frequency::nextpow2(n), expected) << n;
}

TEST(Fromimage, PadsToPowersOfTwoWithZeros)
{
    struct sizes {
        int w, h, W, H;
    };
    for (const sizes& s : {sizes{200, 100, 256, 128}, sizes{3, 5, 4, 8}, sizes{1, 1, 2, 2}, sizes{4096, 2, 4096, 2}}) {
        auto image = makepicture(s.w, s.h, [](int x, int y) { return static_cast<uint8_t>((x * 7 + y * 13) % 256); });
        auto data = frequency::fromimage(*image);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->width, s.W);
        EXPECT_EQ(data->height, s.H);
        EXPECT_EQ(data->imagewidth, s.w);
        EXPECT_EQ(data->imageheight, s.h);
        EXPECT_EQ(data->domain, frequency::SPACE_DOMAIN);
        int wrong = 0;
        for (int y = 0; y < s.H; ++y)
            for (int x = 0; x < s.W; ++x) {
                const float expected = (x < s.w && y < s.h) ? static_cast<float>((x * 7 + y * 13) % 256) : 0.0f;
                if (data->rows[y][x].re != expected || data->rows[y][x].im != 0.0f) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << s.w << " x " << s.h;
    }
}

TEST(Fromimage, ReportsBuildingRowByRow)
{
    auto image = makepicture(3, 4, [](int, int) { return 1; });
    recording_reporter reports;
    auto data = frequency::fromimage(*image);
    EXPECT_EQ(reports.statuses, (std::vector<std::string>{"[Arial,12,100] Building FFT data for image ...", ""}));
    EXPECT_EQ(reports.progresses, (std::vector<int>{25, 50, 75, 100}));
}

TEST(Fromimage, RefusesPicturesItCannotHold)
{
    auto wide = makepicture(4097, 1, [](int, int) { return 0; });  // would need W = 8192
    EXPECT_EQ(frequency::fromimage(*wide), nullptr);
    imaging::picture8 without_pixels;
    EXPECT_EQ(frequency::fromimage(without_pixels), nullptr);
    imaging::picture8 four_bits;
    ASSERT_EQ(four_bits.create(4, 4, 4, 16), 1);
    EXPECT_EQ(frequency::fromimage(four_bits), nullptr);
}

TEST(Flip, MovesEachElementToItsQuadrantMirrorWithPartsExchanged)
{
    for (auto [w, h] : {std::pair{4, 4}, std::pair{8, 2}, std::pair{2, 8}, std::pair{2, 2}}) {
        auto data = makedata(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) data->rows[y][x] = {static_cast<float>(x + 100 * y), -1.0f - x - 100 * y};
        recording_reporter reports;
        data->flip();
        const int hw = w / 2, hh = h / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int xs = x < hw ? hw - 1 - x : w + hw - 1 - x;
                const int ys = y < hh ? hh - 1 - y : h + hh - 1 - y;
                EXPECT_EQ(data->rows[y][x].im, static_cast<float>(xs + 100 * ys)) << w << "x" << h << " " << x << "," << y;
                EXPECT_EQ(data->rows[y][x].re, -1.0f - xs - 100 * ys);
            }
        EXPECT_EQ(reports.statuses, (std::vector<std::string>{"[Arial,12,100] Flipping FFT data ...", ""}));
        EXPECT_EQ(static_cast<int>(reports.progresses.size()), hh);
        EXPECT_EQ(reports.progresses.back(), 100);
    }
}

TEST(Flip, TwiceRestoresEveryBit)
{
    auto data = makedata(16, 8);
    fillrandom(*data, 11);
    auto original = data->clone();
    data->flip();
    EXPECT_FALSE(samebits(*data, *original));
    data->flip();
    EXPECT_TRUE(samebits(*data, *original));
}

TEST(Transform, TwoByTwoWorkedExample)
{
    auto image = makepicture(2, 2, [](int x, int y) { return static_cast<uint8_t>(1 + x + 2 * y); });
    auto data = frequency::fromimage(*image);
    data->transform();
    EXPECT_EQ(data->domain, frequency::FOURIER_DOMAIN);
    const frequency::fftelement expected[2][2] = {{{0, 10}, {0, -2}}, {{0, -4}, {0, 0}}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            EXPECT_EQ(data->rows[y][x].re, expected[y][x].re) << x << "," << y;
            EXPECT_EQ(data->rows[y][x].im, expected[y][x].im) << x << "," << y;
        }
    data->transform();
    EXPECT_EQ(data->domain, frequency::SPACE_DOMAIN);
    const float back[2][2] = {{4, 8}, {12, 16}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            EXPECT_EQ(data->rows[y][x].re, back[y][x]);
            EXPECT_EQ(data->rows[y][x].im, 0.0f);
        }
}

TEST(Transform, ConstantImpulseAndEqualRows)
{
    struct example {
        const char* what;
        int w, h;
        std::function<uint8_t(int, int)> pixel;
        // Expected centred spectrum element at (x, y) given W, H.
        std::function<frequency::fftelement(int, int, int, int)> spectrum;
    };
    const example examples[] = {
        {"constant 8x4", 8, 4, [](int, int) { return 3; },
         [](int x, int y, int w, int h) {
             return (x == w / 2 - 1 && y == h / 2 - 1) ? frequency::fftelement{0, 3.0f * w * h}
                                                       : frequency::fftelement{0, 0};
         }},
        {"constant 4x16", 4, 16, [](int, int) { return 200; },
         [](int x, int y, int w, int h) {
             return (x == w / 2 - 1 && y == h / 2 - 1) ? frequency::fftelement{0, 200.0f * w * h}
                                                       : frequency::fftelement{0, 0};
         }},
        {"impulse at the origin", 8, 8, [](int x, int y) { return x == 0 && y == 0 ? 1 : 0; },
         [](int, int, int, int) { return frequency::fftelement{0, 1}; }},
    };
    for (const example& e : examples) {
        auto data = frequency::fromimage(*makepicture(e.w, e.h, e.pixel));
        data->transform();
        for (int y = 0; y < e.h; ++y)
            for (int x = 0; x < e.w; ++x) {
                const frequency::fftelement want = e.spectrum(x, y, e.w, e.h);
                EXPECT_EQ(data->rows[y][x].re, want.re) << e.what << " at " << x << "," << y;
                EXPECT_EQ(data->rows[y][x].im, want.im) << e.what << " at " << x << "," << y;
            }
    }
    // Equal rows: every column is constant, so only the zero vertical frequency remains.
    auto rows_alike =
        frequency::fromimage(*makepicture(8, 4, [](int x, int) { return static_cast<uint8_t>(x * x + 1); }));
    rows_alike->transform();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            if (y != 1) {
                EXPECT_EQ(rows_alike->rows[y][x].re, 0.0f) << x << "," << y;
                EXPECT_EQ(rows_alike->rows[y][x].im, 0.0f) << x << "," << y;
            }
}

TEST(Transform, ForwardMatchesTheDefinitionInTheCentredArrangement)
{
    for (auto [w, h] : {std::pair{8, 4}, std::pair{4, 16}, std::pair{32, 32}}) {
        auto data = makedata(w, h, frequency::SPACE_DOMAIN);
        fillrandom(*data, static_cast<unsigned>(w * h));
        auto input = data->clone();
        data->transform();
        const double pi2 = 6.283185307179586;
        double worst = 0.0, scale = 0.0;
        for (int v = 0; v < h; ++v)
            for (int u = 0; u < w; ++u) {
                std::complex<double> sum = 0.0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const frequency::fftelement f = input->rows[y][x];
                        sum += std::complex<double>(f.re, f.im) *
                               std::polar(1.0, pi2 * (static_cast<double>(u) * x / w + static_cast<double>(v) * y / h));
                    }
                // Frequency (u, v) sits at column hw - 1 - u, row hh - 1 - v (mod W, H), parts exchanged.
                const int x = ((w / 2 - 1 - u) % w + w) % w;
                const int y = ((h / 2 - 1 - v) % h + h) % h;
                const frequency::fftelement got = data->rows[y][x];
                worst = std::max(worst, std::abs(std::complex<double>(got.im, got.re) - sum));
                scale = std::max(scale, std::abs(sum));
            }
        EXPECT_LT(worst, scale * 1e-5) << w << " x " << h;
    }
}

TEST(Transform, ForwardThenBackMultipliesByTheElementCount)
{
    auto data = makedata(16, 8, frequency::SPACE_DOMAIN);
    fillrandom(*data, 5);
    auto original = data->clone();
    recording_reporter reports;
    data->transform();
    EXPECT_EQ(reports.statuses, (std::vector<std::string>{"[Arial,12,100] Transforming image into Fourier domain ...", "",
                                                          "[Arial,12,100] Flipping FFT data ...", ""}));
    reports.statuses.clear();
    data->transform();
    EXPECT_EQ(reports.statuses, (std::vector<std::string>{"[Arial,12,100] Flipping FFT data ...", "",
                                                          "[Arial,12,100] Transforming image into space domain ...", ""}));
    EXPECT_EQ(data->domain, frequency::SPACE_DOMAIN);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            EXPECT_NEAR(data->rows[y][x].re, original->rows[y][x].re * 128.0f, 2.0);
            EXPECT_NEAR(data->rows[y][x].im, original->rows[y][x].im * 128.0f, 2.0);
        }
}

TEST(Transform, WithoutRowsDoesNothing)
{
    frequency::fftdata2D empty;
    recording_reporter reports;
    empty.transform();
    empty.flip();
    EXPECT_EQ(empty.domain, frequency::SPACE_DOMAIN);
    EXPECT_TRUE(reports.statuses.empty());
}

// The fast passes must be the straightforward algorithm bit for bit, in both
// directions, with every kernel family the processor has, on one thread and on all, at
// sizes that exercise the shortest lines, W != H both ways, strips narrower than a
// vector, an odd and an even number of stages, columns long enough to leave stages
// after the cache-sized blocks, and enough rows and strips to split.
const std::pair<int, int> fast_path_sizes[] = {{2, 2},    {2, 8},    {8, 2},     {4, 4},    {16, 16},
                                               {64, 32},  {32, 128}, {256, 256}, {512, 64}, {8, 512},
                                               {16, 1024}, {4096, 4}, {2, 8192},  {1024, 256}};

// Runs `check` with every kernel family the processor has, on one thread and on all.
void on_every_kernel_and_thread_count(const std::function<void(const std::string& how)>& check)
{
    for (int threads : {1, 0})
        for (lumira::fft::kernels family : lumira::fft::all_kernels) {
            if (!lumira::fft::kernels_available(family)) continue;
            const lumira::fft::kernels previous = lumira::fft::use_kernels(family);
            const int previous_limit = lumira::limit_threads(threads);
            check(std::string(lumira::fft::kernel_name(family)) + " on " + std::to_string(lumira::thread_count()) +
                  " threads");
            lumira::limit_threads(previous_limit);
            lumira::fft::use_kernels(previous);
        }
}

TEST(Transform, FastPassesAreBitIdenticalToTheReference)
{
    on_every_kernel_and_thread_count([](const std::string& how) {
        for (auto [w, h] : fast_path_sizes)
            for (int sign : {1, -1}) {
                auto fast = makedata(w, h);
                fillrandom(*fast, static_cast<unsigned>(w * 31 + h + sign));
                auto reference = fast->clone();
                frequency::fft_passes_fast(fast->rows, w, h, sign);
                frequency::fft_passes_reference(reference->rows, w, h, sign);
                EXPECT_TRUE(samebits(*fast, *reference)) << w << " x " << h << " sign " << sign << " " << how;
            }
    });
}

// Infinities and NaNs (an FRQ file may hold them) spread over the whole array; the
// vector kernels must spread the same bits, NaN signs and payloads included. One
// kind of NaN at a time: where two different NaNs meet, which one a sum keeps is
// the compiler's choice of operand order, even in the reference.
// The column strips make the first butterfly of every stage, whose twiddle is
// (1, 0), as a plain sum and difference where that gives its product exactly.
// Values for which it would not (an infinity, whose product with 0 is a NaN; -0,
// whose product can change a zero sum's sign) sit where those butterflies read
// them, among ordinary values and among -0s; the strip must match the reference
// line on every column.
TEST(Transform, ColumnStripsGiveTheFirstButterfliesSpecialValuesBitForBit)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    const std::pair<float, float> specials[] = {{2.0f, inf}, {-inf, 0.0f}, {-0.0f, -1.0f}, {1.0f, -0.0f},
                                                {-0.0f, -0.0f}};
    constexpr int columns = 8;
    for (lumira::fft::kernels family : lumira::fft::all_kernels) {
        if (!lumira::fft::kernels_available(family)) continue;
        const lumira::fft::kernels previous = lumira::fft::use_kernels(family);
        for (int n : {16, 256})
            for (bool minus_zeros : {false, true})
                for (auto [re, im] : specials)
                    for (int sign : {1, -1}) {
                        auto data = makedata(columns, n);
                        if (minus_zeros)
                            for (int y = 0; y < n; ++y)
                                for (int x = 0; x < columns; ++x) data->rows[y][x] = {-0.0f, -0.0f};
                        else
                            fillrandom(*data, static_cast<unsigned>(n));
                        data->rows[n / 2 + 3][5] = {re, im};
                        data->rows[n / 4 + 1][2] = {re, im};
                        auto reference = data->clone();
                        struct column {
                            frequency::fftelement** rows;
                            int x;
                            frequency::fftelement& operator[](int y) const { return rows[y][x]; }
                        };
                        for (int x = 0; x < columns; ++x) lumira::fft::reference_line(column{reference->rows, x}, n, sign);
                        // The strips expect the rows already in bit-reversed order.
                        std::vector<lumira::fft::element*> rows(data->rows, data->rows + n);
                        const lumira::fft::reversal_pairs r = lumira::fft::bit_reversal(n);
                        for (int p = 0; p < r.count; ++p) std::swap(rows[r.pairs[2 * p]], rows[r.pairs[2 * p + 1]]);
                        lumira::fft::strip_stages(rows.data(), 0, columns, n, lumira::fft::twiddles(sign), false);
                        int differing = 0;
                        for (int y = 0; y < n; ++y)
                            differing += std::memcmp(rows[y], reference->rows[y], sizeof(frequency::fftelement) * columns) != 0;
                        EXPECT_EQ(differing, 0) << n << " rows" << (minus_zeros ? " among -0s" : "") << " with (" << re
                                                << ", " << im << ") sign " << sign << " "
                                                << lumira::fft::kernel_name(family);
                    }
        lumira::fft::use_kernels(previous);
    }
}

TEST(Transform, FastPassesSpreadInfinitiesAndNaNsBitForBit)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> cases[] = {
        {inf, -inf},                          // inf - inf makes the processor's default NaN
        {std::bit_cast<float>(0x7fc01234u)},  // a quiet NaN with a payload
        {-std::numeric_limits<float>::quiet_NaN()},
        {1e38f, -1e38f, 3e38f},               // sums that overflow
        {-0.0f, -0.0f, -0.0f},
    };
    for (lumira::fft::kernels family : lumira::fft::all_kernels) {
        if (!lumira::fft::kernels_available(family)) continue;
        const lumira::fft::kernels previous = lumira::fft::use_kernels(family);
        for (auto [w, h] : {std::pair{64, 32}, std::pair{8, 256}})
            for (const std::vector<float>& values : cases)
                for (int sign : {1, -1}) {
                    auto fast = makedata(w, h);
                    fillrandom(*fast, static_cast<unsigned>(values.size() * 100 + w));
                    for (std::size_t k = 0; k < values.size(); ++k) {
                        frequency::fftelement& e = fast->rows[(k * 37 + 5) % h][(k * 11 + 3) % w];
                        (k % 2 ? e.im : e.re) = values[k];
                    }
                    auto reference = fast->clone();
                    frequency::fft_passes_fast(fast->rows, w, h, sign);
                    frequency::fft_passes_reference(reference->rows, w, h, sign);
                    EXPECT_TRUE(samebits(*fast, *reference))
                        << w << " x " << h << " with " << values[0] << " sign " << sign << " "
                        << lumira::fft::kernel_name(family);
                }
        lumira::fft::use_kernels(previous);
    }
}

// The transform folds the flip into its passes: it must equal the flip and the
// straightforward passes in their order, bit for bit, reports included.
TEST(Transform, IsTheFlipAndTheReferencePassesBitForBit)
{
    on_every_kernel_and_thread_count([](const std::string& how) {
        for (auto [w, h] : fast_path_sizes)
            for (int16_t domain : {frequency::SPACE_DOMAIN, frequency::FOURIER_DOMAIN}) {
                auto data = makedata(w, h, domain);
                fillrandom(*data, static_cast<unsigned>(w * 7 + h + domain));
                auto expected = data->clone();
                recording_reporter reports;
                if (domain == frequency::FOURIER_DOMAIN) expected->flip();
                frequency::fft_passes_reference(expected->rows, w, h, domain);
                if (domain == frequency::SPACE_DOMAIN) expected->flip();
                const std::vector<int> flip_progress = reports.progresses;
                reports.progresses.clear();
                data->transform();
                EXPECT_TRUE(samebits(*data, *expected)) << w << " x " << h << " from domain " << domain << " " << how;
                EXPECT_EQ(data->domain, -domain);
                EXPECT_EQ(reports.progresses, flip_progress);
            }
    });
}
