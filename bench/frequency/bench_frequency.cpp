// The 2-D transform (forward and back, with the centring flips) against FFTW's
// single-precision 2-D complex transform, planned with FFTW_ESTIMATE and
// FFTW_MEASURE on one thread and with FFTW_MEASURE on as many threads as ours, at
// the same sizes in the same run; then the other whole-array operations at
// 4096 x 4096 in elements per second, on one thread and on all. Ends with a table
// of ratios, and our one-thread round trips over FFTW_MEASURE's measured in pairs.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "frequency/fft_passes.h"
#include "frequency/fftdata2D.h"
#include "imaging/picture.h"
#include "lumira/parallel.h"

namespace {

constexpr int sizes[][2] = {{256, 256}, {1024, 1024}, {4096, 4096}, {4096, 8192}};

void fill(frequency::fftdata2D& data)
{
    std::mt19937 gen(1);
    std::uniform_real_distribution<float> value(0.0f, 255.0f);
    for (int y = 0; y < data.height; ++y)
        for (int x = 0; x < data.width; ++x) data.rows[y][x] = {value(gen), 0.0f};
}

std::unique_ptr<frequency::fftdata2D> make(int w, int h, int16_t domain)
{
    auto data = std::make_unique<frequency::fftdata2D>();
    if (!data->allocate(static_cast<int16_t>(w), static_cast<int16_t>(h))) return nullptr;
    data->domain = domain;
    data->imagewidth = static_cast<int16_t>(w);
    data->imageheight = static_cast<int16_t>(h);
    fill(*data);
    return data;
}

// A round trip multiplies by W x H, a power of two: dividing it out again is exact
// and keeps later rounds away from overflow.
void rescale(frequency::fftdata2D& data)
{
    const float inverse = 1.0f / (static_cast<float>(data.width) * static_cast<float>(data.height));
    for (int y = 0; y < data.height; ++y)
        for (int x = 0; x < data.width; ++x) {
            data.rows[y][x].re *= inverse;
            data.rows[y][x].im *= inverse;
        }
}

void set_elements(benchmark::State& state, long per_iteration)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * per_iteration);
}

// Runs a benchmark body on one thread (range 2 is 1) or on all the pool's.
class thread_limit {
public:
    explicit thread_limit(const benchmark::State& state)
        : previous(lumira::limit_threads(state.range(2) == 1 ? 1 : 0))
    {
    }
    ~thread_limit() { lumira::limit_threads(previous); }

private:
    int previous;
};

void transform_ours(benchmark::State& state)
{
    const thread_limit threads(state);
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto data = make(w, h, frequency::SPACE_DOMAIN);
    for (auto _ : state) {
        data->transform();
        data->transform();
        state.PauseTiming();
        rescale(*data);
        state.ResumeTiming();
    }
    set_elements(state, static_cast<long>(w) * h);
}

void transform_reference(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto data = make(w, h, frequency::SPACE_DOMAIN);
    for (auto _ : state) {
        // The same work as transform(): flips around the two straightforward passes.
        frequency::fft_passes_reference(data->rows, w, h, 1);
        data->flip();
        data->flip();
        frequency::fft_passes_reference(data->rows, w, h, -1);
        state.PauseTiming();
        rescale(*data);
        state.ResumeTiming();
    }
    set_elements(state, static_cast<long>(w) * h);
}

void transform_fftw(benchmark::State& state, unsigned flags)
{
    fftwf_plan_with_nthreads(state.range(2) == 1 ? 1 : lumira::thread_count());
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    auto* a = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
    fftwf_set_timelimit(10.0);
    fftwf_plan forward = fftwf_plan_dft_2d(h, w, a, a, FFTW_FORWARD, flags);
    fftwf_plan backward = fftwf_plan_dft_2d(h, w, a, a, FFTW_BACKWARD, flags);
    std::mt19937 gen(1);
    std::uniform_real_distribution<float> value(0.0f, 255.0f);
    for (std::size_t i = 0; i < n; ++i) {
        a[i][0] = value(gen);
        a[i][1] = 0.0f;
    }
    const float inverse = 1.0f / static_cast<float>(n);
    for (auto _ : state) {
        fftwf_execute(forward);
        fftwf_execute(backward);
        state.PauseTiming();
        for (std::size_t i = 0; i < n; ++i) {
            a[i][0] *= inverse;
            a[i][1] *= inverse;
        }
        state.ResumeTiming();
    }
    fftwf_destroy_plan(forward);
    fftwf_destroy_plan(backward);
    fftwf_free(a);
    set_elements(state, static_cast<long>(n));
}

