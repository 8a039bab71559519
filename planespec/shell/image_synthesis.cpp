// Rows that change no evaluator state may be computed in any order: each worker
// takes the next free row, runs the part of the program that depends only on the
// row once, then the rest per pixel. UY for row i is the i-fold sum computed once
// in order, UX along a row the same repeated sum as the ordered loop makes, so
// every pixel sees the very inputs it would see there.
#include "image_synthesis.h"

#include "lumira/expression_program.h"
#include "lumira/parallel.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace planespec {

namespace {

uint8_t grey_of(double v)
{
    if (v < 0) return 0;
    if (v > 255.0) return 255;
    return static_cast<uint8_t>(static_cast<int>(v));
}

// The axis values of pixels 0 .. count - 1, and in `after` the value the ordered
// loop leaves behind (one step past the last pixel).
std::vector<double> axis_values(synthesis_axis axis, int count, double& after)
{
    std::vector<double> values(static_cast<std::size_t>(count));
    double u = axis.from;
    for (double& v : values) {
        v = u;
        u += axis.step;
    }
    after = u;
    return values;
}

// `evaluate(v)` evaluates the equation at the inputs set in `state`.
template <typename Evaluate>
void synthesise_in_order(lumira::expression_state& state, Evaluate evaluate, imaging::picture8& image, synthesis_axis ux,
                         synthesis_axis uy, const std::function<void(int)>& row_done)
{
    lumira::host_inputs& in = state.inputs;
    in.UY = uy.from;
    for (int16_t i = 0; i < image.height; ++i) {
        in.Y = i;
        in.UX = ux.from;
        uint8_t* row = image.rows[i];
        for (int16_t j = 0; j < image.width; ++j) {
            in.X = j;
            double v = 0.0;
            evaluate(v);
            row[j] = grey_of(v);
            in.UX += ux.step;
        }
        in.UY += uy.step;
        row_done(i + 1);
    }
}

class row_workers {
public:
    row_workers(const lumira::expression_state& state, const lumira::expression_runner& runner,
                imaging::picture8& image, const std::vector<double>& ux, const std::vector<double>& uy)
        : state_(state), runner_(runner), image_(image), ux_(ux), uy_(uy)
    {
    }

    // Runs the rows on `threads` threads (this one reporting), or on this thread
    // alone when no other can be started.
    void run(unsigned threads, const std::function<void(int)>& row_done)
    {
        std::vector<std::thread> pool;
        if (threads > static_cast<unsigned>(image_.height)) threads = static_cast<unsigned>(image_.height);
        for (unsigned t = 0; t < threads && threads > 1; ++t) {
            try {
                pool.emplace_back([this] { work(runner_); });
            } catch (const std::system_error&) {
                break;
            }
        }
        if (pool.empty()) {
            work(runner_, &row_done);
            return;
        }
        report_until_done(row_done);
        for (std::thread& t : pool) t.join();
    }

private:
    const lumira::expression_state& state_;
    const lumira::expression_runner& runner_;
    imaging::picture8& image_;
    const std::vector<double>& ux_;
    const std::vector<double>& uy_;
    std::atomic<int> next_row_{0};
    std::mutex mutex_;
    std::condition_variable row_finished_;
    int finished_ = 0;

    void work(lumira::expression_runner runner, const std::function<void(int)>* row_done = nullptr)
    {
        lumira::host_inputs in = state_.inputs;
        for (int i = next_row_++; i < image_.height; i = next_row_++) {
            in.Y = i;
            in.UY = uy_[static_cast<std::size_t>(i)];
            runner.begin_outer(state_, in);
            uint8_t* row = image_.rows[i];
            for (int j = 0; j < image_.width; ++j)
                row[j] = grey_of(runner.evaluate_inner(j, ux_[static_cast<std::size_t>(j)], 0.0));
            if (row_done) {
                (*row_done)(i + 1);
                continue;
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ++finished_;
            }
            row_finished_.notify_one();
        }
    }

    void report_until_done(const std::function<void(int)>& row_done)
    {
        int reported = 0;
        while (reported < image_.height) {
            int finished = 0;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                row_finished_.wait(lock, [&] { return finished_ > reported; });
                finished = finished_;
            }
            while (reported < finished) row_done(++reported);
        }
    }
};

}  // namespace

unsigned synthesis_threads() { return static_cast<unsigned>(lumira::thread_count()); }

void synthesise_image(lumira::expression_state& state, const char* equation, imaging::picture8& image,
                      synthesis_axis ux, synthesis_axis uy, unsigned threads,
                      const std::function<void(int rows_done)>& row_done)
{
    std::optional<lumira::expression_runner> compiled;
    try {
        compiled.emplace(state.programs().runner_for(equation));
    } catch (const std::bad_alloc&) {
        // No memory to compile: the interpreter gives the same picture, row by row.
        synthesise_in_order(state, [&](double& v) { lumira::interpret_expression(state, equation, v); }, image, ux, uy,
                            row_done);
        return;
    }
    lumira::expression_runner& runner = *compiled;
    const auto in_order = [&] {
        synthesise_in_order(state, [&](double& v) { runner.evaluate(state, v); }, image, ux, uy, row_done);
    };
    const bool errors_told = state.error_listener() && runner.may_report_error();
    if (runner.changes_state() || errors_told) {
        in_order();
        return;
    }
    double ux_after = 0.0, uy_after = 0.0;
    std::vector<double> ux_values, uy_values;
    try {
        ux_values = axis_values(ux, image.width, ux_after);
        uy_values = axis_values(uy, image.height, uy_after);
    } catch (const std::bad_alloc&) {
        in_order();
        return;
    }
    row_workers(state, runner, image, ux_values, uy_values).run(threads, row_done);

    lumira::host_inputs& in = state.inputs;  // as the ordered loop leaves them
    in.X = image.width - 1;
    in.Y = image.height - 1;
    in.UX = ux_after;
    in.UY = uy_after;
}

}  // namespace planespec
