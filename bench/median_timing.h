#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

// The figures of the window benchmarks: each the median of a few runs.

constexpr int timedRuns = 5;

inline double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median of `timedRuns` runs of `measured`, each after its own `prepare`, in
// milliseconds.
inline double timed(const std::function<void()> &prepare, const std::function<void()> &measured)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int i = 0; i < timedRuns; ++i) {
        prepare();
        const Clock::time_point start = Clock::now();
        measured();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return median(times);
}

inline void print(const char *name, double ms)
{
    std::printf("%-44s %9.2f ms (median of %d)\n", name, ms, timedRuns);
}
