// Evaluations per second of the equations the two programs ship, each timed with
// our compiled form (compiled once, as the programs' loops run it), with our
// reference interpreter (which rescans the text on every call) and with muparser
// (which compiles once to bytecode), in the same run. Each iteration evaluates a
// sweep of 256 points; the summary prints our rates over muparser's for every
// equation, from the medians of the timed runs and from paired sweeps.
#include "lumira/expression.h"
#include "lumira/expression_program.h"

#include <benchmark/benchmark.h>

#include "rate_reporter.h"
#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct equation {
    const char* ours;
    const char* muparser;  // the same formula in muparser's syntax
};

// The image program's default equation, then the 1-D program's built-in samples.
const equation equations[] = {
    {"(cos(ux)*cos(uy)+1)*120", "(cos(ux)*cos(uy)+1)*120"},
    {"cos(x)", "cos(x)"},
    {"cos(x)+cos(2*x)", "cos(x)+cos(2*x)"},
    {"cos(x)+cos(2*x)+cos(4*x)", "cos(x)+cos(2*x)+cos(4*x)"},
    {"rnd(2)-1", "rnd(2)-1"},
    {"abs(x)<1 ? 1 : 0", "abs(x)<1 ? 1 : 0"},
    {"sin(x*x)", "sin(x*x)"},
    {"sin(x)+cos(x)", "sin(x)+cos(x)"},
    {"x-(x%1)", "x-(x%1)"},
    {"x", "x"},
};

constexpr int points = 256;

double point(int i) { return -6.283185307179586 + i * (12.566370614359172 / points); }

// muparser's side of RND and "%": the same generator and fmod.
std::uint32_t muparser_seed = 1;
double muparser_rnd(double v)
{
    muparser_seed = muparser_seed * 22695477u + 1u;
    return v * ((muparser_seed >> 16) & 0x7FFFu) / 32767;
}
double muparser_fmod(double a, double b) { return b == 0.0 ? 0.0 : std::fmod(a, b); }

struct muparser_equation {
    mu::Parser parser;
    double x = 0, ux = 0, uy = 0;

    explicit muparser_equation(const char* text)
    {
        parser.DefineVar("x", &x);
        parser.DefineVar("ux", &ux);
        parser.DefineVar("uy", &uy);
        parser.DefineFun("rnd", muparser_rnd, false);
        parser.DefineOprt("%", muparser_fmod, mu::prMUL_DIV);
        parser.SetExpr(text);
    }
    double at(int i)
    {
        x = ux = point(i);
        uy = 0.5 * x;
        return parser.Eval();
    }
};

void set_point(lumira::expression_state& state, int i)
{
    state.inputs.X = state.inputs.UX = point(i);
    state.inputs.UY = 0.5 * state.inputs.X;
}

double ours_at(lumira::expression_state& state, lumira::expression_runner& runner, int i)
{
    set_point(state, i);
    double result = 0.0;
    runner.evaluate(state, result);
    return result;
}

double interpreted_at(lumira::expression_state& state, const char* text, int i)
{
    set_point(state, i);
    double result = 0.0;
    lumira::interpret_expression(state, text, result);
    return result;
}

void ours(benchmark::State& bench, const equation* e)
{
    lumira::expression_state state;
    lumira::expression_runner runner(lumira::compile_expression(e->ours));
    for (auto _ : bench)
        for (int i = 0; i < points; ++i) benchmark::DoNotOptimize(ours_at(state, runner, i));
    bench.SetItemsProcessed(bench.iterations() * points);
}

void interpreted(benchmark::State& bench, const equation* e)
{
    lumira::expression_state state;
    for (auto _ : bench)
        for (int i = 0; i < points; ++i) benchmark::DoNotOptimize(interpreted_at(state, e->ours, i));
    bench.SetItemsProcessed(bench.iterations() * points);
}

