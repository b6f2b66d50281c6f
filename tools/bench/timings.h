#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace pelorix::bench {

// Prints the median, best and worst of `runs` timings of `step`, in milliseconds: a bench that
// answers in a few milliseconds is read over many runs, since one run says little on a busy
// machine.
inline void reportTimings(const char* what, int runs, const std::function<void()>& step) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        step();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%s, %d runs: median %.3f ms, best %.3f ms, worst %.3f ms\n", what, runs,
                ms[ms.size() / 2], ms.front(), ms.back());
}

} // namespace pelorix::bench
