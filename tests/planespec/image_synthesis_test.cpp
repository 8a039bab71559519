// Build Image's pixel loop against the plain ordered loop run by the reference
// interpreter: the same bytes, the same host inputs left behind, the same letters
// and random seed, one progress call per row, whatever the thread count.
#include "image_synthesis.h"

#include "allocation_counter.h"
#include "lumira/expression.h"
#include "lumira/parallel.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace planespec {
namespace {

struct build_case {
    const char* equation;
    int16_t sx, sy;
    double ux_from, ux_to, uy_from, uy_to;
};


class recorder : public lumira::expression_error_listener {
public:
    std::vector<lumira::expression_error> errors;
    void expression_error_reported(lumira::expression_error code) override { errors.push_back(code); }
};

struct built {
    std::vector<uint8_t> pixels;
    lumira::host_inputs inputs;
    std::vector<int> progress;
};

// The loop as the dialog has always run it, one interpreted evaluation per pixel.
built reference_build(lumira::expression_state& state, const build_case& c)
{
    built b;
    lumira::host_inputs& in = state.inputs;
    in.SX = c.sx;
    in.SY = c.sy;
    const double dux = (c.ux_to - c.ux_from) / in.SX;
    const double duy = (c.uy_to - c.uy_from) / in.SY;
    in.UY = c.uy_from;
    for (int16_t i = 0; i < c.sy; ++i) {
        in.Y = i;
        in.UX = c.ux_from;
        for (int16_t j = 0; j < c.sx; ++j) {
            in.X = j;
            double v = 0.0;
            lumira::interpret_expression(state, c.equation, v);
            b.pixels.push_back(v < 0 ? 0 : v > 255.0 ? 255 : static_cast<uint8_t>(static_cast<int>(v)));
            in.UX += dux;
        }
        in.UY += duy;
        b.progress.push_back(i + 1);
    }
    b.inputs = in;
    return b;
}

built synthesised(lumira::expression_state& state, const build_case& c, unsigned threads)
{
    imaging::picture8 image;
    EXPECT_EQ(image.create(c.sx, c.sy, 8, 256), 1);
    state.inputs.SX = c.sx;
    state.inputs.SY = c.sy;
    built b;
    synthesise_image(state, c.equation, image, {c.ux_from, (c.ux_to - c.ux_from) / c.sx},
                     {c.uy_from, (c.uy_to - c.uy_from) / c.sy}, threads,
                     [&](int rows_done) { b.progress.push_back(rows_done); });
    for (int16_t i = 0; i < c.sy; ++i) b.pixels.insert(b.pixels.end(), image.rows[i], image.rows[i] + c.sx);
    b.inputs = state.inputs;
    return b;
}

void expect_same_inputs(const lumira::host_inputs& a, const lumira::host_inputs& b)
{
    EXPECT_EQ(std::bit_cast<uint64_t>(a.X), std::bit_cast<uint64_t>(b.X));
    EXPECT_EQ(std::bit_cast<uint64_t>(a.Y), std::bit_cast<uint64_t>(b.Y));
    EXPECT_EQ(std::bit_cast<uint64_t>(a.UX), std::bit_cast<uint64_t>(b.UX));
    EXPECT_EQ(std::bit_cast<uint64_t>(a.UY), std::bit_cast<uint64_t>(b.UY));
    EXPECT_EQ(a.SX, b.SX);
    EXPECT_EQ(a.SY, b.SY);
}

constexpr double pi = 3.141592653589793;

const build_case cases[] = {
    {"(cos(ux)*cos(uy)+1)*120", 128, 128, 0, 4 * pi, 0, 4 * pi},
    {"(cos(ux)*cos(uy)+1)*120", 37, 203, 4 * pi, 0, 3, -2.5},  // both ranges backwards
    {"(x*7+y*3)%256", 64, 9, 0, 1, 0, 1},
    {"sqrt(ux*ux+uy*uy)*40 + sin(uy)*x", 50, 31, -3.3, 3.3, 0.1, -7},
    {"abs(ux)<1 ? 255 : uy>0 ? 128 : x", 40, 40, -2, 2, -2, 2},
    {"y*2 + ln(uy) + sx - sy", 16, 66, 0, 1, 1e-3, 5},
    {"ux*uy*1e300", 9, 8, -1, 1, -1, 1},
    {"(ux*1e14)%256 + (uy*1e14)%256", 77, 45, 0.1, 0.7, -0.3, 0.9},  // shows the last bits of UX, UY
    {"*2 + x", 8, 8, 0, 1, 0, 1},
    {"#", 8, 8, 0, 1, 0, 1},
    {"a*x + b", 20, 20, 0, 1, 0, 1},               // letters read, none assigned
    {"rnd(255) + x", 33, 17, 0, 1, 0, 1},          // draws: rows in order
    {"a = a + 1, a % 256", 21, 19, 0, 1, 0, 1},    // assigns: rows in order
    {"cos(ux", 24, 24, 0, 6, 0, 6},
};

TEST(image_synthesis, matches_the_ordered_interpreted_loop_on_any_thread_count)
{
    for (const build_case& c : cases) {
        for (unsigned threads : {1u, 3u, 8u}) {
            SCOPED_TRACE(std::string(c.equation) + ", threads " + std::to_string(threads));
            lumira::expression_state reference, ours;  // letters set beforehand, as a range field may
            double ignored = 0;
            lumira::interpret_expression(reference, "a = 3, b = -7.5", ignored);
            lumira::evaluate_expression(ours, "a = 3, b = -7.5", ignored);

            const built expected = reference_build(reference, c);
            const built got = synthesised(ours, c, threads);
            EXPECT_EQ(got.pixels, expected.pixels);
            EXPECT_EQ(got.progress, expected.progress);
            expect_same_inputs(got.inputs, expected.inputs);
            EXPECT_EQ(ours.random_seed(), reference.random_seed());
            EXPECT_EQ(ours.letter_variable('A'), reference.letter_variable('A'));
        }
    }
}

// With a listener installed, an equation that reports errors runs in order, so the
// errors arrive as the ordered loop reports them.
TEST(image_synthesis, errors_told_to_a_listener_arrive_in_pixel_order)
{
    const build_case c{"sqrt(x-3) + ln(y-2) + acos(ux)", 8, 8, -1.5, 1.5, 0, 1};
    lumira::expression_state reference, ours;
    recorder expected, got;
    reference.set_error_listener(&expected);
    ours.set_error_listener(&got);
    const built want = reference_build(reference, c);
    const built have = synthesised(ours, c, 8);
    EXPECT_EQ(have.pixels, want.pixels);
    EXPECT_FALSE(expected.errors.empty());
    EXPECT_EQ(got.errors, expected.errors);
}

// With no memory to compile the equation, the picture is built all the same (by
// the interpreter, row by row), and nothing escapes the dialog's call.
TEST(image_synthesis, no_memory_to_compile_still_builds_the_same_picture)
{
    const build_case c{"(cos(ux)*cos(uy)+1)*120", 24, 16, -3.0, 3.0, -2.0, 2.0};
    lumira::expression_state reference_state;
    const built want = reference_build(reference_state, c);

    lumira::expression_state state;
    imaging::picture8 image;
    ASSERT_EQ(image.create(c.sx, c.sy, 8, 256), 1);
    state.inputs.SX = c.sx;
    state.inputs.SY = c.sy;
    std::vector<int> progress;
    progress.reserve(static_cast<std::size_t>(c.sy));
    lumira::test::refuse_allocations(true);
    synthesise_image(state, c.equation, image, {c.ux_from, (c.ux_to - c.ux_from) / c.sx},
                     {c.uy_from, (c.uy_to - c.uy_from) / c.sy}, 4, [&](int rows_done) { progress.push_back(rows_done); });
    lumira::test::refuse_allocations(false);

    std::vector<uint8_t> pixels;
    for (int16_t i = 0; i < c.sy; ++i) pixels.insert(pixels.end(), image.rows[i], image.rows[i] + c.sx);
    EXPECT_EQ(pixels, want.pixels);
    EXPECT_EQ(progress, want.progress);
    expect_same_inputs(state.inputs, want.inputs);
}

TEST(image_synthesis, uses_as_many_threads_as_the_worker_pool)
{
    EXPECT_EQ(synthesis_threads(), static_cast<unsigned>(lumira::thread_count()));
}

}  // namespace
}  // namespace planespec
