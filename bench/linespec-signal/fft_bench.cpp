// fft_complex at 1024 points against FFTW's 1-D single-precision complex transform
// of the same sign (FFTW_BACKWARD is the positive exponent), both in place. Each
// iteration first restores the input so that values stay finite; the summary
// prints our rate over FFTW's, and our time over FFTW's measured in pairs.
#include "linespec/fft_complex.h"

#include <benchmark/benchmark.h>

#include "rate_reporter.h"
#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int n = 1024;

std::vector<float> input()
{
    std::vector<float> values(2 * n);
    for (int k = 0; k < n; ++k) {
        values[2 * k] = static_cast<float>(std::cos(0.37 * k) + 0.25 * std::sin(3.1 * k));
        values[2 * k + 1] = 0.0f;
    }
    return values;
}

// One side of the comparison: its data, and one restore-and-transform.
struct our_side {
    std::vector<float> values = input();
    linespec::sample_array series;
    our_side()
    {
        for (int k = 0; k < n; ++k) linespec::append_sample(series, values[2 * k], values[2 * k + 1]);
    }
    void run()
    {
        std::memcpy(series.items, values.data(), values.size() * sizeof(float));
        linespec::fft_complex(series, n, +1);
        benchmark::DoNotOptimize(series.items[2]);
        benchmark::ClobberMemory();
    }
};

struct fftw_side {
    std::vector<float> values = input();
    fftwf_complex* data = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
    fftwf_plan plan = fftwf_plan_dft_1d(n, data, data, FFTW_BACKWARD, FFTW_MEASURE);
    ~fftw_side()
    {
        fftwf_destroy_plan(plan);
        fftwf_free(data);
    }
    void run()
    {
        std::memcpy(data, values.data(), values.size() * sizeof(float));
        fftwf_execute(plan);
        benchmark::DoNotOptimize(data[1][0]);
        benchmark::ClobberMemory();
    }
};

template <typename Side>
void timed(benchmark::State& bench)
{
    Side side;
    for (auto _ : bench) side.run();
    bench.SetItemsProcessed(bench.iterations());
}

// Our time over FFTW's measured in pairs: a short burst of each side, one right
// after the other, many times; the median of the per-pair ratios. Load that comes
// and goes on a shared machine falls on both sides of a pair alike.
double paired_time_ratio()
{
    using clock = std::chrono::steady_clock;
    constexpr int rounds = 301, burst = 64;
    our_side mine;
    fftw_side theirs;
    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        const auto t0 = clock::now();
        for (int i = 0; i < burst; ++i) mine.run();
        const auto t1 = clock::now();
        for (int i = 0; i < burst; ++i) theirs.run();
        const auto t2 = clock::now();
        ratios.push_back(std::chrono::duration<double>(t1 - t0).count() / std::chrono::duration<double>(t2 - t1).count());
    }
    std::nth_element(ratios.begin(), ratios.begin() + rounds / 2, ratios.end());
    return ratios[rounds / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("fft_complex/1024", timed<our_side>);
    benchmark::RegisterBenchmark("fftwf/1024", timed<fftw_side>);
    benchmark::Initialize(&argc, argv);
    lumira::bench::rate_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto a = reporter.rates.find("fft_complex/1024");
    auto b = reporter.rates.find("fftwf/1024");
    if (a != reporter.rates.end() && b != reporter.rates.end())
        std::printf("\ntransforms/s: fft_complex %.3g, fftwf %.3g, ratio %.3f\n", a->second, b->second,
                    a->second / b->second);
    std::printf("paired runs: time ours/FFTW %.2f (median of the pairs)\n", paired_time_ratio());
    benchmark::Shutdown();
    return 0;
}
