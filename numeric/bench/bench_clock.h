// numeric/bench/bench_clock.h
// The wall time of a piece of a benchmark's iteration, for benchmarks that
// time their routine and its peer in the same iterations and report the
// ratio. (std::chrono's headers do not build under the suite's narrow
// character set.) Benchmarks only.
#pragma once

#include <time.h>

namespace num::bench {

inline double monotonic_seconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// The seconds f() takes.
template <class F>
double seconds_of(F&& f)
{
    const double start = monotonic_seconds();
    f();
    return monotonic_seconds() - start;
}

}  // namespace num::bench
