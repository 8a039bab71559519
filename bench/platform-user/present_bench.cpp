// Pixels per second of the frame copy that presents the screen (true colour and
// palette screens of 1024 x 768), beside memcpy of as many bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "backend/frame_copy.h"
#include "gdi/surface.h"

namespace {

constexpr int width = 1024, height = 768;

void present_frame(benchmark::State& state)
{
    platform::gdi::init_screen(width, height, static_cast<int>(state.range(0)));
    platform::gdi::Surface& screen = platform::gdi::screen();
    for (auto& p : screen.pixels32) p = 0x336699;
    for (auto& p : screen.pixels8) p = 7;
    std::vector<uint32_t> target(static_cast<size_t>(width) * height, 1);
    for (auto _ : state) {
        platform::backend::copy_screen_to_xrgb(platform::gdi::screen(), target.data(), width * 4);
        benchmark::DoNotOptimize(target.data());
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}

void memcpy_frame(benchmark::State& state)
{
    std::vector<uint32_t> source(static_cast<size_t>(width) * height, 0x336699), target(source.size(), 1);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size() * 4);
        benchmark::DoNotOptimize(target.data());
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}

}  // namespace

BENCHMARK(present_frame)->Arg(24)->Arg(8);
BENCHMARK(memcpy_frame);
BENCHMARK_MAIN();
