// fft_complex at 1024 points against FFTW's 1-D single-precision complex transform
// of the same sign (FFTW_BACKWARD is the positive exponent), both in place. Each
// iteration first restores the input so that values stay finite; the summary
// prints our rate over FFTW's, and our time over FFTW's.
#include "linespec/fft_complex.h"

#include <benchmark/benchmark.h>

#include "rate_reporter.h"
#include <fftw3.h>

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

void ours(benchmark::State& bench)
{
    const std::vector<float> values = input();
    linespec::sample_array series;
    for (int k = 0; k < n; ++k) linespec::append_sample(series, values[2 * k], values[2 * k + 1]);
    for (auto _ : bench) {
        std::memcpy(series.items, values.data(), values.size() * sizeof(float));
        linespec::fft_complex(series, n, +1);
        benchmark::DoNotOptimize(series.items[2]);
        benchmark::ClobberMemory();
    }
    bench.SetItemsProcessed(bench.iterations());
}

void fftw(benchmark::State& bench)
{
    const std::vector<float> values = input();
    auto* data = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
    fftwf_plan plan = fftwf_plan_dft_1d(n, data, data, FFTW_BACKWARD, FFTW_MEASURE);
    for (auto _ : bench) {
        std::memcpy(data, values.data(), values.size() * sizeof(float));
        fftwf_execute(plan);
        benchmark::DoNotOptimize(data[1][0]);
        benchmark::ClobberMemory();
    }
    bench.SetItemsProcessed(bench.iterations());
    fftwf_destroy_plan(plan);
    fftwf_free(data);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("fft_complex/1024", ours);
    benchmark::RegisterBenchmark("fftwf/1024", fftw);
    benchmark::Initialize(&argc, argv);
    lumira::bench::rate_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto a = reporter.rates.find("fft_complex/1024");
    auto b = reporter.rates.find("fftwf/1024");
    if (a != reporter.rates.end() && b != reporter.rates.end())
        std::printf("\ntransforms/s: fft_complex %.3g, fftwf %.3g, ratio %.3f (time ours/FFTW %.2f)\n", a->second,
                    b->second, a->second / b->second, b->second / a->second);
    benchmark::Shutdown();
    return 0;
}
