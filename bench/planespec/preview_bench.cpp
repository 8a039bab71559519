// Inverse preview updates per second while a circle is dragged over a spectrum
// of 512 x 512 and 1024 x 1024: each update asks the background worker for the
// next radius and waits for its picture, as the window's timer collects it
// (the goal on the development machine: 30 and 8 a second). Beside it the same
// computation on the calling thread, which shows what the hand-over costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <thread>

#include "frequency/fftdata2D.h"
#include "preview_worker.h"

namespace {

std::shared_ptr<const frequency::fftdata2D> spectrum_of_size(int n)
{
    auto data = std::make_unique<frequency::fftdata2D>();
    if (!data->allocate(static_cast<int16_t>(n), static_cast<int16_t>(n))) return nullptr;
    std::mt19937 gen(1);
    std::uniform_real_distribution<float> value(0.0f, 255.0f);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) data->rows[y][x] = {value(gen), 0.0f};
    data->imagewidth = data->imageheight = static_cast<int16_t>(n);
    data->transform();
    data->findmax();
    return std::shared_ptr<const frequency::fftdata2D>(std::move(data));
}

planespec::preview_filter circle_of(int n, int radius)
{
    planespec::preview_filter f;
    f.shape = planespec::preview_filter::kind::circle;
    f.x1 = f.y1 = static_cast<int16_t>(n / 2 - 1);
    f.x2 = static_cast<int16_t>(radius);
    return f;
}

void BM_PreviewUpdateWhileDragging(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    planespec::preview_worker worker(spectrum_of_size(n));
    int radius = 10;
    for (auto _ : state) {
        worker.request(circle_of(n, radius));
        radius = radius % (n / 2) + 3;
        std::unique_ptr<imaging::picture8> picture;
        while (!(picture = worker.take_picture())) std::this_thread::sleep_for(std::chrono::microseconds(200));
        benchmark::DoNotOptimize(picture.get());
    }
    state.counters["updates/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PreviewPictureOnCallingThread(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::shared_ptr<const frequency::fftdata2D> data = spectrum_of_size(n);
    int radius = 10;
    for (auto _ : state) {
        std::unique_ptr<imaging::picture8> picture = planespec::preview_picture(*data, circle_of(n, radius));
        radius = radius % (n / 2) + 3;
        benchmark::DoNotOptimize(picture.get());
    }
    state.counters["updates/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_PreviewUpdateWhileDragging)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreviewPictureOnCallingThread)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
