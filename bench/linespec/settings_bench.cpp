// Settings files with many user equations: reading them through the profile service
// (read_settings), and a whole start of the program under the test driver, which
// also fills the equation box, and its end, which writes the file again. Both must
// grow linearly with the number of equations.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dialogs.h"
#include "linespec/resources.h"
#include "platform/test_driver.h"
#include "settings_file.h"

namespace {

class settings_folder {
public:
    explicit settings_folder(int equations)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "linespec-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        ::setenv("LUMIRA_WINDOWS_DIR", path_.c_str(), 1);
        std::ofstream out(path_ + "/linespec.ini", std::ios::binary);
        out << "[linespec]\r\nnumeq=" << equations + 10 << "\r\nini=-2*pi\r\nend=2*pi\r\nsamples=128\r\n\r\n"
            << "[equations]\r\n0=cos(x)\r\n";
        for (int i = 1; i <= equations; ++i) out << i << "=sin(" << i << "*x)+cos(x/" << i << ")\r\n";
    }
    ~settings_folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::string path_;
};

void BM_ReadSettings(benchmark::State& state)
{
    settings_folder folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const linespec::loaded_settings s = linespec::read_settings("linespec.ini", 128);
        benchmark::DoNotOptimize(s.user_equations.size());
    }
    state.SetComplexityN(state.range(0));
}

int run_linespec(HINSTANCE instance, HINSTANCE, LPSTR, int) { return linespec::run_program(instance); }

void BM_StartAndEndWithEquations(benchmark::State& state)
{
    settings_folder folder(static_cast<int>(state.range(0)));
    platform::testing::DriverOptions options;
    options.width = 640;
    options.height = 480;
    options.resources = &linespec::program_resources();
    for (auto _ : state) {
        platform::testing::Driver driver(options);
        driver.start(run_linespec);
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ReadSettings)->RangeMultiplier(4)->Range(1000, 16000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_StartAndEndWithEquations)->Arg(1000)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
