// The worker pool: every item of a job is run exactly once whatever the split, a
// job inside a job runs on its caller, and the pool's size follows LUMIRA_THREADS.
#include "lumira/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// Each job gets a lambda that takes a half-open range and records its work in atomics or under a
// mutex, as ranges may run on several threads at once. The results are read straight after
// parallel_for, so the tests rely on it returning only when the whole job is done. A thread limit
// outlives the call that sets it, so tests that change it put the previous one back.
TEST(Parallel, RunsEveryItemOnceWhateverTheSplit)
{
    struct split {
        int count, grain, threads;
    };
    // Covers no items, fewer items than the grain (5 by 8) and uneven splits: 1000 by 7 leaves 6
    // over, 4097 by 64 leaves 1.
    const split splits[] = {{0, 1, 0}, {1, 1, 0}, {5, 8, 0}, {1000, 1, 0}, {1000, 7, 0}, {4097, 64, 3}, {300, 1, 1}};
    for (const split& s : splits) {
        const int previous = lumira::limit_threads(s.threads);
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(s.count));
        std::atomic<bool> ranges_ok{true};
        lumira::parallel_for(s.count, s.grain, [&](int begin, int end) {
            // An empty range counts as wrong too, so with a count of 0 any call at all fails the
            // test.
            if (begin < 0 || end > s.count || begin >= end) ranges_ok = false;
            for (int i = begin; i < end; ++i) ++runs[static_cast<std::size_t>(i)];
        });
        lumira::limit_threads(previous);
        EXPECT_TRUE(ranges_ok) << s.count << " by " << s.grain;
        for (int i = 0; i < s.count; ++i) EXPECT_EQ(runs[static_cast<std::size_t>(i)], 1) << i << " of " << s.count;
    }
}

TEST(Parallel, OneThreadRunsOnTheCaller)
{
    const int previous = lumira::limit_threads(1);
    EXPECT_EQ(lumira::thread_count(), 1);
    std::mutex m;
    std::set<std::thread::id> seen;
    lumira::parallel_for(1000, 1, [&](int, int) {
        std::lock_guard lock(m);
        seen.insert(std::this_thread::get_id());
    });
    lumira::limit_threads(previous);
    // Comparing whole sets also fails when the lambda never ran, as the set would then be empty.
    EXPECT_EQ(seen, std::set<std::thread::id>{std::this_thread::get_id()});
}

TEST(Parallel, AJobInsideAJobRunsOnItsCaller)
{
    std::atomic<int> total{0};
    std::atomic<bool> inner_on_caller{true};
    lumira::parallel_for(64, 1, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            const auto outer = std::this_thread::get_id();
            lumira::parallel_for(100, 1, [&](int b, int e) {
                // The caller here is the thread running the outer range, which need not be the
                // test's own thread.
                if (std::this_thread::get_id() != outer) inner_on_caller = false;
                total += e - b;
            });
        }
    });
    EXPECT_EQ(total, 6400);
    EXPECT_TRUE(inner_on_caller);
}

// Run a second time by CTest with LUMIRA_THREADS set.
TEST(Parallel, SizeFollowsTheEnvironment)
{
    const char* text = std::getenv("LUMIRA_THREADS");
    const unsigned hardware = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the number is unknown; that counts as one thread.
    const int expected = text ? std::atoi(text) : static_cast<int>(hardware == 0 ? 1 : hardware);
    EXPECT_EQ(lumira::thread_count(), expected);
    if (expected > 1) {
        std::mutex m;
        std::set<std::thread::id> seen;
        // Ranges that wait a little, so that every thread gets some.
        lumira::parallel_for(expected * 8, 1, [&](int, int) {
            // Sleeps before taking the lock, so that the threads wait side by side and not one
            // after another.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            std::lock_guard lock(m);
            seen.insert(std::this_thread::get_id());
        });
        EXPECT_GT(seen.size(), 1u);
        EXPECT_LE(static_cast<int>(seen.size()), expected);
    }
}

}  // namespace
