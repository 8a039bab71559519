// Work split over the cores: one pool of worker threads, started on first use and
// kept for the life of the process, sized to the machine; the environment
// variable LUMIRA_THREADS (a count from 1) overrides the size, and 1 runs every
// job on the calling thread alone.
//
// A job is a range of independent items (rows, strips of columns) whose results
// do not depend on which thread computes them or in which order. Workers run only
// the job's body: they never report (status, progress, messages) and never call
// the platform; the calling thread takes part in the job and does any reporting
// itself between jobs.
#pragma once

#include <type_traits>
#include <utility>

namespace lumira {

// Threads a job is split over, the calling thread included (at least 1).
int thread_count();

// Uses at most `count` threads from now on (at least 1; 0 lifts the limit) and
// returns the previous limit. For tests that compare one thread with many.
int limit_threads(int count);

namespace detail {
using range_body = void (*)(void* context, int begin, int end);
void run_parallel(int count, int grain, range_body body, void* context);
}  // namespace detail

// Calls body(begin, end) over disjoint ranges that together cover 0 .. count - 1,
// on the pool's threads and the caller's, and returns when all are done. Ranges
// hold at least `grain` items (fewer only at the end); a job of no more than
// `grain` items runs on the calling thread alone.
template <typename Body>
void parallel_for(int count, int grain, Body&& body)
{
    using body_type = std::remove_reference_t<Body>;
    detail::run_parallel(
        count, grain,
        [](void* context, int begin, int end) { (*static_cast<body_type*>(context))(begin, end); },
        const_cast<void*>(static_cast<const void*>(&body)));
}

}  // namespace lumira
