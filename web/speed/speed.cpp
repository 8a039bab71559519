// The browser build's speed beside the native build's: the 2-D transform (a round
// trip, forward and back) at 1024 x 1024 and the default Build Image at 1024 x 1024
// on one thread. Built natively and for the browser (run by node); scripts/bench-web
// runs both and prints the ratios. Each figure is the best of several rounds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>

#include "frequency/fftdata2D.h"
#include "image_synthesis.h"
#include "lumira/expression.h"
#include "imaging/picture.h"

namespace {

constexpr int side = 1024;
constexpr int rounds = 5;
constexpr double pi = 3.141592653589793;

template <typename Work>
double best_ms(Work work)
{
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        const auto began = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
        best = std::min(best, took.count());
    }
    return best;
}

}  // namespace

int main()
{
    auto data = std::make_unique<frequency::fftdata2D>();
    if (!data->allocate(side, side)) return 1;
    data->domain = frequency::SPACE_DOMAIN;
    data->imagewidth = data->imageheight = side;
    std::mt19937 gen(1);
    std::uniform_real_distribution<float> value(0.0f, 255.0f);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) data->rows[y][x] = {value(gen), 0.0f};
    const double transform = best_ms([&] {
        data->transform();
        data->transform();
    });

    imaging::picture8 image;
    if (!image.create(side, side, 8, 256)) return 1;
    lumira::expression_state state;
    state.inputs.SX = state.inputs.SY = side;
    const planespec::synthesis_axis axis{0.0, 4 * pi / side};
    const double build = best_ms(
        [&] { planespec::synthesise_image(state, "(cos(ux)*cos(uy)+1)*120", image, axis, axis, 1, [](int) {}); });

    std::printf("transform_round_trip_1024_ms %.2f\nbuild_image_1024_one_thread_ms %.2f\n", transform, build);
    return 0;
}