void theirs(benchmark::State& bench, const equation* e)
{
    muparser_equation m(e->muparser);
    for (auto _ : bench)
        for (int i = 0; i < points; ++i) benchmark::DoNotOptimize(m.at(i));
    bench.SetItemsProcessed(bench.iterations() * points);
}

// Both sides must compute the same values before their speeds mean anything.
bool same_values()
{
    bool same = true;
    lumira::expression_state state;
    muparser_seed = 1;
    for (const equation& e : equations) {
        muparser_equation m(e.muparser);
        lumira::expression_runner runner(lumira::compile_expression(e.ours));
        for (int i = 0; i < points; ++i) {
            double a = ours_at(state, runner, i);
            double b = m.at(i);
            if (std::fabs(a - b) > 1e-12 * (1 + std::fabs(a))) {
                std::fprintf(stderr, "differs: %s at x = %.17g: %.17g against %.17g\n", e.ours, point(i), a, b);
                same = false;
                break;
            }
        }
    }
    return same;
}

// Our rate over muparser's measured in pairs: short sweeps of each side, one right
// after the other, many times; the median of the per-pair ratios. Load that comes
// and goes on a shared machine falls on both sides of a pair alike.
double paired_ratio(const equation& e)
{
    using clock = std::chrono::steady_clock;
    constexpr int rounds = 301, sweeps = 8;
    lumira::expression_state state;
    lumira::expression_runner runner(lumira::compile_expression(e.ours));
    muparser_equation m(e.muparser);
    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        const auto t0 = clock::now();
        for (int s = 0; s < sweeps; ++s)
            for (int i = 0; i < points; ++i) benchmark::DoNotOptimize(ours_at(state, runner, i));
        const auto t1 = clock::now();
        for (int s = 0; s < sweeps; ++s)
            for (int i = 0; i < points; ++i) benchmark::DoNotOptimize(m.at(i));
        const auto t2 = clock::now();
        ratios.push_back(std::chrono::duration<double>(t2 - t1).count() / std::chrono::duration<double>(t1 - t0).count());
    }
    std::nth_element(ratios.begin(), ratios.begin() + rounds / 2, ratios.end());
    return ratios[rounds / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (!same_values()) return 1;
    // The machine is shared: each side runs several times, interleaved with the
    // others, and the ratios use the medians.
    for (const equation& e : equations) {
        benchmark::RegisterBenchmark((std::string("lumira/") + e.ours).c_str(), ours, &e)->Repetitions(5)->ReportAggregatesOnly();
        benchmark::RegisterBenchmark((std::string("interpreter/") + e.ours).c_str(), interpreted, &e)->Repetitions(5)->ReportAggregatesOnly();
        benchmark::RegisterBenchmark((std::string("muparser/") + e.ours).c_str(), theirs, &e)->Repetitions(5)->ReportAggregatesOnly();
    }
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    lumira::bench::rate_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-28s %14s %15s %9s %14s %18s\n", "equation", "lumira eval/s", "muparser eval/s", "ratio",
                "paired ratio", "interpreter ratio");
    for (const equation& e : equations) {
        auto ours_rate = reporter.rates.find(std::string("lumira/") + e.ours + "/repeats:5_median");
        auto interpreter_rate = reporter.rates.find(std::string("interpreter/") + e.ours + "/repeats:5_median");
        auto their_rate = reporter.rates.find(std::string("muparser/") + e.ours + "/repeats:5_median");
        if (ours_rate == reporter.rates.end() || their_rate == reporter.rates.end()) continue;
        const double interpreter_ratio =
            interpreter_rate == reporter.rates.end() ? 0.0 : interpreter_rate->second / their_rate->second;
        std::printf("%-28s %14.3g %15.3g %9.2f %14.2f %18.2f\n", e.ours, ours_rate->second, their_rate->second,
                    ours_rate->second / their_rate->second, paired_ratio(e), interpreter_ratio);
    }
    benchmark::Shutdown();
    return 0;
}
