#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace pelorix::bench {

// The processor time this thread has used, in milliseconds.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Prints the median, best and worst of `runs` timings of `step`, in milliseconds: a bench that
// answers in a few milliseconds is read over many runs, since one run says little on a busy
// machine. The median of the processor time the step took is printed too: on a machine shared
// with other work the wall clock also counts the time the step waited for a processor.
inline void reportTimings(const char* what, int runs, const std::function<void()>& step) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms, cpu;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        const double cpuStart = threadCpuMs();
        step();
        cpu.push_back(threadCpuMs() - cpuStart);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%s, %d runs: median %.3f ms, best %.3f ms, worst %.3f ms (processor: median "
                "%.3f ms)\n",
                what, runs, ms[ms.size() / 2], ms.front(), ms.back(), cpu[cpu.size() / 2]);
}

} // namespace pelorix::bench
