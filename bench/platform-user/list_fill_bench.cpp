// Filling a list box with many entries, as a program fills its equation list: at the
// end, at the front, and into a sorted list in the order that lands every entry
// first. Each fill should cost about the same per entry whatever the count.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/test_driver.h"
#include "platform/windows.h"

namespace {

enum class fill { append, front, sorted_descending };

void run(benchmark::State& state, fill how)
{
    platform::testing::Driver driver;
    HWND list = 0;
    const DWORD sorted = how == fill::sorted_descending ? LBS_SORT : 0;
    driver.start([&list, sorted](HINSTANCE instance, HINSTANCE, LPSTR, int) {
        list = CreateWindow("listbox", "", WS_POPUP | WS_VISIBLE | WS_BORDER | WS_VSCROLL | sorted, 10, 10, 200, 300, 0,
                            0, instance, nullptr);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
        return 0;
    });
    const int count = static_cast<int>(state.range(0));
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "sin(%05d*x)", how == fill::sorted_descending ? count - i : i);
        texts.emplace_back(text);
    }
    for (auto _ : state) {
        driver.call([&] {
            for (const std::string& t : texts) {
                const LPARAM text = reinterpret_cast<LPARAM>(t.c_str());
                if (how == fill::front)
                    SendMessage(list, LB_INSERTSTRING, 0, text);
                else
                    SendMessage(list, LB_ADDSTRING, 0, text);
            }
        });
        state.PauseTiming();
        driver.call([&] { SendMessage(list, LB_RESETCONTENT, 0, 0); });
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

void BM_ListAppend(benchmark::State& s) { run(s, fill::append); }
void BM_ListInsertAtFront(benchmark::State& s) { run(s, fill::front); }
void BM_ListSortedDescending(benchmark::State& s) { run(s, fill::sorted_descending); }

BENCHMARK(BM_ListAppend)->RangeMultiplier(4)->Range(1000, 16000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();
BENCHMARK(BM_ListInsertAtFront)->RangeMultiplier(4)->Range(1000, 16000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();
BENCHMARK(BM_ListSortedDescending)->RangeMultiplier(4)->Range(1000, 16000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();

}  // namespace

BENCHMARK_MAIN();
