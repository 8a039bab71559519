// Build Image's pixel loop at the largest size the dialog takes, 10240 x 10240,
// with the default equation and ranges: on every hardware thread and on one. The
// ordered loop of the reference interpreter, as the dialog ran it before equations
// were compiled, is timed on 1024 x 1024 beside them; the summary prints the time
// of each for the full size (the interpreter's scaled by the pixel count).
#include "image_synthesis.h"

#include "lumira/expression.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <thread>

namespace {

constexpr double pi = 3.141592653589793;
constexpr const char* default_equation = "(cos(ux)*cos(uy)+1)*120";
// Fits int16_t, whose maximum is 32767, but the pixel count of 104,857,600 does not; the products
// below are formed in wider types.
constexpr int16_t full_size = 10240;
constexpr int16_t interpreted_size = 1024;

// Written by seconds_reporter and printed by main. A benchmark that was filtered out or reported
// no rate leaves its value at 0.
double seconds_all_cores = 0, seconds_one_core = 0, seconds_interpreted = 0;

// The picture, the state and the axes are set up once, outside the timed loop, so an iteration
// times the synthesis alone and overwrites the same image.
void build(benchmark::State& bench, unsigned threads)
{
    imaging::picture8 image;
    if (!image.create(full_size, full_size, 8, 256)) {
        bench.SkipWithError("no memory for the picture");
        return;
    }
    lumira::expression_state state;
    state.inputs.SX = full_size;
    state.inputs.SY = full_size;
    // The range 0 to 4*pi is divided by the pixel count, giving a step of about 0.00123; x and y
    // share it because the picture is square.
    const planespec::synthesis_axis axis{0.0, (4 * pi - 0.0) / full_size};
    for (auto _ : bench) planespec::synthesise_image(state, default_equation, image, axis, axis, threads, [](int) {});
    benchmark::DoNotOptimize(image.rows[full_size / 2][full_size / 3]);
    bench.counters["threads"] = threads;
    // Items are pixels. iterations() is 64-bit and comes first, so the whole product is computed
    // in 64 bits.
    bench.SetItemsProcessed(bench.iterations() * full_size * full_size);
}

void all_cores(benchmark::State& bench) { build(bench, planespec::synthesis_threads()); }
void one_core(benchmark::State& bench) { build(bench, 1); }

// Covers the same 0 to 4*pi range on a coarser grid. UX and UY advance by repeated addition, so UX
// must restart at 0 on each row and UY on each pass.
void interpreted(benchmark::State& bench)
{
    lumira::expression_state state;
    lumira::host_inputs& in = state.inputs;
    in.SX = in.SY = interpreted_size;
    const double step = 4 * pi / interpreted_size;
    unsigned sum = 0;
    for (auto _ : bench) {
        in.UY = 0;
        for (int16_t i = 0; i < interpreted_size; ++i) {
            in.Y = i;
            in.UX = 0;
            for (int16_t j = 0; j < interpreted_size; ++j) {
                in.X = j;
                double v = 0.0;
                lumira::interpret_expression(state, default_equation, v);
                // The equation yields values from 0 to 240, so the cast is in range; the sum gives
                // every result a use and keeps the calls from being optimised away.
                sum += static_cast<unsigned>(v);
                in.UX += step;
            }
            in.UY += step;
        }
    }
    benchmark::DoNotOptimize(sum);
    bench.SetItemsProcessed(bench.iterations() * interpreted_size * interpreted_size);
}

class seconds_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The library derives this counter from SetItemsProcessed. A run without it, such as
            // one skipped with an error, is passed over, as is a rate that cannot be divided by.
            auto it = run.counters.find("items_per_second");
            if (it == run.counters.end() || it->second <= 0) continue;
            // Converts pixels per second into seconds for the full size. The interpreter's picture
            // has 1/100 of the pixels, so a pass of 1 s there becomes 100 s here.
            const double seconds = static_cast<double>(full_size) * full_size / it->second;
            const std::string name = run.benchmark_name();
            // Matched by prefix, because the library appends parts such as
            // "/iterations:1/real_time" to the registered name.
            if (name.rfind("build_image/all_cores", 0) == 0) seconds_all_cores = seconds;
            if (name.rfind("build_image/one_core", 0) == 0) seconds_one_core = seconds;
            if (name.rfind("build_image/interpreted", 0) == 0) seconds_interpreted = seconds;
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    // Wall-clock time is needed here: the CPU time of the calling thread would not show what the
    // other threads spend.
    benchmark::RegisterBenchmark("build_image/all_cores/10240x10240", all_cores)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("build_image/one_core/10240x10240", one_core)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
    benchmark::RegisterBenchmark("build_image/interpreted/1024x1024", interpreted)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    seconds_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nBuild Image 10240 x 10240, default equation (%u hardware threads):\n",
                std::thread::hardware_concurrency());
    std::printf("  all cores          %8.3f s\n", seconds_all_cores);
    std::printf("  one core           %8.3f s\n", seconds_one_core);
    std::printf("  interpreted, ordered (scaled from 1024 x 1024)  %8.3f s\n", seconds_interpreted);
    benchmark::Shutdown();
    return 0;
}