void transform_fftw_estimate(benchmark::State& state) { transform_fftw(state, FFTW_ESTIMATE); }
void transform_fftw_measure(benchmark::State& state) { transform_fftw(state, FFTW_MEASURE); }

constexpr int big = 4096;

void fromimage_4096(benchmark::State& state)
{
    const thread_limit threads(state);
    imaging::picture8 image;
    image.create(big, big, 8, 256);
    for (int y = 0; y < big; ++y)
        for (int x = 0; x < big; ++x) image.rows[y][x] = static_cast<uint8_t>(x ^ y);
    for (auto _ : state) benchmark::DoNotOptimize(frequency::fromimage(image));
    set_elements(state, static_cast<long>(big) * big);
}

void toimage_4096(benchmark::State& state)
{
    const thread_limit threads(state);
    auto data = make(big, big, frequency::FOURIER_DOMAIN);
    data->findmax();
    for (auto _ : state) benchmark::DoNotOptimize(frequency::toimage(*data));
    set_elements(state, static_cast<long>(big) * big);
}

void circlefilter_4096(benchmark::State& state)
{
    const thread_limit threads(state);
    auto data = make(big, big, frequency::FOURIER_DOMAIN);
    for (auto _ : state) data->circlefilter(big / 2 - 1, big / 2 - 1, 0, 1000, 1.0f, frequency::FILTER_MIRROR);
    set_elements(state, static_cast<long>(big) * big);
}

void valuefilter_4096(benchmark::State& state)
{
    const thread_limit threads(state);
    auto data = make(big, big, frequency::FOURIER_DOMAIN);
    for (auto _ : state) data->valuefilter(0.5);
    set_elements(state, static_cast<long>(big) * big);
}

// The last argument of every benchmark is its thread count: 1, or 0 for all.
void register_all()
{
    for (int threads : {1, 0})
        for (const auto& s : sizes) {
            const int w = s[0], h = s[1];
            const long elements = static_cast<long>(w) * h;
            auto limit = [&](benchmark::internal::Benchmark* b) {
                b->Args({w, h, threads})->Unit(benchmark::kMillisecond)->UseRealTime();
                // The large sizes: one round trip a run, five runs each, ours and
                // FFTW's interleaved, so that a busy moment of the machine falls on
                // one run of one side, not on all of them.
                if (elements >= 4096L * 4096) b->Iterations(1)->Repetitions(5);
            };
            limit(benchmark::RegisterBenchmark("transform/ours", transform_ours));
            if (threads == 1) limit(benchmark::RegisterBenchmark("transform/fftw_estimate", transform_fftw_estimate));
            limit(benchmark::RegisterBenchmark("transform/fftw_measure", transform_fftw_measure));
        }
    benchmark::RegisterBenchmark("transform/reference", transform_reference)
        ->Args({1024, 1024, 1})
        ->Unit(benchmark::kMillisecond);
    for (int threads : {1, 0}) {
        auto whole_array = [&](const char* name, void (*body)(benchmark::State&), int iterations) {
            benchmark::RegisterBenchmark(name, body)
                ->Args({big, big, threads})
                ->Iterations(iterations)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        };
        whole_array("fromimage", fromimage_4096, 5);
        whole_array("toimage", toimage_4096, 3);
        whole_array("circlefilter", circlefilter_4096, 3);
        whole_array("valuefilter", valuefilter_4096, 3);
    }
}

// Prints as usual and keeps the transform times for the table of ratios.
class ratio_reporter : public benchmark::ConsoleReporter {
public:
    ratio_reporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) {
                std::string name = run.benchmark_name();
                name = name.substr(0, name.find("/iterations:"));
                name = name.substr(0, name.find("/real_time"));
                samples[name].push_back(run.GetAdjustedRealTime());
            }
    }
    void print_ratios() const
    {
        std::printf("\nround trip (forward + back), one thread, ms   ours   estimate    measure   ours/est  ours/meas\n");
        for (const auto& s : sizes) {
            const std::string suffix = "/" + std::to_string(s[0]) + "/" + std::to_string(s[1]) + "/1";
            const double ours = time_of("transform/ours" + suffix);
            const double est = time_of("transform/fftw_estimate" + suffix);
            const double meas = time_of("transform/fftw_measure" + suffix);
            if (ours > 0 && est > 0 && meas > 0)
                std::printf("%5d x %-5d %36.1f %10.1f %10.1f %10.2f %10.2f\n", s[0], s[1], ours, est, meas,
                            ours / est, ours / meas);
        }
        std::printf("\nround trip, %2d threads, ms                  ours    measure  ours/meas  speed vs FFTW\n",
                    lumira::thread_count());
        for (const auto& s : sizes) {
            const std::string suffix = "/" + std::to_string(s[0]) + "/" + std::to_string(s[1]) + "/0";
            const double ours = time_of("transform/ours" + suffix);
            const double meas = time_of("transform/fftw_measure" + suffix);
            if (ours > 0 && meas > 0)
                std::printf("%5d x %-5d %34.1f %10.1f %10.2f %14.2f\n", s[0], s[1], ours, meas, ours / meas,
                            meas / ours);
        }
        std::printf("\n4096 x 4096, ms              one thread   %2d threads   speed-up\n", lumira::thread_count());
        for (const char* name : {"fromimage", "toimage", "circlefilter", "valuefilter"}) {
            const std::string prefix = std::string(name) + "/4096/4096/";
            const double one = time_of(prefix + "1"), all = time_of(prefix + "0");
            if (one > 0 && all > 0) std::printf("%-14s %23.1f %12.1f %10.2f\n", name, one, all, one / all);
        }
    }

