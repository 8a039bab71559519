// Reading a 4096 x 4096 8-bit BMP file with loadbmp, against plain fread of the
// same bytes in the same row-sized pieces into one buffer of the image's size
// (allocated once): how close the reader, which must allocate every row, comes
// to the cost of the I/O alone. The file is written at start-up into a temporary
// folder (and so is served from the page cache).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "imaging/picture.h"

namespace {

constexpr int16_t side = 4096;
std::string bmp_path;
std::uintmax_t bmp_bytes = 0;

bool write_test_file(const std::string& folder)
{
    imaging::picture8 image;
    if (!image.create(side, side, 8, 256)) return false;
    imaging::setgraypalette(image);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) image.rows[y][x] = static_cast<uint8_t>(x ^ y);
    bmp_path = folder + "/bench-4096.bmp";
    if (!image.savebmp(bmp_path.c_str())) return false;
    bmp_bytes = std::filesystem::file_size(bmp_path);
    return true;
}

void BM_loadbmp(benchmark::State& state)
{
    for (auto _ : state) {
        imaging::picture8 image;
        if (!image.loadbmp(bmp_path.c_str())) {
            state.SkipWithError("loadbmp failed");
            break;
        }
        benchmark::DoNotOptimize(image.rows[side / 2][side / 2]);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bmp_bytes));
}
BENCHMARK(BM_loadbmp)->Unit(benchmark::kMillisecond);

void BM_fread_same_bytes(benchmark::State& state)
{
    std::vector<uint8_t> header(1078), image(static_cast<std::size_t>(side) * side);
    for (auto _ : state) {
        std::FILE* f = std::fopen(bmp_path.c_str(), "rb");
        if (!f || std::fread(header.data(), 1, header.size(), f) != header.size()) {
            state.SkipWithError("fread failed");
            if (f) std::fclose(f);
            break;
        }
        for (int y = 0; y < side; ++y) {
            uint8_t* row = image.data() + static_cast<std::size_t>(y) * side;
            if (std::fread(row, 1, side, f) != side) break;
            benchmark::DoNotOptimize(row);
        }
        std::fclose(f);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bmp_bytes));
}
BENCHMARK(BM_fread_same_bytes)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each benchmark's rate (the mean when repeated) for
// the ratio at the end.
class rate_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto rate = run.counters.find("bytes_per_second");
            if (rate == run.counters.end()) continue;
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean") {
                rates[name] = rate->second.value;
                from_mean[name] = true;
            } else if (run.run_type == Run::RT_Iteration && !from_mean[name]) {
                rates[name] = rate->second.value;
            }
        }
    }
    std::map<std::string, double> rates;

private:
    std::map<std::string, bool> from_mean;
};

}  // namespace

int main(int argc, char** argv)
{
    std::string folder = (std::filesystem::temp_directory_path() / "bench-imaging-XXXXXX").string();
    if (!mkdtemp(folder.data()) || !write_test_file(folder)) {
        std::fprintf(stderr, "could not write the test file\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    rate_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);

    const auto load = reporter.rates.find("BM_loadbmp");
    const auto raw = reporter.rates.find("BM_fread_same_bytes");
    if (load != reporter.rates.end() && raw != reporter.rates.end() && raw->second > 0) {
        std::printf("loadbmp %.1f MB/s, fread %.1f MB/s: loadbmp runs at %.2f of the I/O limit\n",
                    load->second / 1e6, raw->second / 1e6, load->second / raw->second);
    }
    return 0;
}
