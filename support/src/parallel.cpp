// The worker pool. A job is published under the mutex with a new generation
// number; each worker allowed to take part claims ranges from a shared counter
// until none is left, then counts itself finished. The caller claims ranges too
// and waits for the workers it let in. A job started inside a job's body (on any
// of its threads) or while another thread's job runs, runs on its own caller alone.
#include "lumira/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace lumira {
namespace {

int configured_threads()
{
#ifdef __EMSCRIPTEN__
    return 1;  // the browser build has one thread: the caller does every range
#endif
    if (const char* text = std::getenv("LUMIRA_THREADS")) {
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && n >= 1 && n <= 1024) return static_cast<int>(n);
    }
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware == 0 ? 1 : static_cast<int>(std::min(hardware, 1024u));
}

class pool {
public:
    pool() : size(configured_threads())
    {
        for (int i = 0; i + 1 < size; ++i) workers.emplace_back([this, i] { work(i); });
    }

    ~pool()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& t : workers) t.join();
    }

    const int size;
    std::atomic<int> limit{0};

    int threads() const
    {
        const int l = limit.load();
        return l > 0 ? std::min(l, size) : size;
    }

    // False when another job holds the pool: the caller then runs its job alone.
    bool run(int count, int grain, detail::range_body body, void* context)
    {
        std::unique_lock busy(running, std::try_to_lock);
        if (!busy.owns_lock()) return false;
        const int helpers = threads() - 1;
        {
            std::lock_guard lock(mutex);
            job = {body, context, count, grain};
            next.store(0);
            allowed = helpers;
            finished = 0;
            ++generation;
        }
        wake.notify_all();
        inside_job = true;
        claim();
        inside_job = false;
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return finished == allowed; });
        return true;
    }

private:
    struct job_description {
        detail::range_body body = nullptr;
        void* context = nullptr;
        int count = 0;
        int grain = 1;
    };

    void claim()
    {
        for (;;) {
            const int begin = next.fetch_add(job.grain);
            if (begin >= job.count) return;
            job.body(job.context, begin, std::min(begin + job.grain, job.count));
        }
    }

    void work(int index)
    {
        inside_job = true;
        long seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || generation != seen; });
                if (stopping) return;
                seen = generation;
                if (index >= allowed) continue;
            }
            claim();
            {
                std::lock_guard lock(mutex);
                ++finished;
            }
            done.notify_one();
        }
    }

    std::vector<std::thread> workers;
    std::mutex running;  // held by the caller of the job in progress
    std::mutex mutex;    // guards the fields below
    std::condition_variable wake, done;
    job_description job;
    std::atomic<int> next{0};
    int allowed = 0;
    int finished = 0;
    long generation = 0;
    bool stopping = false;

public:
    // True on a worker, and on a caller while it takes part in its job.
    static thread_local bool inside_job;
};

thread_local bool pool::inside_job = false;

pool& the_pool()
{
    static pool instance;
    return instance;
}

}  // namespace

int thread_count() { return the_pool().threads(); }

int limit_threads(int count) { return the_pool().limit.exchange(std::max(count, 0)); }

namespace detail {

void run_parallel(int count, int grain, range_body body, void* context)
{
    if (count <= 0) return;
    grain = std::max(grain, 1);
    if (count > grain && !pool::inside_job) {
        pool& p = the_pool();
        const int threads = p.threads();
        if (threads > 1) {
            // Several ranges per thread, so that a slow thread delays the end less.
            const int share = std::max(grain, (count + 4 * threads - 1) / (4 * threads));
            if (p.run(count, share, body, context)) return;
        }
    }
    body(context, 0, count);
}

}  // namespace detail
}  // namespace lumira