private:
    // The median of a benchmark's runs.
    double time_of(const std::string& name) const
    {
        const auto it = samples.find(name);
        if (it == samples.end() || it->second.empty()) return 0.0;
        std::vector<double> runs = it->second;
        std::sort(runs.begin(), runs.end());
        const std::size_t n = runs.size();
        return n % 2 ? runs[n / 2] : (runs[n / 2 - 1] + runs[n / 2]) / 2;
    }
    std::map<std::string, std::vector<double>> samples;
};

// Our round trip over FFTW_MEASURE's on one thread, measured in pairs: one round
// trip of each side right after the other, which goes first changing from pair to
// pair, many times; the median of the per-pair ratios. A slow spell of the shared
// machine lasting seconds then falls on both sides of a pair alike, where the
// medians of separate runs can catch it on one side only.
double paired_round_trips(int w, int h, int pairs)
{
    using clock = std::chrono::steady_clock;
    const int previous = lumira::limit_threads(1);
    fftwf_plan_with_nthreads(1);
    auto data = make(w, h, frequency::SPACE_DOMAIN);
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    auto* a = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
    fftwf_plan forward = fftwf_plan_dft_2d(h, w, a, a, FFTW_FORWARD, FFTW_MEASURE);
    fftwf_plan backward = fftwf_plan_dft_2d(h, w, a, a, FFTW_BACKWARD, FFTW_MEASURE);
    for (std::size_t i = 0; i < n; ++i) {
        a[i][0] = data->rows[i / static_cast<std::size_t>(w)][i % static_cast<std::size_t>(w)].re;
        a[i][1] = 0.0f;
    }
    const float inverse = 1.0f / static_cast<float>(n);
    auto ours = [&] {
        const auto t0 = clock::now();
        data->transform();
        data->transform();
        const auto t1 = clock::now();
        rescale(*data);
        return std::chrono::duration<double>(t1 - t0).count();
    };
    auto theirs = [&] {
        const auto t0 = clock::now();
        fftwf_execute(forward);
        fftwf_execute(backward);
        const auto t1 = clock::now();
        for (std::size_t i = 0; i < n; ++i) {
            a[i][0] *= inverse;
            a[i][1] *= inverse;
        }
        return std::chrono::duration<double>(t1 - t0).count();
    };
    std::vector<double> ratios;
    for (int p = 0; p < pairs; ++p) {
        double mine = 0.0, other = 0.0;
        if (p % 2 == 0) {
            mine = ours();
            other = theirs();
        } else {
            other = theirs();
            mine = ours();
        }
        ratios.push_back(mine / other);
    }
    fftwf_destroy_plan(forward);
    fftwf_destroy_plan(backward);
    fftwf_free(a);
    lumira::limit_threads(previous);
    std::nth_element(ratios.begin(), ratios.begin() + pairs / 2, ratios.end());
    return ratios[static_cast<std::size_t>(pairs / 2)];
}

void print_paired_round_trips()
{
    std::printf("\npaired round trips, one thread      ours/meas\n");
    for (const auto& s : sizes) {
        if (static_cast<long>(s[0]) * s[1] < 4096L * 4096) continue;
        const int pairs = static_cast<long>(s[0]) * s[1] > 4096L * 4096 ? 11 : 15;
        std::printf("%5d x %-5d %25.2f   (median of %d pairs)\n", s[0], s[1], paired_round_trips(s[0], s[1], pairs),
                    pairs);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    fftwf_init_threads();
    register_all();
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    // A run of chosen benchmarks is for looking at those; the pairs belong to a whole run.
    const bool chosen = std::any_of(argv + 1, argv + argc, [](const char* a) {
        return std::string(a).rfind("--benchmark_filter", 0) == 0;
    });
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    if (!chosen) print_paired_round_trips();
    benchmark::Shutdown();
    return 0;
}
